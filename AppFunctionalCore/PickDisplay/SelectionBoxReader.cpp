// Hands the pick tool's handles the document's selection-box record.
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/PickDisplay/WQZDocPickDisplay.h"
#include "PickTool/SelectionBoxShape.h"

namespace {

// Returns false, leaving the shape untouched, when the engine document is not a WQZDoc.
bool ReadRecord(CDrawlibDoc* engineDocument, PickTool::SelectionBoxShape& shape) {
    WQZDoc* document = dynamic_cast<WQZDoc*>(engineDocument);
    if (!document) return false;
    const PickDisplay::SelectionBoxRecord& record = GetSelectionBoxRecord(*document);
    shape.kind = record.kind;
    shape.mode = record.mode;
    for (size_t i = 0; i < record.handles.size(); ++i) {
        shape.handles[i] = {record.handles[i].x, record.handles[i].y};
        // The hints start at place 1, so handle i takes hint i + 1: handle 0 is active when hint 1
        // has text, handle 7 when hint 8 has.
        shape.active[i] = !record.hints[i + 1].IsEmpty();
    }
    shape.centre = {record.centre.x, record.centre.y};
    return true;
}

// Registers the reader during static initialization; the comma expression only supplies the bool.
const bool s_readerInstalled = (PickTool::SetSelectionBoxReader(&ReadRecord), true);

}  // namespace
