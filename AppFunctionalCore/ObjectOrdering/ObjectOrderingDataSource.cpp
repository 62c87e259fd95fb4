/*
 * Answers whether each ordering command is possible for the current selection, and carries the
 * commands out. One table ties a command's name to its availability property and its action, and
 * the registration is generated from it. Can keeps each computed answer until the selection
 * changes; Compute gets it from Stacking, which only reads the tree and the selection. A command
 * either logs a transaction for the document or pushes a state in which the user picks another
 * object.
 */
#include "AppFunctionalCore/ObjectOrdering/ObjectOrderingDataSource.h"

#include <algorithm>
#include <set>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFunctionalCore/SelectionInfo/WSelectionInfo.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectCalls.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TypedLoggers.h"
#include "ResourceLib/Resources.h"
#include "StateMachine/States/CStateCopyStyle.h"
#include "datasources/DataSourcePropertyTable.h"
#include "datasources/ServedDocument.h"

namespace {

using Answer = WObjectOrderingDataSource::Answer;

// In the order of the answers.
struct CommandEntry {
    const wchar_t* command;
    const wchar_t* property;
    Answer answer;
    int kind;       // the step it logs; 0: a pick
    unsigned pick;  // the pick state's command
};

// A row logs when its kind is non-zero and otherwise starts a pick, so the two pick rows must keep
// kind 0. A new row also needs a new answer in the same position, as the number of rows is checked
// against kAnswers at compile time.
constexpr CommandEntry kCommands[] = {
    {L"MoveToFrontOfLayer", L"CanMoveToFrontOfLayer", Answer::FrontOfLayer, TransactionKind::kArrangeToFront, 0},
    {L"MoveToBackOfLayer", L"CanMoveToBackOfLayer", Answer::BackOfLayer, TransactionKind::kArrangeToBack, 0},
    {L"MoveForwardOne", L"CanMoveForwardOne", Answer::ForwardOne, TransactionKind::kArrangeForwardOne, 0},
    {L"MoveBackOne", L"CanMoveBackOne", Answer::BackOne, TransactionKind::kArrangeBackOne, 0},
    {L"MoveBeforeObject", L"CanMoveBeforeObject", Answer::BeforeObject, 0, 33577},
    {L"MoveAfterObject", L"CanMoveAfterObject", Answer::AfterObject, 0, 33578},
    {L"MoveToFrontOfPage", L"CanMoveToFrontOfPage", Answer::FrontOfPage, TransactionKind::kArrangeToFrontOfPage, 0},
    {L"MoveToBackOfPage", L"CanMoveToBackOfPage", Answer::BackOfPage, TransactionKind::kArrangeToBackOfPage, 0},
    {L"ReverseOrder", L"CanReverseOrder", Answer::ReverseOrder, TransactionKind::kArrangeReverse, 0},
};

// The tree as arrange sees it: the last child of a parent is the front-most.
class Stacking {
public:
    // Holds references only, so it must not outlive the model or the selection information;
    // Compute makes a new one for each answer.
    Stacking(const CDrawModel& model, WSelectionInfo& info) : m_model(model), m_info(info) {}

    // Not selected, no part of an effect unless a clone, and drawn.
    bool IsOrdinarySibling(const WNodeHandle& node) const {
        const NodeData* data = m_model.GetData(node);
        if (!data || m_model.IsSelected(node)) return false;
        // An internally locked node counts only when it is a clone, that is when cloneOf is not 0.
        if (node.IsInternallyLocked() && data->geometry.cloneOf == 0) return false;
        return true;
    }
    // Follows the sibling order: next is one step nearer the front, previous one step nearer the
    // back. Gives an empty handle past either end, which ends the loops here.
    WNodeHandle Toward(const WNodeHandle& node, bool front) const {
        return front ? m_model.GetNext(node) : m_model.GetPrevious(node);
    }
    bool IsLayer(const WNodeHandle& node) const {
        const NodeData* data = m_model.GetData(node);
        return data && data->treeType == TREE_LAYER;
    }
    bool IsOrdinaryLayer(const WNodeHandle& node) const {
        return IsLayer(node) && !node.IsLayerSpecial() && !node.IsMasterLayer();
    }
    // The nearest ordinary layer of the page that way; the layer itself when none.
    WNodeHandle DestinationLayer(const WNodeHandle& layer, bool front) const {
        // For layers A, M, B from back to front, with M a master layer, going forward from A skips
        // M and gives B. From B there is nothing further, so B itself returns, and callers read an
        // unchanged layer as no destination.
        for (WNodeHandle n = Toward(layer, front); n; n = Toward(n, front))
            if (IsOrdinaryLayer(n)) return n;
        return layer;
    }
    bool AcceptsReordering() { return m_info.GetSelectedCount() > 0; }

    // True when at least one selected node has an ordinary sibling between it and the wanted end.
    bool EndOfLayer(bool front) {
        if (!AcceptsReordering()) return false;
        std::set<WNodeHandle> examined;
        for (const WNodeHandle& node : m_model.GetSelection()) {
            const WNodeHandle layer = m_model.GetLayerOf(node), parent = m_model.GetParent(node);
            // Siblings share one answer, so each parent is examined once however many of its
            // children are selected. Nodes on the grid or guides layer, or on no layer, do not
            // count.
            if (!layer || layer.IsLayerGrid() || layer.IsLayerGuides() || !examined.insert(parent).second) continue;
            // From the end, past the selected and skipped nodes, to the first
            // ordinary one: a selected node behind it can still move to the end.
            WNodeHandle n = front ? m_model.GetLastChild(parent) : m_model.GetFirstChild(parent);
            while (n && !IsOrdinarySibling(n)) n = Toward(n, !front);
            // Take front, with S selected and a, b ordinary. In a, S, b the search stops at b and
            // then meets S, so S can move. In a, b, S it passes S, stops at b and meets only a, so
            // nothing can move. With no ordinary sibling n is empty and the loop does not run.
            for (n = n ? Toward(n, !front) : n; n; n = Toward(n, !front))
                if (m_model.IsSelected(n)) return true;
        }
        return false;
    }

    // One selected node that can move is enough. Selected or skipped siblings do not block it: the
    // walk goes on past them to the first ordinary one.
    bool OneStep(bool forward) {
        if (!AcceptsReordering()) return false;
        for (const WNodeHandle& node : m_model.GetSelection()) {
            for (WNodeHandle n = Toward(node, forward); n; n = Toward(n, forward))
                if (IsOrdinarySibling(n)) return true;
            const WNodeHandle parent = m_model.GetParent(node);
            // At the end of its own layer a node can still step into the next ordinary layer. This
            // applies only to direct children of a layer, not to nodes inside a group.
            if (IsLayer(parent) && DestinationLayer(parent, forward) != parent) return true;
        }
        return false;
    }

    bool EndOfPage(bool front) {
        if (!AcceptsReordering()) return false;
        const std::vector<WNodeHandle> selection = m_model.GetSelection();
        if (selection.empty()) return false;
        std::set<WNodeHandle> layers;
        for (const WNodeHandle& node : selection) {
            const WNodeHandle parent = m_model.GetParent(node);
            // Every selected node must lie directly on a layer; a single one inside a group rules
            // the command out for the whole selection.
            if (!IsLayer(parent)) return false;
            layers.insert(parent);
        }
        bool anyOrdinary = false;
        for (const WNodeHandle& layer : layers) {
            // One master layer among the selection's layers refuses as well, while other special
            // layers are tolerated as long as one ordinary layer is present.
            if (layer.IsMasterLayer()) return false;
            anyOrdinary = anyOrdinary || IsOrdinaryLayer(layer);
        }
        if (!anyOrdinary) return false;
        // An ordinary layer further that way means there is room to move. Otherwise the layers are
        // already the outermost, and only the order inside them can still change.
        for (const WNodeHandle& layer : layers)
            if (IsOrdinaryLayer(layer) && DestinationLayer(layer, front) != layer) return true;
        return EndOfLayer(front);
    }

    bool FirstIsControl() {
        return m_info.IsFirstExtrudeControl() || m_info.IsFirstBevelControl() || m_info.IsFirstContourControl() ||
               m_info.IsFirstShadowControl();
    }
    bool SecondIsControl() {
        return m_info.IsSecondExtrudeControl() || m_info.IsSecondBevelControl() || m_info.IsSecondContourControl() ||
               m_info.IsSecondShadowControl();
    }

    bool AfterObject() {
        const int selected = m_info.GetSelectedCount();
        const size_t objects = m_model.GetObjectCount();
        // There has to be an unselected object left to pick, so selecting every object gives
        // false, as does a single object inside a group.
        if (selected < 1 || m_info.IsSingleObjectInGroup() || size_t(selected) == objects) return false;
        // With just two objects, one being the control of an effect, the pair leaves no
        // independent object to pick.
        if (objects == 2 && (FirstIsControl() || SecondIsControl())) return false;
        if (selected == 1 && objects == 2 && m_info.AnySelectedHas3DObject()) return false;
        return true;
    }

    bool Reverse() {
        if (!AcceptsReordering()) return false;
        if (m_model.GetObjectCount() == 2 &&
            (FirstIsControl() || m_info.IsFirstArtisticMediaGroup() || SecondIsControl() ||
             m_info.IsSecondArtisticMediaControl()))
            return false;
        // A single object qualifies only if it is a group and not a link group; two or more
        // selected objects need no such test.
        if (m_info.GetSelectedCount() == 1) {
            if (m_info.AnySelectedIsLinkGroup() || !OBJIsGroup(m_info.GetFirstSelected())) return false;
        }
        return true;
    }

private:
    const CDrawModel& m_model;
    WSelectionInfo& m_info;
};

}  // namespace

WObjectOrderingDataSource::WObjectOrderingDataSource() : AppEventListener(true) {
    static_assert(std::size(kCommands) == kAnswers);
    // The sequence runs from 0 to kAnswers - 1, so BuildTable registers one command and one
    // property for every row.
    AddPostConstructCallback([this] { BuildTable(std::make_integer_sequence<int, kAnswers>()); });
}

// The row index is a template argument because registered commands take no parameters; each row
// gets its own instantiation.
template <int I>
void WObjectOrderingDataSource::RunCommand() {
    if (kCommands[I].kind) Log(kCommands[I].kind);
    else Pick(kCommands[I].pick);
}

template <int... I>
void WObjectOrderingDataSource::BuildTable(std::integer_sequence<int, I...>) {
    using Self = WObjectOrderingDataSource;
    auto& table = Table();
    (DataSourcePropertyTable::RegisterCommand(table, kCommands[I].command, this, &Self::RunCommand<I>), ...);
    (DataSourcePropertyTable::RegisterIntAccessors(table, kCommands[I].property,
                                                   Binding::Getter<int>::FromMember(this, &Self::GetAvailability<I>)),
     ...);
}

void WObjectOrderingDataSource::InitEventMap() {
    using Self = WObjectOrderingDataSource;
    EventRegister0<Self>::Create(*this, L"SelectionChange", this, &Self::OnSelectionChange);
    EventRegister0<Self>::Create(*this, L"OnRadialCtlMgrReady", this, &Self::OnRadialCtlMgrReady);
    EventRegister1<Self, bool>::Create(*this, L"DeepFreeze", this, &Self::OnDeepFreeze);
}

WQZDoc* WObjectOrderingDataSource::Document() const { return ServedDocument(*this); }

void WObjectOrderingDataSource::OnSelectionChange() {
    // The cache has to be emptied before the notification, or listeners that read again at once
    // would get the answers for the old selection.
    m_cache.fill(Cached{});
    NotifyPropertyChanged(L"*");
}

// Freezes nest: after two starts the first end changes nothing and the second one notifies. An end
// without a start is ignored, so the depth does not go below 0.
void WObjectOrderingDataSource::OnDeepFreeze(bool freeze) {
    if (freeze) {
        ++m_freezeDepth;
    } else if (m_freezeDepth > 0 && --m_freezeDepth == 0) {
        NotifyPropertyChanged(L"*");
    }
}

bool WObjectOrderingDataSource::Can(Answer answer) {
    // Answers computed before a freeze are still served during it.
    if (m_cache[answer].computed) return m_cache[answer].value;
    WQZDoc* document = Document();
    // This false is not cached, so the real answer is computed once the freeze ends or a document
    // is there.
    if (m_freezeDepth > 0 || !document) return false;
    const bool value = Compute(answer, *document);
    m_cache[answer] = Cached{true, value};
    return value;
}

bool WObjectOrderingDataSource::Compute(Answer answer, WQZDoc& document) {
    WSelectionInfo* info = document.GetSelectionInfo();
    CDrawModel* model = document.GetDrawModel();
    if (!info || !model) return false;
    Stacking stacking(*model, *info);
    switch (answer) {
    case FrontOfLayer: return stacking.EndOfLayer(true);
    case BackOfLayer: return stacking.EndOfLayer(false);
    case ForwardOne: return stacking.OneStep(true);
    case BackOne: return stacking.OneStep(false);
    // Placing before and placing after an object share one test, since both only need another
    // object to pick.
    case BeforeObject:
    case AfterObject: return stacking.AfterObject();
    case FrontOfPage: return stacking.EndOfPage(true);
    case BackOfPage: return stacking.EndOfPage(false);
    case ReverseOrder: return stacking.Reverse();
    // The count is not a real answer; its case leads to the false below.
    case kAnswers: break;
    }
    return false;
}

void WObjectOrderingDataSource::Log(int kind) {
    WQZDoc* document = Document();
    if (!document) return;
    LogTypedTransaction(document, kind, 0, GUID_NULL, {});
}

void WObjectOrderingDataSource::Pick(unsigned command) {
    WQZDoc* document = Document();
    // The pick runs in the view's state machine, so without an active view of this class nothing
    // happens.
    WQZView* view = document ? dynamic_cast<WQZView*>(document->GetActiveView()) : nullptr;
    if (view) view->GetStateMachine().PushState(CStateCopyStyle::kStateId, command, command, 0);
}

QvoString WObjectOrderingDataSource::GetCaption() {
    return Framework::Resources::GetLegacyString(L"QZCore", 32555);
}

// Only the sign of the step matters: -3 logs one move back, while 2 logs one move forward, as does
// 0. Each is logged only if Can allows it.
void WObjectOrderingDataSource::OnRadialRotate(double step) {
    if (!Document()) return;
    if (step < 0) {
        if (Can(BackOne)) Log(TransactionKind::kArrangeBackOne);
    } else if (Can(ForwardOne)) {
        Log(TransactionKind::kArrangeForwardOne);
    }
}
