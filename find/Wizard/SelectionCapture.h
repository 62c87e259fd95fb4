// Takes the selected object's properties into a search record.
#pragma once

class CFindInfo;

// False when there is no active document or no selected object.
bool CaptureSelectionCriteria(CFindInfo& record);
