/*
 * Reads a document's selection box through one process-wide, replaceable reader.
 */
#include "PickTool/SelectionBoxShape.h"

namespace PickTool {

namespace {
SelectionBoxReader g_reader = nullptr;
}  // namespace

SelectionBoxReader SetSelectionBoxReader(SelectionBoxReader reader) {
    const SelectionBoxReader previous = g_reader;
    g_reader = reader;
    return previous;
}

bool ReadSelectionBox(CDrawlibDoc* document, SelectionBoxShape& shape) {
    // Reset before the reader is tried, so without one no earlier points remain.
    shape = SelectionBoxShape{};
    return document && g_reader && g_reader(document, shape);
}

}  // namespace PickTool
