/*
 * Keeps roll-overs as one-digit marks in node properties: a container's mark holds its active
 * state, and a child group's mark says which state it stands for. The RO_ functions read these
 * marks, and every reader treats a malformed one as absent. Changes arrive as RollOverValues,
 * which PerformRollOver unpacks and Perform carries out by operation. Operations that change marks
 * also bring the groups' hidden flags into line where needed, so that the active state's group is
 * the one shown.
 */
#include "DocEngine/RollOvers.h"

#include <string>

#include "DocEngine/Containers.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TypedLoggers.h"

namespace {

// A state number as the file holds it: one digit, nothing else.
std::optional<int> IntProperty(const NodeData& data, const wchar_t* name) {
    const auto& properties = data.properties.get();
    const auto found = properties.find(name);
    if (found == properties.end()) return std::nullopt;
    const std::wstring text(found->second.c_str());
    // Text such as "12", "-1" or an empty string counts as no number. Digits outside the state
    // range still pass here and are sorted out by IsState.
    if (text.size() != 1 || text[0] < L'0' || text[0] > L'9') return std::nullopt;
    return text[0] - L'0';
}

bool IsState(int state) { return state >= RO_STATE_NORMAL && state <= RO_STATE_DOWN; }

std::wstring StateTextName(int state) { return std::wstring(kRollOverTextProperty) + std::to_wstring(state); }

QvoString StateWord(int state) { return QvoString(std::to_wstring(state).c_str()); }

// Without a value the property is erased, which differs from storing 0: a container marked 0 would
// still be a roll-over.
bool SetMark(CDrawModel& model, const WNodeHandle& node, const wchar_t* name, std::optional<int> value) {
    return model.ModifyData(node, [&](NodeData& data) {
        if (value) data.properties.edit()[name] = StateWord(*value);
        else data.properties.edit().erase(name);
    });
}

bool SetHidden(CDrawModel& model, const WNodeHandle& node, bool hidden) {
    const NodeData* data = model.GetData(node);
    // A missing node or a flag already as wanted counts as success, and the node is not modified.
    if (!data || bool(data->flags & NODE_HIDDEN) == hidden) return true;
    return model.ModifyData(node, [&](NodeData& d) {
        if (hidden) d.flags |= NODE_HIDDEN;
        else d.flags &= ~NODE_HIDDEN;
    });
}

bool IsGroupNode(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    return data && data->treeType == TREE_GROUP;
}

// Shows the active state's group and hides the others.
bool ShowActive(CDrawModel& model, const WNodeHandle& rollover) {
    // Without a valid active state this is RO_STATE_NONE, which no marked group matches, so all of
    // them are hidden. Children without a state mark are left as they are.
    const int active = RO_GetActive_MouseState(model, rollover);
    for (const WNodeHandle& child : model.GetChildren(rollover)) {
        const int state = RO_GetMouse_StateOfThisNode(model, child);
        if (state != RO_STATE_NONE && !SetHidden(model, child, state != active)) return false;
    }
    return true;
}

// `group` stands for `state` in its roll-over, in place of any group before.
bool MarkStateGroup(CDrawModel& model, const WNodeHandle& group, int state) {
    if (!IsState(state) || !IsGroupNode(model, group)) return false;
    const WNodeHandle rollover = model.GetParent(group);
    if (RO_IsRollOver(model, rollover)) {
        // The earlier holder is looked up and unmarked before the new mark is set. RO_GetContents
        // returns the first match, so two groups with one state would leave the later one
        // unreachable.
        const WNodeHandle earlier = RO_GetContents(model, rollover, state);
        if (earlier && earlier != group && !SetMark(model, earlier, kRollOverStateProperty, std::nullopt)) return false;
    }
    if (!SetMark(model, group, kRollOverStateProperty, state)) return false;
    // A group outside a roll-over just receives its mark; there is no active state to show or hide
    // it by.
    return !RO_IsRollOver(model, rollover) || ShowActive(model, rollover);
}

bool Perform(CDrawModel& model, const RollOverValues& v) {
    using namespace RollOverOperation;
    switch (v.operation) {
    case kSetActiveState: {
        if (!RO_IsRollOver(model, v.rollover) || !IsState(v.newState)) return false;
        // A given node first takes the old state, then the roll-over switches. With oldState 1 and
        // newState 2, the group is marked 1, the roll-over's mark becomes 2, and the final
        // ShowActive hides the group.
        if (v.node && !MarkStateGroup(model, v.node, v.oldState)) return false;
        // Setting the state already active is refused as no change, unless a node was marked above
        // and there is something to finish.
        if (v.newState == RO_GetActive_MouseState(model, v.rollover) && !v.node) return false;
        return SetMark(model, v.rollover, kRollOverProperty, v.newState) && ShowActive(model, v.rollover);
    }
    case kStateText: {
        // Kept on the roll-over, so a state's name outlives the editing of its group.
        const int state = RO_GetMouse_StateOfThisNode(model, v.contents);
        const WNodeHandle rollover = model.GetParent(v.contents);
        if (state == RO_STATE_NONE || !RO_IsRollOver(model, rollover)) return false;
        std::wstring text(v.text.c_str());
        // Longer text is cut to the limit, not refused.
        if (text.size() > size_t(kRollOverStateTextLimit)) text.resize(kRollOverStateTextLimit);
        return model.ModifyData(rollover, [&](NodeData& data) {
            data.properties.edit()[StateTextName(state)] = QvoString(text.c_str());
        });
    }
    case kFinishEdit:
        // The edited group must be a direct child of the roll-over and takes its active state. If
        // that state is not valid, MarkStateGroup refuses.
        return RO_IsRollOver(model, v.rollover) && model.GetParent(v.node) == v.rollover &&
               MarkStateGroup(model, v.node, RO_GetActive_MouseState(model, v.rollover));
    case kPlaceInState:
    case kMarkState:
        if (v.newState == RO_STATE_NONE) return model.Contains(v.node);  // the frame carries no mark
        return MarkStateGroup(model, v.node, v.newState);
    case kUnmark:
        // A given roll-over loses only its own mark, and its groups keep theirs. Otherwise the
        // group in contents loses its mark and is unhidden, since ShowActive passes over unmarked
        // children and would not show it again.
        if (v.rollover) return RO_IsRollOver(model, v.rollover) && SetMark(model, v.rollover, kRollOverProperty, std::nullopt);
        return RO_GetMouse_StateOfThisNode(model, v.contents) != RO_STATE_NONE &&
               SetMark(model, v.contents, kRollOverStateProperty, std::nullopt) && SetHidden(model, v.contents, false);
    case kMakeRollOver: {
        // The node's parent becomes the roll-over, starting in the normal state. ShowActive then
        // hides children that already carry a mark for another state.
        const WNodeHandle container = model.GetParent(v.node);
        if (!IsContainer(model, container) || RO_IsRollOver(model, container)) return false;
        return SetMark(model, container, kRollOverProperty, RO_STATE_NORMAL) && ShowActive(model, container);
    }
    case kStartEdit:
    // Starting an edit or extract changes nothing in the model; only the target is checked.
    case kStartExtract: return RO_IsRollOver(model, v.rollover);
    default: return false;
    }
}

}  // namespace

bool RO_IsRollOver(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    // Any single digit makes a container a roll-over, even one that is no state;
    // RO_GetActive_MouseState then gives RO_STATE_NONE.
    return data && IsContainer(*data) && IntProperty(*data, kRollOverProperty).has_value();
}

WNodeHandle RO_GetContainer(const CDrawModel& model, const WNodeHandle& node) {
    // The search starts at the node itself, so a roll-over is its own answer, and the innermost
    // one wins when they are nested. It ends at structural nodes.
    for (WNodeHandle at = node; at; at = model.GetParent(at)) {
        const NodeData* data = model.GetData(at);
        if (!data || IsStructuralTreeType(data->treeType)) break;
        if (RO_IsRollOver(model, at)) return at;
    }
    return WNodeHandle();
}

int RO_GetActive_MouseState(const CDrawModel& model, const WNodeHandle& rollover) {
    const NodeData* data = RO_IsRollOver(model, rollover) ? model.GetData(rollover) : nullptr;
    const std::optional<int> state = data ? IntProperty(*data, kRollOverProperty) : std::nullopt;
    return state && IsState(*state) ? *state : RO_STATE_NONE;
}

int RO_GetMouse_StateOfThisNode(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    // The mark counts on groups only. The parent is not checked, so a marked group outside a
    // roll-over still reports its state.
    if (!data || data->treeType != TREE_GROUP) return RO_STATE_NONE;
    const std::optional<int> state = IntProperty(*data, kRollOverStateProperty);
    return state && IsState(*state) ? *state : RO_STATE_NONE;
}

WNodeHandle RO_GetContents(const CDrawModel& model, const WNodeHandle& rollover, int state) {
    if (!IsState(state) || !RO_IsRollOver(model, rollover)) return WNodeHandle();
    for (const WNodeHandle& child : model.GetChildren(rollover))
        if (RO_GetMouse_StateOfThisNode(model, child) == state) return child;
    return WNodeHandle();
}

int RO_GetNextAvailableEmptyState(const CDrawModel& model, const WNodeHandle& rollover, int state) {
    // Looks only above the given state and does not wrap round: from 1 with 2 filled and 3 empty
    // the result is 3, and from 3 it is RO_STATE_NONE.
    for (int next = state + 1; next <= RO_STATE_DOWN; ++next)
        if (!RO_GetContents(model, rollover, next)) return next;
    return RO_STATE_NONE;
}

QvoString RO_GetStateText(const CDrawModel& model, const WNodeHandle& rollover, int state) {
    const NodeData* data = RO_IsRollOver(model, rollover) ? model.GetData(rollover) : nullptr;
    if (!data || !IsState(state)) return QvoString();
    const auto& properties = data->properties.get();
    // The text is stored on the roll-over under the property name with the state's digit appended,
    // so it is found even when no group holds that state.
    const auto found = properties.find(StateTextName(state));
    return found == properties.end() ? QvoString() : found->second;
}

bool LogRollOverTransaction(CDrawlibDoc* document, const RollOverValues& values, int undoTextCode) {
    return LogTypedTransaction(document, TransactionKind::kRollOverState, undoTextCode, TransactionIid::kRollOverState,
                               values);
}

bool PerformRollOver(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<RollOverValues>(&data);
    // Values of another type, or a transaction without a manager or model, fail here before
    // anything is changed.
    return values && transaction.manager && transaction.manager->GetModel() &&
           Perform(*transaction.manager->GetModel(), *values);
}
