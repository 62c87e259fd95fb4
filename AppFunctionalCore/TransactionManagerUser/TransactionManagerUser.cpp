/*
 * Reacts to the steps of a document's transaction manager by updating the links list, broadcasting
 * events and recording undo history. OnCommittedChange is the entry point: a committed step goes
 * through AfterTransaction, which looks up the actions for its kind, while undone and redone steps
 * take a shorter path. The memory check is separate and answers the manager through
 * CheckResources.
 */
#include "AppFunctionalCore/TransactionManagerUser/TransactionManagerUser.h"
#include "AppFunctionalCore/PresetGuidelineCommands/PresetGuidelineCommands.h"
#include "DocEngine/TransactionKinds.h"

#include <algorithm>
#include <initializer_list>
#include <unistd.h>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFunctionalCore/Links/LinksSource.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/CommittedChange.h"
#include "Framework/Events/EventBroadcaster.h"
#include "ToolBase/StateMachineFunctions.h"
#include "datasources/UndoHistory/UndoHistorySource.h"

namespace {

struct KindRange {
    int first, last;
};

// Both ends of a range belong to it, so a single kind is written twice: {26, 27} holds 26 and 27,
// and {59, 59} holds just 59.
bool In(int kind, std::initializer_list<KindRange> ranges) {
    return std::any_of(ranges.begin(), ranges.end(), [kind](const KindRange& r) { return kind >= r.first && kind <= r.last; });
}

// Physical memory available below this counts as low (26214400 bytes).
constexpr long long kLowMemoryBytes = 25ll << 20;
constexpr uint32_t kRefreshLayersCommand = 16402;

}  // namespace

// The groups are tested in order and the first match decides. Kind 17 gives the lens event and
// completion, 115 gives the docker refresh and the command, and 18 is in no group and gives no
// actions.
TransactionUserActions ActionsForTransactionKind(int kind) {
    TransactionUserActions actions;
    if (In(kind, {{16, 16}, {19, 19}, {29, 29}})) {
        actions.completed = true;
    } else if (In(kind, {{17, 17}, {380, 380}, {388, 388}})) {
        actions.lensEvent = actions.completed = true;
    } else if (In(kind, {{20, 20},   {26, 27},   {33, 36},   {39, 40},   {48, 52},   {56, 57},   {59, 59},
                         {61, 61},   {72, 87},   {92, 106},  {109, 110}, {122, 125}, {144, 144}, {160, 163},
                         {208, 208}, {212, 213}, {240, 240}, {246, 248}, {259, 259}, {261, 261}, {265, 268},
                         {275, 276}, {311, 311}, {356, 361}})) {
        actions.refreshLens = true;
    } else if (In(kind, {{112, 117}, {119, 121}, {150, 153}, {324, 324}})) {
        actions.refreshLens = actions.postCommand16402 = true;
    } else if (kind == 403) {
        actions.lensEvent = true;
    }
    return actions;
}

CTransactionMgr* WTransactionManagerUser::GetManager() const {
    return m_document ? m_document->GetTransactionMgr() : nullptr;
}

// The product is formed in long long so that it cannot overflow a 32-bit long. With pages of 4096
// bytes, 6400 available pages make exactly 26214400 and pass, while 6399 count as low.
bool WTransactionManagerUser::HasEnoughMemory() {
    const long pages = ::sysconf(_SC_AVPHYS_PAGES), size = ::sysconf(_SC_PAGESIZE);
    // An unknown amount is not low.
    return pages < 0 || size < 0 || (long long)pages * size >= kLowMemoryBytes;
}

void WTransactionManagerUser::OnCommittedChange(const CommittedChange& change) {
    // The links list follows every step before the application hears of it.
    std::vector<WNodeHandle> nodes;
    nodes.reserve(change.nodes.size());
    for (const TouchedNode& touched : change.nodes) nodes.push_back(touched.node);
    WLinksAndAnchorsDS::OnTransaction(m_document, static_cast<int>(change.kind), change.type, nodes);
    if (change.kind == CommittedChange::Committed) {
        AfterTransaction(change.type);
        UpdateUndoRedoHistory(m_document, kHistoryLogged, change.type);
        return;
    }
    // Undo and redo announce the change but run none of the actions of its kind, and the history
    // gets -1 in place of the type.
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"TransactionChange");
    UpdateUndoRedoHistory(m_document, change.kind == CommittedChange::Undone ? kHistoryUndone : kHistoryRedone, -1);
}

void WTransactionManagerUser::AfterTransaction(int kind) {
    auto& hub = IAppEventBroadcaster::GetInstance();
    hub.NotifyListeners(L"TransactionChange");
    const TransactionUserActions actions = ActionsForTransactionKind(kind);
    if (actions.lensEvent) hub.NotifyListeners(L"RefreshLensDocker");
    if (actions.completed) hub.NotifyListeners<unsigned int>(L"TransactionCompleted", static_cast<unsigned>(kind));
    WQZApp* app = WQZApp::Get();
    // Only this direct refresh needs the application; the events above go out without one. For
    // kinds such as 112 it comes before the command is dispatched.
    if (actions.refreshLens && app) app->RefreshLensDocker();
    if (actions.postCommand16402) SMDispatchMessage(kRefreshLayersCommand, 0, 0);
    // A new page size moves the margins the preset guidelines follow.
    if (kind == TransactionKind::kPageSetup) ReapplyPresetGuidelinesAfterPageSetup(m_document);
}
