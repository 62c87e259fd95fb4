#include "AppFrameWork/ViewCommands/ViewCommandSources.h"

#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "AppFrameWork/ViewFrame/CViewFrameMgr.h"
#include "Binding/DataSourceFactory.h"
#include "DocEngine/CDrawlibDoc.h"
#include "StateMachine/States/CStateViewPageSorter.h"
#include "Tools/ToolStateIds.h"
#include "datasources/DataSourcePropertyTable.h"
#include "services/FullScreenPreview/CDrawPreviewWindow.h"

namespace {

DataSourceFactory<WViewCommandsDS> s_wViewCommandsDSFactory(DataContextNames::Frame);
DataSourceFactory<WViewDataSource> s_wViewDataSourceFactory(DataContextNames::Frame, ExistingLookup::Yes);

// The active state of the view's machine is the page-sorter state.
bool InSorter(WQZView* view) {
    if (!view) return false;
    DrawStateMachine& machine = view->GetStateMachine();
    IDrawState* active = machine.GetStackDepth() > 0 ? machine.GetState(0) : nullptr;  // the top
    GUID id{};
    if (active) active->GetStateId(id);
    return active && id == CStateViewPageSorter::kStateId;
}

}  // namespace

WViewCommandsDS::WViewCommandsDS() {
    AddPostConstructCallback([this] { BuildTable(); });
}

void WViewCommandsDS::BuildTable() {
    auto& table = Table();
    using namespace DataSourcePropertyTable;
    RegisterIntAccessors(table, L"ShowRulers", Binding::Getter<int>::FromMember(this, &WViewCommandsDS::GetShowRulers),
                         Binding::Setter<int>::FromMember(this, &WViewCommandsDS::SetShowRulers));
    RegisterIntAccessors(table, L"TogglePageSorterView",
                         Binding::Getter<int>::FromMember(this, &WViewCommandsDS::GetTogglePageSorterView),
                         Binding::Setter<int>::FromMember(this, &WViewCommandsDS::SetTogglePageSorterView));
    RegisterStringAccessors(table, L"PageSorterView",
                            Binding::Getter<QvoString>::FromMember(this, &WViewCommandsDS::GetPageSorterView),
                            Binding::Setter<QvoString>::FromMember(this, &WViewCommandsDS::SetPageSorterView));
    RegisterCommand(table, L"OnPreviewFullScreen", this, &WViewCommandsDS::OnPreviewFullScreen);
    RegisterTextCommands();
}

void WViewCommandsDS::OnPreviewFullScreen() {
    // A preview that shows ends; otherwise the active view's page is shown.
    if (CDrawPrevWnd::GetWindow()) CDrawPrevWnd::Close();
    else CDrawPrevWnd::Open(GetActiveQZView());
}

int WViewCommandsDS::GetShowRulers() {
    WQZView* view = GetActiveQZView();
    if (!view || !view->GetFrameManager() || view->HasInPlaceActiveItem()) return 0;
    return view->GetFrameManager()->AreRulersShown() ? 1 : 0;
}

void WViewCommandsDS::SetShowRulers(int value) {
    if ((value != 0) == (GetShowRulers() != 0)) return;
    // The setter flips the rulers (the value only says that it differs).
    if (WQZView* view = GetActiveQZView()) view->SetShowRulers(!view->GetShowRulers());
    NotifyPropertyChanged(L"ShowRulers");
}

int WViewCommandsDS::GetTogglePageSorterView() { return InSorter(GetActiveQZView()) ? 1 : 0; }

void WViewCommandsDS::SetTogglePageSorterView(int value) {
    if ((value != 0) == (GetTogglePageSorterView() != 0)) return;
    if (WQZView* view = GetActiveQZView()) {
        if (!InSorter(view)) view->GetStateMachine().EnterState(CStateViewPageSorter::kStateId, 0, 0);
        else view->GetStateMachine().EnterState(ToolStateIds::kPick, 0, 0);
    }
    NotifyPropertyChanged(L"TogglePageSorterView");
    NotifyPropertyChanged(L"PageSorterView");
}

QvoString WViewCommandsDS::GetPageSorterView() {
    WQZView* view = GetActiveQZView();
    if (!view) return QvoString();
    return InSorter(view) ? kInSorterItem : kOutsideSorterItem;
}

void WViewCommandsDS::SetPageSorterView(QvoString value) {
    SetTogglePageSorterView(value == kInSorterItem ? 1 : 0);
    NotifyPropertyChanged(L"PageSorterView");
}
