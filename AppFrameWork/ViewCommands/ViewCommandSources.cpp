/*
 * Carries out the view commands on whichever view is active when a call arrives; no view pointer
 * is kept between calls. The on/off properties share a pattern: the setter compares the wanted
 * value with its getter, returns when they agree, and otherwise flips the state and announces the
 * name so that bound controls read it again. Application events wired in InitEventMap announce
 * names the same way when a change comes from elsewhere. The names themselves are bound in
 * BuildTable, which the constructor queues as a callback.
 */
#include "AppFrameWork/ViewCommands/ViewCommandSources.h"
#include "AppFrameWork/ViewTools/ShowNavigatorDialog.h"
#include "AppFrameWork/CloneSelection/CloneSelection.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "AppFrameWork/ViewFrame/CViewFrameMgr.h"
#include "Binding/DataSourceFactory.h"
#include "CommonUtil/TaskProgress.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LinkCalls.h"
#include "Framework/Events/EventBroadcaster.h"
#include "ResourceLib/Resources.h"
#include "StateMachine/States/CStateViewPageSorter.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolStateIds.h"
#include "Win32/Desktop.h"
#include "Win32/Windows.h"
#include "services/FullScreenPreview/CDrawPreviewWindow.h"

namespace {

DataSourceFactory<WViewCommandsDS> s_wViewCommandsDSFactory(DataContextNames::Frame);
DataSourceFactory<WViewDataSource> s_wViewDataSourceFactory(DataContextNames::Frame, ExistingLookup::Yes);

// The active state of the view's machine is the page-sorter state.
bool InSorter(WQZView* view) {
    if (!view) return false;
    DrawStateMachine& machine = view->GetStateMachine();
    // State 0 is asked for when the stack has an entry; an empty stack gives null, which counts as
    // not being in the sorter.
    IDrawState* active = machine.GetStackDepth() > 0 ? machine.GetState(0) : nullptr;  // the top
    GUID id{};
    if (active) active->GetStateId(id);
    return active && id == CStateViewPageSorter::kStateId;
}

// A null view gives a null document, so a caller that has tested the document may use the view
// without a test of its own. GetRollOverLivePreview and GetIsCloseWindowEnabled rely on this.
WQZDoc* DocumentOf(WQZView* view) { return view ? view->GetQZDoc() : nullptr; }

}  // namespace

WViewCommandsDS::WViewCommandsDS() : AppEventListener(true) {
    // The callback holds the bare this pointer, and BuildTable binds the same pointer into the
    // entries, so the object must stay at its address for as long as the table is used.
    AddPostConstructCallback([this] { BuildTable(); });
}

void WViewCommandsDS::InitEventMap() {
    using R = EventRegister0<WViewCommandsDS>;
    // The strings are matched by name with what is broadcast elsewhere, so a misspelt one would
    // still compile. "ActiveDrawingPlaneChanged" below is the event SetProjectPlane sends.
    R::Create(*this, L"ActiveViewChange", this, &WViewCommandsDS::OnActiveViewChange);
    R::Create(*this, L"SelectionChange", this, &WViewCommandsDS::OnSelectionChange);
    R::Create(*this, L"ColorDisplayChange", this, &WViewCommandsDS::OnRefreshScreen);
    R::Create(*this, L"BaseStateChange", this, &WViewCommandsDS::OnBaseStateChange);
    R::Create(*this, L"UpdateShowRulers", this, &WViewCommandsDS::OnUpdateShowRulers);
    R::Create(*this, L"ActiveDrawingPlaneChanged", this, &WViewCommandsDS::OnActiveDrawingPlaneChanged);
    R::Create(*this, L"OnRadialCtlMgrReady", this, &WViewCommandsDS::OnRadialCtlMgrReady);
}

void WViewCommandsDS::OnSelectionChange() {
    // One call takes several names joined by commas. A new state that depends on the selection has
    // to join one of these two lists, or controls keep showing its old value.
    NotifyPropertyChanged(L"IsTextRangeKernEnabled,IsSelectClonesEnabled,IsSelectMastersEnabled");
    NotifyPropertyChanged(kBitmapStates);
}

// ---- rulers and page sorter ----

int WViewCommandsDS::GetShowRulers() {
    WQZView* view = GetActiveQZView();
    // An in-place active item makes the answer 0 whatever the frame manager says about the rulers.
    if (!view || !view->GetFrameManager() || view->HasInPlaceActiveItem()) return 0;
    return view->GetFrameManager()->AreRulersShown() ? 1 : 0;
}

void WViewCommandsDS::SetShowRulers(int value) {
    // Both sides are reduced to true or false, so writing 5 while the rulers show counts as no
    // change and returns without a notification.
    if ((value != 0) == (GetShowRulers() != 0)) return;
    // The setter flips the rulers (the value only says that it differs).
    if (WQZView* view = GetActiveQZView()) view->SetShowRulers(!view->GetShowRulers());
    NotifyPropertyChanged(L"ShowRulers");
}

int WViewCommandsDS::GetTogglePageSorterView() { return InSorter(GetActiveQZView()) ? 1 : 0; }

void WViewCommandsDS::SetTogglePageSorterView(int value) {
    if ((value != 0) == (GetTogglePageSorterView() != 0)) return;
    if (WQZView* view = GetActiveQZView()) {
        // The values are known to differ here, so the present state alone decides the direction.
        // Leaving the sorter goes to the pick tool, not to the tool used before it.
        if (!InSorter(view)) view->GetStateMachine().EnterState(CStateViewPageSorter::kStateId, 0, 0);
        else view->GetStateMachine().EnterState(ToolStateIds::kPick, 0, 0);
    }
    // Two names present this one state, a number and a string, so both have to be announced.
    NotifyPropertyChanged(L"TogglePageSorterView");
    NotifyPropertyChanged(L"PageSorterView");
}

QvoString WViewCommandsDS::GetPageSorterView() {
    WQZView* view = GetActiveQZView();
    if (!view) return QvoString();
    return InSorter(view) ? kInSorterItem : kOutsideSorterItem;
}

void WViewCommandsDS::SetPageSorterView(QvoString value) {
    // Any string other than the in-sorter item, an empty one included, asks to leave the sorter.
    SetTogglePageSorterView(value == kInSorterItem ? 1 : 0);
    // Announced even when the toggle returned early because nothing changed, so the control that
    // wrote the value reads the actual state back.
    NotifyPropertyChanged(L"PageSorterView");
}

// ---- previews and refresh ----

void WViewCommandsDS::OnPreviewFullScreen() {
    // A preview that shows ends; otherwise the active view's page is shown.
    if (CDrawPrevWnd::GetWindow()) CDrawPrevWnd::Close();
    else CDrawPrevWnd::Open(GetActiveQZView());
}

void WViewCommandsDS::OnRefreshScreen() {
    if (WQZView* view = GetActiveQZView()) view->InvalidateRect(nullptr, true);
}

// ---- clones ----

int WViewCommandsDS::GetIsSelectMastersEnabled() {
    WQZDoc* document = DocumentOf(GetActiveQZView());
    if (!document || !document->GetDrawModel()) return 0;
    // One clone in the selection is enough; the loop stops at the first.
    for (const WNodeHandle& node : document->GetDrawModel()->GetSelection())
        if (LNKIsClone(document, node)) return 1;
    return 0;
}

int WViewCommandsDS::GetIsSelectClonesEnabled() {
    return HasCloneDependentsOnCurrentPage(DocumentOf(GetActiveQZView())) ? 1 : 0;
}
void WViewCommandsDS::OnSelectMasters() { SelectCloneMasters(GetActiveQZView()); }
void WViewCommandsDS::OnSelectClones() { SelectCloneDependents(GetActiveQZView()); }

// ---- pages ----

bool WViewCommandsDS::StepPage(int code, bool fallBack) {
    WQZView* view = GetActiveQZView();
    WQZDoc* document = DocumentOf(view);
    if (!document) return false;
    // TODO: no step while a container's contents are edited on their own
    // page, once the engine has edit-contents pages.
    const bool previewing = CDrawPrevWnd::GetWindow() != nullptr;
    // The step is tried first and its result chooses what follows. Take code -4 failing with
    // fallBack true: with a preview open it beeps and the fallback is not tried; without one
    // GoToPageCode4 runs. The return value is false in both cases, as it reports this first
    // attempt alone.
    const bool moved = document->GotoPageNumber(code);
    if (previewing) {
        if (moved) CDrawPrevWnd::Invalidate(nullptr, 1);
        else MessageBeep(0);
    } else if (moved) {
        document->OnPagesChanged();
    } else if (fallBack) {
        if (code == kNextPage) document->GoToPageCode4();
        else document->GoToPageCode3();
    }
    return moved;
}

QvoString WViewCommandsDS::GetCaption() {
    return Framework::Resources::GetString(L"c818c33e-1b58-4fe9-88a5-7e50be7bd93d");
}

void WViewCommandsDS::OnRadialRotate(double delta) {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    if (!app || !app->GetActiveDocument()) return;
    // Just the sign of the turn counts: 20.0 and 0.5 both step one page on. With no fallback asked
    // for, a failed step outside the preview does nothing.
    StepPage(delta > 0 ? kNextPage : kPreviousPage, false);
}

// ---- tools ----

int WViewCommandsDS::GetIsTogglePickStateEnabled() { return SMGetActiveStateMachine() ? 1 : 0; }

void WViewCommandsDS::OnTogglePickState() {
    WQZView* view = GetActiveQZView();
    // Text editing is tested here at the moment of the call; GetIsTogglePickStateEnabled asks
    // merely whether a state machine is active.
    if (!view || IsCurrentEditTextFrame(view->GetDrawlibDocument())) return;
    view->GetStateMachine().TogglePickState();
}

void WViewCommandsDS::OnNavigatorPopUp() {
    // Zeroed first, so a failed GetCursorPos leaves the point at 0,0 instead of undefined values.
    POINT cursor{};
    GetCursorPos(&cursor);
    ShowNavigatorDialog(GetActiveQZView(), cursor);
}

void WViewCommandsDS::Dispatch(unsigned code) { SMDispatchMessage(code, 0, 0); }

// ---- states of the view ----

int WViewCommandsDS::GetRollOverLivePreview() {
    WQZView* view = GetActiveQZView();
    WQZDoc* document = DocumentOf(view);
    return document && document->GetSelectionInfo() && view->IsRollOverLivePreview() ? 1 : 0;
}

void WViewCommandsDS::SetRollOverLivePreview(int value) {
    if ((value != 0) == (GetRollOverLivePreview() != 0)) return;
    if (WQZView* view = GetActiveQZView()) view->SetRollOverLivePreview(!view->IsRollOverLivePreview());
    // The announced name has to be the one registered in the table, which differs from the method
    // names here.
    NotifyPropertyChanged(L"RO_LivePreview");
}

// Kerning applies to a range of text; without the text attributes of the
// toolbar items every view allows it.
int WViewCommandsDS::GetIsTextRangeKernEnabled() { return GetActiveQZView() ? 1 : 0; }

int WViewCommandsDS::GetIsCloseWindowEnabled() {
    WQZView* view = GetActiveQZView();
    WQZDoc* document = DocumentOf(view);
    if (!document || view->HasInPlaceActiveItem()) return 0;
    // A running task on the document turns the answer to 0, so the result of the query is
    // inverted.
    return QvoUtl::ITaskProgressMgr::GetInst().IsTaskRunning(document, 0, 3) ? 0 : 1;
}

// ---- drawing plane ----

QvoString WViewCommandsDS::GetProjectPlane() {
    WQZView* view = GetActiveQZView();
    WQZDoc* document = DocumentOf(view);
    if (!view) return QvoString();
    const DrawingPlane* plane = view->GetDrawingPlane();
    // Planes are recognised by address, not by content. The default plane is compared first
    // because it belongs to no document and can be named without a profile.
    if (plane == &DrawingProfile::DefaultPlane()) return kDefaultPlane;
    const DrawingProfile* profile = document ? document->GetDrawingProfile() : nullptr;
    if (!profile) return QvoString();
    // Must stay a reference: the elements of a local copy would have other addresses and none of
    // the three comparisons could match.
    const auto& planes = profile->GetPlanes();
    if (plane == &planes[2]) return kThirdPlane;
    if (plane == &planes[0]) return kFirstPlane;
    if (plane == &planes[1]) return kSecondPlane;
    return QvoString();
}

void WViewCommandsDS::SetProjectPlane(QvoString value) {
    WQZView* view = GetActiveQZView();
    if (!view) return;
    const DrawingProfile* profile = DocumentOf(view) ? DocumentOf(view)->GetDrawingProfile() : nullptr;
    // The view receives the address of the shared default plane or of an element inside the
    // profile, the same addresses GetProjectPlane compares with. Without a profile just the
    // default plane can be chosen.
    if (value == kDefaultPlane) view->SetDrawingPlane(&DrawingProfile::DefaultPlane());
    else if (profile && value == kThirdPlane) view->SetDrawingPlane(&profile->GetPlanes()[2]);
    else if (profile && value == kFirstPlane) view->SetDrawingPlane(&profile->GetPlanes()[0]);
    else if (profile && value == kSecondPlane) view->SetDrawingPlane(&profile->GetPlanes()[1]);
    // No property is announced here; OnActiveDrawingPlaneChanged does that on receiving the
    // broadcast, along with the redraw. The broadcast goes out even when the string matched no
    // plane.
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"ActiveDrawingPlaneChanged");
}

void WViewCommandsDS::OnActiveDrawingPlaneChanged() {
    WQZView* view = GetActiveQZView();
    WQZDoc* document = DocumentOf(view);
    if (!document) return;
    // What the views draw through the plane (grid, cross hair) follows it.
    for (const auto& each : document->GetViews())
        if (auto* qzView = dynamic_cast<WQZView*>(each.get())) qzView->InvalidateRect(nullptr, true);
    NotifyPropertyChanged(L"ProjectPlane");
}
