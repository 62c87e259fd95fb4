// Opening the object data manager's spreadsheet for a view. The manager
// installs how it opens; without one nothing opens.
#pragma once

#include <functional>

class CDrawlibView;

using ObjectDataSpreadsheetOpener = std::function<void(CDrawlibView* view)>;
void SetObjectDataSpreadsheetOpener(ObjectDataSpreadsheetOpener opener);
// True when a spreadsheet was opened.
bool OpenObjectDataSpreadsheet(CDrawlibView* view);
