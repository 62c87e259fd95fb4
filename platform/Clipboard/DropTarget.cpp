/*
 * Unwraps a drag's data object into the program's holder, empty for other kinds.
 */
#include "Clipboard/DropTarget.h"

namespace QvoClip {

DataPtr DropTarget::Wrap(const COleDataObject* data) {
    const auto* dragged = data ? dynamic_cast<const DragDataObject*>(data->GetIDataObject()) : nullptr;
    return dragged ? dragged->GetData() : DataPtr();
}

}  // namespace QvoClip
