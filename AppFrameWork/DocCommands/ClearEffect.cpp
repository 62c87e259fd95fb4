/*
 * Takes selected link groups apart and cuts the links between paragraph text frames. Query and
 * Clear both choose the effect through FirstClass, so the caption shown matches what gets cleared.
 * DissolveGroup serves both commands on groups: Clear keeps just the controls, SeparateLinks keeps
 * every member. Each command runs in one transaction, which is cancelled at the first failure, and
 * where groups are dissolved the new selection is set just before the transaction is logged.
 */
#include "AppFrameWork/DocCommands/ClearEffect.h"

#include <algorithm>
#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "ResourceLib/Resources.h"
#include "ToolBase/EditCommands.h"

namespace ClearEffect {

namespace {

// Ties a kind of link to the resource key of its caption; the key is looked up when the text is
// needed.
struct EffectClass {
    LinkRecord::Kind kind;
    const wchar_t* caption;
};

// In the order that decides which one a mixed selection clears.
constexpr EffectClass kClasses[] = {
    {LinkRecord::Blend, L"0b872bb7-8403-48f6-a8c7-c61e841a742b"},
    {LinkRecord::Extrude, L"f664368b-7a35-40ac-a70f-fcd048f404ca"},
    {LinkRecord::Contour, L"7a0cb6f6-c3ae-497f-9d90-2b0742dd252f"},
    {LinkRecord::DropShadow, L"7cc776eb-f968-4a69-8714-fc61c39ba099"},
    {LinkRecord::Envelope, L"2a853581-4332-4861-8f3e-acb7244ed16e"},
};
constexpr const wchar_t* kNothingCaption = L"8cc10c5a-c50c-4438-9fec-28c7efa5c707";

// Null for anything but a link group. The callers read geometry.link only after this test.
const NodeData* LinkGroupData(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    return data && data->treeType == TREE_LINK_GROUP ? data : nullptr;
}

// The first class of the table that some selected link group has; null when none.
const EffectClass* FirstClass(const CDrawModel& model) {
    // The pointer into kClasses doubles as the rank: a lower address is an earlier entry. With a
    // contour selected before a blend, first points to the contour and is then replaced by the
    // blend.
    const EffectClass* first = nullptr;
    for (const WNodeHandle& node : model.GetSelection()) {
        const NodeData* data = LinkGroupData(model, node);
        if (!data) continue;
        for (const EffectClass& effect : kClasses)
            if (effect.kind == data->geometry.link->kind && (!first || &effect < first)) first = &effect;
    }
    return first;
}

// The group's controls (or, with `allParts`, all its members) moved out in
// its place, drawn as before; the rest goes with the group.
bool DissolveGroup(CDrawModel& model, const WNodeHandle& group, bool allParts, std::vector<WNodeHandle>& kept) {
    // The group must be a live link group, since neither its data nor its link is checked here.
    const NodeData& data = *model.GetData(group);
    // The matrix and the control ids are copied, so they do not depend on the group's data while
    // the model is changed below.
    const MATRIX matrix = data.matrix;
    const std::vector<std::uint32_t> ids = data.geometry.link->controls;
    // The members are gathered first and changed afterwards, so the walk over the children is
    // finished before any of them moves.
    std::vector<WNodeHandle> moved;
    for (const WNodeHandle& child : model.GetChildren(group))
        if (allParts || std::find(ids.begin(), ids.end(), model.GetData(child)->objectId) != ids.end())
            moved.push_back(child);
    for (const WNodeHandle& child : moved) {
        // A member is drawn through the group's matrix, so it must take that matrix on before it
        // leaves. In a group shifted by 10, a member at 5 has to end up at 15 by itself.
        model.Transform(child, matrix);
        // Only the internal lock is lifted; a part locked in another way stays locked.
        if (allParts && model.GetData(child)->lockKind == LOCK_INTERNAL)
            model.ModifyData(child, [](NodeData& part) { part.lockKind = LOCK_NONE; });
    }
    // The move must come before the deletion, because what is still inside goes with the group,
    // and the group marks the place to move to. A move of fewer members than asked counts as
    // failure, and the group is then not deleted.
    if (model.MoveMany(moved, model.GetParent(group), group) != int(moved.size()) || !model.DeleteNode(group))
        return false;
    // Appended, not assigned, so the caller can collect the objects of several groups in one list.
    kept.insert(kept.end(), moved.begin(), moved.end());
    return true;
}

bool ClearGroup(CDrawModel& model, const WNodeHandle& group, std::vector<WNodeHandle>& controls) {
    return DissolveGroup(model, group, false, controls);
}

}  // namespace

bool Query(CDrawlibDoc& document, QvoString& caption) {
    const CDrawModel* model = document.GetDrawModel();
    const EffectClass* effect = model ? FirstClass(*model) : nullptr;
    // The caption is set even when the result is false.
    caption = Framework::Resources::GetString(effect ? effect->caption : kNothingCaption);
    return effect != nullptr;
}

bool Clear(CDrawlibDoc& document) {
    CDrawModel* model = document.GetDrawModel();
    const EffectClass* effect = model ? FirstClass(*model) : nullptr;
    if (!effect) return false;
    // The groups are listed before anything changes, since dissolving them deletes nodes that are
    // in the selection.
    std::vector<WNodeHandle> groups;
    for (const WNodeHandle& node : model->GetSelection())
        if (const NodeData* data = LinkGroupData(*model, node); data && data->geometry.link->kind == effect->kind)
            groups.push_back(node);
    TRANSACTION* transaction =
        TRACreateTransaction(&document, TransactionKind::kClearEffect, Framework::Resources::GetString(effect->caption));
    if (!transaction) return false;
    // What is selected but not cleared stays selected. With a blend and a contour selected, the
    // blend is cleared and the contour remains in the selection for a further Clear.
    std::vector<WNodeHandle> controls, rest;
    for (const WNodeHandle& node : model->GetSelection())
        if (std::find(groups.begin(), groups.end(), node) == groups.end()) rest.push_back(node);
    for (const WNodeHandle& group : groups)
        if (!ClearGroup(*model, group, controls)) {
            TRACancelTransaction(transaction);
            return false;
        }
    rest.insert(rest.end(), controls.begin(), controls.end());
    model->ReplaceSelection(rest);
    return TRALogTransaction(transaction);
}

namespace {

// True only if every object is a plain paragraph text object. An empty selection gives false, and
// one other object sends the whole selection down the link group path.
bool AllParagraphText(const std::vector<WNodeHandle>& selection, const CDrawModel& model) {
    if (selection.empty()) return false;
    for (const WNodeHandle& node : selection) {
        const NodeData* data = model.GetData(node);
        if (!data || data->objectType != OBJ_PARAGRAPH_TEXT || data->treeType != TREE_OBJECT) return false;
    }
    return true;
}

bool IsLinkedFrame(const NodeData& data) {
    const TextContent& text = data.geometry.text.get();
    // An id of 0 means there is no neighbour on that side.
    return text.nextFrame != 0 || text.previousFrame != 0;
}

// Each selected frame's links, and the links of its neighbours back to it, cut.
bool UnlinkFrames(CDrawModel& model, const std::vector<WNodeHandle>& frames) {
    for (const WNodeHandle& frame : frames) {
        const NodeData& data = *model.GetData(frame);
        // These are copied before the cuts, which modify the model that data refers into.
        const std::uint32_t id = data.objectId, next = data.geometry.text->nextFrame,
                            previous = data.geometry.text->previousFrame;
        // Clears one link of a neighbour, but only if it points back to this frame. A neighbour
        // that is not found or points elsewhere needs no change and counts as success.
        auto cut = [&model, id](std::uint32_t neighbour, bool itsNext) {
            const WNodeHandle node = model.FindObject(neighbour);
            const NodeData* other = model.GetData(node);
            if (!other || (itsNext ? other->geometry.text->nextFrame : other->geometry.text->previousFrame) != id)
                return true;
            return model.ModifyData(node, [itsNext](NodeData& changed) {
                (itsNext ? changed.geometry.text.edit().nextFrame : changed.geometry.text.edit().previousFrame) = 0;
            });
        };
        // The previous frame loses its next link and the next frame its previous link. If A and B
        // are linked and both selected, handling A already clears B's link back, and B then reads
        // 0 there.
        if (!cut(previous, true) || !cut(next, false)) return false;
        if (!model.ModifyData(frame, [](NodeData& changed) {
                changed.geometry.text.edit().nextFrame = 0;
                changed.geometry.text.edit().previousFrame = 0;
            }))
            return false;
    }
    return true;
}

}  // namespace

bool CanSeparateLinks(CDrawlibDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model) return false;
    const std::vector<WNodeHandle> selection = model->GetSelection();
    // One linked frame among the selected ones is enough.
    if (AllParagraphText(selection, *model))
        return std::any_of(selection.begin(), selection.end(),
                           [&](const WNodeHandle& node) { return IsLinkedFrame(*model->GetData(node)); });
    for (const WNodeHandle& node : selection)
        if (LinkGroupData(*model, node)) return true;
    return false;
}

bool SeparateLinks(CDrawlibDoc& document) {
    // This check also ensures that the model exists, which the next line relies on.
    if (!CanSeparateLinks(document)) return false;
    CDrawModel& model = *document.GetDrawModel();
    // A copy is walked, because dissolving the groups changes the model's own selection.
    const std::vector<WNodeHandle> selection = model.GetSelection();
    if (AllParagraphText(selection, model)) {
        TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kTextSeparateFrames);
        if (!transaction) return false;
        if (!UnlinkFrames(model, selection)) {
            TRACancelTransaction(transaction);
            return false;
        }
        return TRALogTransaction(transaction);
    }
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kSeparateLink);
    if (!transaction) return false;
    std::vector<WNodeHandle> selected;
    for (const WNodeHandle& node : selection) {
        // Objects that are not link groups are kept as they are, so the new selection holds them
        // together with the released parts.
        if (!LinkGroupData(model, node)) {
            selected.push_back(node);
        } else if (!DissolveGroup(model, node, true, selected)) {
            TRACancelTransaction(transaction);
            return false;
        }
    }
    model.ReplaceSelection(selected);
    return TRALogTransaction(transaction);
}

namespace {
// A separation runs again on the selection of the moment.
const bool kRepeatable = [] {
    // The registration runs during static initialisation. Both kinds lead to the same function,
    // which looks at the selection anew, so repeating a frame separation with link groups selected
    // separates those groups.
    SMRegisterRepeatPerformer(TransactionKind::kSeparateLink, SeparateLinks);
    SMRegisterRepeatPerformer(TransactionKind::kTextSeparateFrames, SeparateLinks);
    return true;
}();
}  // namespace

}  // namespace ClearEffect
