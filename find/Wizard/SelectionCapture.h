// Takes the selected object's properties into a search record.
#pragma once

class CFindInfo;

// False when there is no active document or nothing that can be captured
// is selected.
bool CaptureSelectionCriteria(CFindInfo& record);
