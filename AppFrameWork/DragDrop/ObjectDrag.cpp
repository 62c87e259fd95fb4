#include "AppFrameWork/DragDrop/ObjectDrag.h"

#include <memory>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "Clipboard/DropTarget.h"
#include "Clipboard/QvoClip.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/ChangeStep.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectCopy.h"
#include "DocEngine/TransactionKinds.h"
#include "Tools/ObjectGeometry.h"
#include "Win32/DragDrop.h"
#include "Win32/Messages.h"

IDragDropHandler* GetAppDragDropHandler() {
    WQZApp* app = WQZApp::Get();
    if (IDragDropHandler* handler = app ? app->GetDragDropHandler() : nullptr) return handler;
    // Without the one start-up makes (an application not started): the module's own.
    static const std::unique_ptr<IDragDropHandler> own(CreateDragDropHandler());
    return own.get();
}

namespace {

constexpr DWORD kCopyOrMove = 1 | 2;

}  // namespace

bool StartObjectDragDrop(IDrawViewComponent* view, DocumentPoint start, bool rightButton) {
    IDragDropHandler* handler = GetAppDragDropHandler();
    CDrawlibDoc* document = view ? view->GetDrawlibDocument() : nullptr;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!handler || handler->IsDragInProgress() || !model || UnlockedSelection(*model).empty()) return false;
    handler->BeginObjectDrag(ObjectDragRecord{view, rightButton, start.x, start.y});
    // The data names the program's own drag; the drop targets ask the handler for the objects.
    auto object = std::make_shared<QvoClip::DataObject>(false);
    object->SetData(QvoClip::formats::PrivateDrag(), QvoClip::Bytes());
    QvoClip::DragDataObject data{QvoClip::DataPtr(object)};
    DWORD effect = 0;
    const HRESULT result = DoDragDrop(&data, kCopyOrMove, &effect, rightButton ? MK_RBUTTON : MK_LBUTTON);
    handler->EndObjectDrag();
    return SUCCEEDED(result);
}

bool DropDraggedObjects(IDrawViewComponent* target, const ObjectDragRecord& drag, DocumentPoint at, bool copy) {
    CDrawlibDoc* document = target ? target->GetDrawlibDocument() : nullptr;
    if (!document || !drag.view || drag.view->GetDrawlibDocument() != document) return false;
    const double dx = at.x - drag.x, dy = at.y - drag.y;

    if (!copy && dx == 0 && dy == 0) return false;
    const MATRIX shift = MATRIX::Translation(dx, dy);
    return LogChangeInOneStep(*document, copy ? TransactionKind::kDragCopy : TransactionKind::kMove,
                              [&](CDrawModel& model) {
                                  const std::vector<WNodeHandle> nodes = UnlockedSelection(model);
                                  if (nodes.empty()) return false;
                                  if (!copy) return model.TransformMany(nodes, shift) > 0;
                                  const std::vector<WNodeHandle> copies =
                                      CopyObjects(model, nodes, model, model.GetParent(nodes.front()), shift);
                                  if (copies.empty()) return false;
                                  model.ReplaceSelection(copies);
                                  return true;
                              });
}
