#include "find/Wizard/SelectionCapture.h"

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "find/Criteria/FindInfo.h"

// The criteria the pages would store to find objects like the selected ones.
bool CaptureSelectionCriteria(CFindInfo& record) {
    return CFindInfo::CaptureOutlineFromSelection(&record, GetActiveDocument());
}
