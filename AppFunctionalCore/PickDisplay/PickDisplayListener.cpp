#include "AppFunctionalCore/PickDisplay/PickDisplayListener.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"

PickDisplayListener& PickDisplayListener::Instance() {
    static PickDisplayListener instance;
    return instance;
}

void PickDisplayListener::InitEventMap() {
    EventRegister0<PickDisplayListener>::Create(*this, L"SelectionChange", this, &PickDisplayListener::OnSelectionChange);
    // A step that moved or reshaped the selected objects (committed, undone
    // or redone) leaves the selection as it was: the box follows the objects
    // all the same.
    EventRegister0<PickDisplayListener>::Create(*this, L"TransactionChange", this, &PickDisplayListener::OnSelectionChange);
}

void PickDisplayListener::OnSelectionChange() {
    WQZView* view = GetActiveQZView();
    WQZDoc* document = view ? view->GetQZDoc() : nullptr;
    if (!document || view->IsPageSorterShown()) return;
    view->SetPickDisplay(document->GetDistortMode(), true, true, false);
}

namespace {
const bool s_pickDisplayListener = (PickDisplayListener::Instance(), true);
}  // namespace
