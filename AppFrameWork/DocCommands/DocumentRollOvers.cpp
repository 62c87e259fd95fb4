/*
 * Carries out the roll-over commands by rearranging nodes of the draw model and logging the
 * roll-over's own values beside those moves. A roll-over here is a container whose first child is
 * its frame, with up to one group for each mouse state above it. While one is edited, its active
 * state has no group: the objects lie loose in the container, and finishing or switching gathers
 * them into a group again. The commands check what they can before opening a step and commit it
 * last, so a failure in between returns with the step uncommitted. The order inside a step
 * matters, because state groups are found by the marks that the logged operations set or remove.
 */
#include "AppFrameWork/DocCommands/DocumentRollOvers.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "AppFrameWork/DocCommands/DocumentEdits.h"
#include "AppFrameWork/DocCommands/CommandStep.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/Containers.h"
#include "DocEngine/EditContents.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/ObjectCopy.h"
#include "DocEngine/RollOvers.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace DocumentRollOvers {

namespace {

namespace Op = RollOverOperation;

using Step = CommandStep;

// Either mark is enough: a node whose flag is clear but whose lock kind is set still counts as
// locked.
bool IsUserLocked(const NodeData& data) { return (data.flags & NODE_LOCKED) || data.lockKind != LOCK_NONE; }

// Keeps only nodes that have data and are not structural, so callers may dereference GetData for
// the results. Sorting by drawing order makes front() the bottommost object and back() the
// topmost, whatever order they were selected in; Create relies on this to place the roll-over.
std::vector<WNodeHandle> SelectedObjects(const CDrawModel& model) {
    std::vector<WNodeHandle> objects;
    for (const WNodeHandle& node : model.GetSelection())
        if (const NodeData* data = model.GetData(node); data && !IsStructuralTreeType(data->treeType))
            objects.push_back(node);
    return DocumentEdits::InDrawingOrder(model, objects);
}

// This is the bottommost selected object in drawing order, not the one picked first; the handle is
// null when no object is selected.
WNodeHandle FirstSelected(const CDrawModel& model) {
    const std::vector<WNodeHandle> objects = SelectedObjects(model);
    return objects.empty() ? WNodeHandle() : objects.front();
}

// The members under `parent` before `before` as one new group.
WNodeHandle MakeGroup(CDrawModel& model, const std::vector<WNodeHandle>& members, const WNodeHandle& parent,
                      const WNodeHandle& before) {
    NodeData data;
    data.treeType = TREE_GROUP;
    data.objectType = OBJ_GROUP;
    const WNodeHandle group = model.CreateNode(parent, data, before);
    // A move that takes only some of the members counts as failure; the new group then stays
    // behind, so the caller has to give up its step. An empty list passes, since 0 moved equals 0
    // members, and PlaceInState uses that to make an empty group.
    if (!group || model.MoveMany(members, group) != int(members.size())) return WNodeHandle();
    return group;
}


// The group gives its members to its parent in its place and goes; the members.
std::optional<std::vector<WNodeHandle>> Ungroup(CDrawModel& model, const WNodeHandle& group) {
    // The list is taken before the move, because afterwards the group has no children left to
    // report.
    const std::vector<WNodeHandle> members = model.GetChildren(group);
    // Moving the members before the group puts them at its place in the stacking order. The group
    // may go only after they have left it, as it marks the position and still holds them until
    // then.
    if (!DocumentEdits::MoveKeepingPlace(model, members, model.GetParent(group), group) || !model.DeleteNode(group))
        return std::nullopt;
    return members;
}

// What lies loose in an edited roll-over: neither its frame nor a state's group.
std::vector<WNodeHandle> LooseObjects(const CDrawModel& model, const WNodeHandle& rollover) {
    // The frame is recognised by position alone, as the first child, so nothing may be placed
    // below it. With the children frame, A, B and the down state's group, the frame is dropped
    // first, the marked group next, and A and B remain.
    std::vector<WNodeHandle> loose = model.GetChildren(rollover);
    if (!loose.empty()) loose.erase(loose.begin());
    std::erase_if(loose, [&](const WNodeHandle& node) { return RO_GetMouse_StateOfThisNode(model, node) != RO_STATE_NONE; });
    return loose;
}

// The union covers the objects of all three states, shown or not, so the frame does not depend on
// which state is active. Only members of state groups are seen; loose objects of an edited
// roll-over are not, which is why they must be grouped first. A box without width or height gives
// null.
std::optional<Math::Rect> ContentsBox(const CDrawModel& model, const WNodeHandle& rollover) {
    Math::Rect box;
    for (int state = RO_STATE_NORMAL; state <= RO_STATE_DOWN; ++state)
        for (const WNodeHandle& member : model.GetChildren(RO_GetContents(model, rollover, state)))
            if (const std::optional<Math::Rect> bounds = ObjectDrawnBounds(model, member, true)) box = box.Union(*bounds);
    if (box.IsEmpty() || box.Width() <= 0 || box.Height() <= 0) return std::nullopt;
    return box;
}

// A plain rectangle frame around the states' objects; others stay as drawn.
bool FitFrame(CDrawModel& model, const WNodeHandle& rollover) {
    const WNodeHandle frame = ContainerFrame(model, rollover);
    const NodeData* data = model.GetData(frame);
    const std::optional<Math::Rect> box = ContentsBox(model, rollover);
    // Having nothing to fit is success, not failure, so the caller's step goes on. The frame must
    // have an identity matrix because only then do its geometry numbers mean the same as the drawn
    // coordinates in the box.
    if (!data || !box || data->objectType != OBJ_RECTANGLE || !WorldMatrixOf(model, frame).IsIdentity()) return true;
    return model.ModifyData(frame, [&](NodeData& d) {
        // The rectangle starts at the box's left and bottom: a box with left 2, bottom 3, width 10
        // and height 5 gives x 2, y 3, w 10, h 5.
        d.geometry.x = box->left;
        d.geometry.y = box->bottom;
        d.geometry.w = box->Width();
        d.geometry.h = box->Height();
    });
}

// The states' groups just above the frame: normal, over, down.
bool OrderStates(CDrawModel& model, const WNodeHandle& rollover) {
    // Each group found is put directly after the previous one, starting from the frame. From
    // frame, down, normal, over, the first pass moves normal before down, the second moves over
    // before down, and the third finds down already in place. A state without a group is skipped
    // and leaves no gap.
    WNodeHandle after = ContainerFrame(model, rollover);
    for (int state = RO_STATE_NORMAL; state <= RO_STATE_DOWN; ++state) {
        const WNodeHandle group = RO_GetContents(model, rollover, state);
        if (!group) continue;
        const WNodeHandle next = model.GetNext(after);
        if (next != group && !model.MoveNode(group, rollover, next)) return false;
        after = group;
    }
    return true;
}

// The calls below fill the values in the order operation, roll-over, a node, a contents group, two
// state numbers and a text. When a state is switched, the old one comes first and the new one
// second; marking a group passes its state as the second.
bool LogStep(CDrawlibDoc& document, const RollOverValues& values) { return LogRollOverTransaction(&document, values); }

}  // namespace

WNodeHandle EditedRollOver(const CDrawModel& model) {
    // Only the innermost level counts: if another kind of container is open inside an edited
    // roll-over, the result is null.
    const std::vector<WNodeHandle> stack = EditContentsStack(model);
    return !stack.empty() && RO_IsRollOver(model, stack.back()) ? stack.back() : WNodeHandle();
}

bool EditedStateHoldsObjects(const CDrawModel& model) {
    const WNodeHandle edited = EditedRollOver(model);
    return edited && !LooseObjects(model, edited).empty();
}

bool CanCreate(CDrawlibDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model || GetEditContentsLevel(*model) >= 0) return false;
    const std::vector<WNodeHandle> objects = SelectedObjects(*model);
    // The empty selection is tested separately because none_of is true for an empty range.
    return !objects.empty() && std::none_of(objects.begin(), objects.end(), [&](const WNodeHandle& node) {
        const NodeData& data = *model->GetData(node);
        return IsUserLocked(data) || data.objectType == OBJ_GUIDELINE || RO_GetContainer(*model, node);
    });
}

bool Create(CDrawlibDoc& document) {
    if (!CanCreate(document)) return false;
    CDrawModel& model = *document.GetDrawModel();
    const std::vector<WNodeHandle> objects = SelectedObjects(model);
    // The roll-over goes under the parent of the topmost object, and that object's next sibling
    // fixes the height at which the first group is inserted.
    const WNodeHandle parent = model.GetParent(objects.back());
    Step step(document, TransactionKind::kRollOverCreate);
    if (!step.IsOpen()) return false;
    const WNodeHandle normal = MakeGroup(model, objects, parent, model.GetNext(objects.back()));
    if (!normal || !LogStep(document, {Op::kMarkState, {}, normal, {}, 0, RO_STATE_NORMAL})) return false;
    // The down state's copy is made first, the over state's second, both in place.
    std::vector<WNodeHandle> groups{normal};
    for (const int state : {RO_STATE_DOWN, RO_STATE_OVER}) {
        const std::vector<WNodeHandle> copy = CopyObjects(model, {normal}, model, parent);
        // CopyObjects was given one group, so anything but one copy is a failure. Each copy is
        // given its own state at once, so that RO_GetContents can later tell the three groups
        // apart.
        if (copy.size() != 1 || !LogStep(document, {Op::kMarkState, {}, copy.front(), {}, 0, state})) return false;
        groups.push_back(copy.front());
    }
    NodeData containerData;
    containerData.treeType = TREE_GROUP;
    containerData.objectType = OBJ_GROUP;
    containerData.properties.edit()[kContainerProperty] = L"1";
    const WNodeHandle rollover = model.CreateNode(parent, containerData, model.GetNext(normal));
    NodeData frameData;
    frameData.objectType = OBJ_RECTANGLE;
    // The frame is created while the container is still empty, which makes it the first child;
    // LooseObjects depends on that position.
    const WNodeHandle frame = rollover ? model.CreateNode(rollover, frameData) : WNodeHandle();
    // The groups arrive as normal, down, over, the order in which they were made; OrderStates puts
    // them right below.
    if (!frame || model.MoveMany(groups, rollover) != int(groups.size())) return false;
    // The frame fits the states once they are marked as the roll-over's.
    if (!LogStep(document, {Op::kMakeRollOver, {}, frame, {}, 0, 0}) || !OrderStates(model, rollover) ||
        !FitFrame(model, rollover))
        return false;
    model.ReplaceSelection({rollover});
    return step.Commit();
}

bool StartEdit(CDrawlibDoc& document) {
    CDrawModel* model = document.GetDrawModel();
    const WNodeHandle rollover = model ? FirstSelected(*model) : WNodeHandle();
    if (!rollover || !RO_IsRollOver(*model, rollover) || GetEditContentsLevel(*model) >= kMaxEditContentsLevel ||
        EditedRollOver(*model) == rollover)
        return false;
    // The active state may be empty, in which case this is null and the level opens with nothing
    // selected.
    const WNodeHandle contents = RO_GetContents(*model, rollover, RO_GetActive_MouseState(*model, rollover));
    Step step(document, TransactionKind::kRollOverStartEdit);
    // The contents group is logged while it still exists, since Ungroup deletes it further down.
    if (!step.IsOpen() || !LogStep(document, {Op::kStartEdit, rollover, {}, contents, 0, 0}) ||
        !OpenEditContentsLevel(*model, rollover))
        return false;
    std::vector<WNodeHandle> selection;
    if (contents) {
        const std::optional<std::vector<WNodeHandle>> members = Ungroup(*model, contents);
        if (!members) return false;
        selection = *members;
    }
    model->ReplaceSelection(selection);
    return step.Commit();
}

bool FinishEdit(CDrawlibDoc& document) {
    CDrawModel* model = document.GetDrawModel();
    const WNodeHandle rollover = model ? EditedRollOver(*model) : WNodeHandle();
    if (!rollover) return false;
    Step step(document, TransactionKind::kRollOverFinishEdit);
    if (!step.IsOpen()) return false;
    // With nothing loose no group is made, and the state stays empty.
    if (const std::vector<WNodeHandle> loose = LooseObjects(*model, rollover); !loose.empty()) {
        const WNodeHandle group = MakeGroup(*model, loose, rollover, model->GetNext(loose.back()));
        if (!group || !LogStep(document, {Op::kFinishEdit, rollover, group, {}, 0, 0})) return false;
    }
    // This has to follow the grouping above, because both fitting and ordering look only at state
    // groups; objects still loose would be left out of the frame's box.
    if (!CloseEditContentsLevel(*model) || !FitFrame(*model, rollover) || !OrderStates(*model, rollover)) return false;
    if (RO_GetActive_MouseState(*model, rollover) != RO_STATE_NORMAL &&
        !LogStep(document, {Op::kSetActiveState, rollover, {}, {}, 0, RO_STATE_NORMAL}))
        return false;
    model->ReplaceSelection({rollover});
    return step.Commit();
}

bool SetActiveState(CDrawlibDoc& document, int state) {
    CDrawModel* model = document.GetDrawModel();
    if (!model || state < RO_STATE_NORMAL || state > RO_STATE_DOWN) return false;
    // An edited roll-over takes precedence over whatever is selected.
    if (const WNodeHandle edited = EditedRollOver(*model)) {
        const int old = RO_GetActive_MouseState(*model, edited);
        if (state == old) return false;
        Step step(document, TransactionKind::kRollOverSwitchState);
        if (!step.IsOpen()) return false;
        const std::vector<WNodeHandle> loose = LooseObjects(*model, edited);
        // The loose objects must be gathered before the new state's group is dissolved, or the
        // objects of both states would lie mixed in the container. Going from normal with A and B
        // loose to over with a group holding C, A and B become a group, the change from normal to
        // over is logged, and C then lies loose and selected.
        const WNodeHandle group = loose.empty() ? WNodeHandle() : MakeGroup(*model, loose, edited, model->GetNext(loose.back()));
        // A null group is an error only if there were objects to group; leaving an empty state
        // logs the switch without one.
        if ((!loose.empty() && !group) || !LogStep(document, {Op::kSetActiveState, edited, group, {}, old, state}))
            return false;
        std::vector<WNodeHandle> selection;
        if (const WNodeHandle contents = RO_GetContents(*model, edited, state)) {
            const std::optional<std::vector<WNodeHandle>> members = Ungroup(*model, contents);
            if (!members) return false;
            selection = *members;
        }
        model->ReplaceSelection(selection);
        return step.Commit();
    }
    const WNodeHandle rollover = FirstSelected(*model);
    if (!RO_IsRollOver(*model, rollover) || RO_GetActive_MouseState(*model, rollover) == state) return false;
    Step step(document, TransactionKind::kRollOverSwitchState);
    // Outside editing every state keeps its group, so the switch is only logged; no node is moved
    // and the selection stays.
    return step.IsOpen() &&
           LogStep(document, {Op::kSetActiveState, rollover, {}, {}, RO_GetActive_MouseState(*model, rollover), state}) &&
           step.Commit();
}

bool DeleteActiveState(CDrawlibDoc& document) {
    CDrawModel* model = document.GetDrawModel();
    if (!model) return false;
    const WNodeHandle edited = EditedRollOver(*model);
    const WNodeHandle rollover = edited ? edited : RO_GetContainer(*model, FirstSelected(*model));
    const int active = RO_GetActive_MouseState(*model, rollover);
    // Everything below the over state is refused, which keeps the normal state's objects from
    // being removed.
    if (active < RO_STATE_OVER) return false;
    const std::vector<WNodeHandle> doomed =
        edited ? LooseObjects(*model, edited) : std::vector<WNodeHandle>{RO_GetContents(*model, rollover, active)};
    // Both forms of an empty state end here: no loose objects while editing, or a list holding one
    // null handle when the state has no group.
    if (doomed.empty() || !doomed.front()) return false;
    Step step(document, TransactionKind::kRollOverDeleteState);
    if (!step.IsOpen()) return false;
    for (const WNodeHandle& node : doomed)
        if (!model->DeleteNode(node)) return false;
    // The selection must not keep deleted nodes, so it is emptied while editing and set to the
    // roll-over otherwise.
    model->ReplaceSelection(edited ? std::vector<WNodeHandle>{} : std::vector<WNodeHandle>{rollover});
    return step.Commit();
}

namespace {

// The roll-over the state commands act on: the edited one, else the selected object's.
WNodeHandle StateCommandRollOver(const CDrawModel& model) {
    const WNodeHandle edited = EditedRollOver(model);
    return edited ? edited : RO_GetContainer(model, FirstSelected(model));
}

}  // namespace

bool CanDuplicateActiveState(const CDrawModel& model) {
    const WNodeHandle rollover = StateCommandRollOver(model);
    const int active = RO_GetActive_MouseState(model, rollover);
    // A result of zero from the search means that no state is free.
    if (active == RO_STATE_NONE || !RO_GetNextAvailableEmptyState(model, rollover, active)) return false;
    // Where the active state's objects are depends on editing: loose in the container, or in the
    // state's group.
    return rollover == EditedRollOver(model) ? !LooseObjects(model, rollover).empty()
                                             : bool(RO_GetContents(model, rollover, active));
}

bool DuplicateActiveState(CDrawlibDoc& document) {
    CDrawModel* model = document.GetDrawModel();
    if (!model || !CanDuplicateActiveState(*model)) return false;
    const WNodeHandle rollover = StateCommandRollOver(*model);
    const bool editing = rollover == EditedRollOver(*model);
    const int active = RO_GetActive_MouseState(*model, rollover);
    const int free = RO_GetNextAvailableEmptyState(*model, rollover, active);
    // Saved before the copying so that the same objects are selected again at the end.
    const std::vector<WNodeHandle> selection = model->GetSelection();
    Step step(document, TransactionKind::kRollOverDuplicateState);
    if (!step.IsOpen()) return false;
    WNodeHandle copy;
    if (editing) {
        const std::vector<WNodeHandle> copies = CopyObjects(*model, LooseObjects(*model, rollover), *model, rollover);
        // The copies land in the container beside the originals, unmarked, and would count as
        // objects of the active state. Grouping them and marking the group with the free state
        // separates the two.
        copy = copies.empty() ? WNodeHandle() : MakeGroup(*model, copies, rollover, model->GetNext(copies.back()));
    } else {
        const std::vector<WNodeHandle> copies =
            CopyObjects(*model, {RO_GetContents(*model, rollover, active)}, *model, rollover);
        copy = copies.size() == 1 ? copies.front() : WNodeHandle();
    }
    if (!copy || !LogStep(document, {Op::kMarkState, rollover, copy, {}, 0, free})) return false;
    // While editing, the ordering is left to FinishEdit and the active state stays as it is.
    // Otherwise the groups are ordered now and the normal state is shown: duplicating over into an
    // empty down state logs a switch from over to normal.
    if (!editing && (!OrderStates(*model, rollover) ||
                     (active != RO_STATE_NORMAL &&
                      !LogStep(document, {Op::kSetActiveState, rollover, {}, {}, active, RO_STATE_NORMAL}))))
        return false;
    model->ReplaceSelection(selection);
    return step.Commit();
}

bool SetStateText(CDrawlibDoc& document, int state, const QvoString& text) {
    CDrawModel* model = document.GetDrawModel();
    const WNodeHandle rollover = model ? RO_GetContainer(*model, FirstSelected(*model)) : WNodeHandle();
    const WNodeHandle contents = rollover ? RO_GetContents(*model, rollover, state) : WNodeHandle();
    // The text is logged against the state's group, so a state without objects in a group cannot
    // be named.
    if (!contents) return false;
    Step step(document, TransactionKind::kRollOverStateText);
    return step.IsOpen() && LogStep(document, {Op::kStateText, rollover, {}, contents, 0, state, text}) &&
           step.Commit();
}

bool Extract(CDrawlibDoc& document) {
    CDrawModel* model = document.GetDrawModel();
    if (!model) return false;
    const std::vector<WNodeHandle> selected = SelectedObjects(*model);
    if (selected.size() != 1 || !RO_IsRollOver(*model, selected.front()) || EditedRollOver(*model) == selected.front())
        return false;
    const WNodeHandle rollover = selected.front();
    // The groups are collected before any mark is removed, because RO_GetContents finds them by
    // state.
    std::vector<WNodeHandle> states;
    for (int state = RO_STATE_NORMAL; state <= RO_STATE_DOWN; ++state)
        if (const WNodeHandle contents = RO_GetContents(*model, rollover, state)) states.push_back(contents);
    Step step(document, TransactionKind::kRollOverExtract);
    if (!step.IsOpen() || !LogStep(document, {Op::kStartExtract, rollover}) ||
        !LogStep(document, {Op::kUnmark, rollover, {}, {}, 0, RO_GetActive_MouseState(*model, rollover)}))
        return false;
    std::vector<WNodeHandle> extracted;
    for (const WNodeHandle& contents : states) {
        // The group's state is read while the mark is still there and logged as the old value,
        // with 0 as the new one.
        if (!LogStep(document, {Op::kUnmark, {}, {}, contents, RO_GetMouse_StateOfThisNode(*model, contents), 0}))
            return false;
        const std::vector<WNodeHandle> members = model->GetChildren(contents);
        // Each group's members go directly before the roll-over, so later states end up above
        // earlier ones: normal with A, over with B and down with C leave A, B, C from bottom to
        // top. The roll-over marks the position throughout and can therefore be deleted only after
        // the loop.
        if (!DocumentEdits::MoveKeepingPlace(*model, members, model->GetParent(rollover), rollover) || !model->DeleteNode(contents))
            return false;
        extracted.insert(extracted.end(), members.begin(), members.end());
    }
    if (!model->DeleteNode(rollover)) return false;
    model->ReplaceSelection(extracted);
    return step.Commit();
}

int MouseStateStringId(const CDrawModel& model, const WNodeHandle& object) {
    // The edited roll-over decides first; the object is consulted only when that gives no state. A
    // roll-over object then answers with its active state, any other object with the state it
    // belongs to.
    int state = RO_GetActive_MouseState(model, EditedRollOver(model));
    if (state == RO_STATE_NONE)
        state = RO_IsRollOver(model, object) ? RO_GetActive_MouseState(model, object)
                                             : RO_GetMouse_StateOfThisNode(model, object);
    switch (state) {
    case RO_STATE_NORMAL: return 31242;
    case RO_STATE_OVER: return 31243;
    case RO_STATE_DOWN: return 31244;
    default: return -1;
    }
}

}  // namespace DocumentRollOvers

namespace DocumentRollOvers {

WNodeHandle HitTestNormalState(const CDrawModel& model, const WNodeHandle& rollover, Math::Point p, double tolerance) {
    if (!RO_IsRollOver(model, rollover)) return WNodeHandle();
    const WNodeHandle normal = RO_GetContents(model, rollover, RO_STATE_NORMAL);
    const std::vector<WNodeHandle> members = model.GetChildren(normal);
    if (members.empty()) return rollover;
    // Later children are drawn over earlier ones, so the walk runs backwards and the first hit is
    // the topmost object.
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (ObjectHitTest(model, *it, p, tolerance, true) != Curves::HitKind::None) return *it;
    return WNodeHandle();
}

bool PlaceInState(CDrawlibDoc& document, const WNodeHandle& rollover, int state) {
    CDrawModel* model = document.GetDrawModel();
    if (!model || !RO_IsRollOver(*model, rollover) || state < RO_STATE_NORMAL || state > RO_STATE_DOWN) return false;
    const std::vector<WNodeHandle> objects = SelectedObjects(*model);
    if (objects.empty()) return false;
    // One unsuitable object refuses the whole command, before a step is opened.
    for (const WNodeHandle& node : objects)
        if (RO_GetContainer(*model, node) || IsUserLocked(*model->GetData(node))) return false;
    // Moving an ancestor into one of its own descendants would tie the tree into a loop. The walk
    // starts at the roll-over itself, so selecting it is refused too.
    for (WNodeHandle at = rollover; at; at = model->GetParent(at))
        if (std::find(objects.begin(), objects.end(), at) != objects.end()) return false;  // it holds the roll-over
    Step step(document, TransactionKind::kRollOverPlaceInState);
    if (!step.IsOpen()) return false;
    WNodeHandle group = RO_GetContents(*model, rollover, state);
    if (group) {
        // The null position appends the objects after the group's present members, so they lie on
        // top.
        if (!DocumentEdits::MoveKeepingPlace(*model, objects, group, WNodeHandle())) return false;
    } else {
        // The group is made empty and filled by MoveKeepingPlace, which keeps the objects where
        // they are drawn. Only a new group has to be logged with its state and put in order; an
        // existing one already has both.
        group = MakeGroup(*model, {}, rollover, WNodeHandle());
        if (!group || !DocumentEdits::MoveKeepingPlace(*model, objects, group, WNodeHandle()) ||
            !LogStep(document, {Op::kPlaceInState, rollover, group, {}, 0, state}) || !OrderStates(*model, rollover))
            return false;
    }
    model->ReplaceSelection({rollover});
    return step.Commit();
}

}  // namespace DocumentRollOvers
