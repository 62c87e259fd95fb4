// Drag data between the window layer and the program: a data object a drag
// carries, and the base of the program's drop targets that unwraps it into
// the data holder every drop operation receives.
#pragma once

#include "Clipboard/QvoClip.h"
#include "MFC/OleDropTarget.h"

namespace QvoClip {

class DragDataObject : public IDataObject {
public:
    explicit DragDataObject(DataPtr data) : m_data(std::move(data)) {}
    const DataPtr& GetData() const noexcept { return m_data; }

private:
    DataPtr m_data;
};

class DropTarget {
public:
    virtual ~DropTarget() = default;
    // The holder of the dragged data; an empty one for data of another kind.
    static DataPtr Wrap(const COleDataObject* data);
};

}  // namespace QvoClip
