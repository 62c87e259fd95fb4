/*
 * Answers questions about objects tied together by link groups or by text on paths. A link group's
 * LinkRecord lists its controls by object id, so going from group to control is a lookup in the
 * model, while going from control to group means walking the tree from the root until a record
 * names the id. The larger questions, such as whether a row opens or what a click selects, are
 * built from these two directions and the text calls. Nothing is remembered between calls, so an
 * answer describes the document at that moment and a reverse search costs a tree walk.
 */
#include "objectmanager/LinkedObjectQueries.h"

#include <algorithm>

#include "DocEngine/Containers.h"
#include "DocEngine/CradletQueries.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/GroupEffectQueries.h"
#include "DocEngine/LinkCalls.h"
#include "DocEngine/ObjectCalls.h"
#include "DocEngine/PluginObjects.h"

namespace ObjectManager {

namespace {

// The pointer leads into the node's own data, so use it at once and do not keep it across a change
// to the document. Null means no live data or a node that is not a link group.
const LinkRecord* LinkOf(const WNodeHandle& node) {
    const NodeData* data = CDrawModel::LiveData(node);
    return data && data->treeType == TREE_LINK_GROUP ? &data->geometry.link.get() : nullptr;
}

bool IsLinkOfKind(const WNodeHandle& node, LinkRecord::Kind kind) {
    const LinkRecord* link = LinkOf(node);
    return link && link->kind == kind;
}

// Bevel and Blend are not among these, so a bevel counts as a controlled effect only through its
// component identifier.
bool IsControlledKind(LinkRecord::Kind kind) {
    return kind == LinkRecord::DropShadow || kind == LinkRecord::Contour || kind == LinkRecord::Extrude;
}

// Index 0 is the controlling object, for a blend its start, and index 1 the blend's end. A null
// group or an index past the list gives a null node, so calls can be chained without tests in
// between.
WNodeHandle Control(const WNodeHandle& linkGroup, std::size_t which) {
    const LinkRecord* link = LinkOf(linkGroup);
    CDrawModel* model = CDrawModel::ModelOf(linkGroup);
    if (!link || !model || which >= link->controls.size()) return {};
    return model->FindObject(link->controls[which]);
}

bool IsLinkGroupOfComponent(const WNodeHandle& node, const GUID& component) {
    return LinkOf(node) && HasComponentId(node, component);
}

// A link group of the kind that names the node as a control; null when none does.
WNodeHandle EffectOfKind(const WNodeHandle& control, LinkRecord::Kind kind) {
    const NodeData* data = CDrawModel::LiveData(control);
    CDrawModel* model = CDrawModel::ModelOf(control);
    // Id 0 is taken as no identity; an object without one cannot be named by any control list.
    if (!data || !model || data->objectId == 0) return {};
    const WNodeHandle root = model->GetRoot();
    for (WNodeHandle n = model->GetNextInTree(root, root); n; n = model->GetNextInTree(n, root))
        if (const LinkRecord* link = LinkOf(n); link && link->kind == kind &&
                                                std::find(link->controls.begin(), link->controls.end(), data->objectId) !=
                                                    link->controls.end())
            return n;
    return {};
}

}  // namespace

bool IsBevelWithExtrude(const WNodeHandle& node) {
    // Goes from the bevel to its control, then searches for an extrusion that names the same
    // control.
    return IsLinkOfKind(node, LinkRecord::Bevel) && EffectOfKind(Control(node, 0), LinkRecord::Extrude);
}

bool HasComponentId(const WNodeHandle& node, const GUID& component) {
    // The empty identifier is refused before the comparison, so two nodes without a component are
    // never taken for a match.
    if (!CDrawModel::LiveData(node) || node.GetTreeNodeType() == TREE_GROUP) return false;
    const GUID id = node.GetCoreComponentID();
    return id != GUID{} && id == component;
}

bool IsUnderComponentChain(const WNodeHandle& node, const GUID& component) {
    // The first link group reached decides. That is the node itself or the group it controls,
    // because GetControlLinkGroup returns link groups only.
    for (WNodeHandle n = node; n; n = GetControlLinkGroup(n))
        if (LinkOf(n)) return HasComponentId(n, component);
    return false;
}

WNodeHandle GetTextPath(const WNodeHandle& text) {
    const CDrawModel* model = CDrawModel::ModelOf(text);
    if (!model) return {};
    // A path the text is fitted to takes precedence over one it is typed inside.
    const WNodeHandle fitted = LNKGetFittedTextPath(model, text);
    return fitted ? fitted : LNKGetTextTypeInsidePath(model, text);
}

bool IsFittedTextPart(const WNodeHandle& node) {
    const CDrawModel* model = CDrawModel::ModelOf(node);
    return model && (GetTextPath(node) || LNKIsTextOnPathControl(model, node));
}

WNodeHandle GetControlLinkGroup(const WNodeHandle& node) {
    const NodeData* data = CDrawModel::LiveData(node);
    CDrawModel* model = CDrawModel::ModelOf(node);
    if (!data || !model || data->objectId == 0) return {};
    const WNodeHandle root = model->GetRoot();
    // Starts below the root. When several groups name the object, the first in tree order is
    // returned, so a search for one kind of effect needs EffectOfKind instead.
    for (WNodeHandle n = model->GetNextInTree(root, root); n; n = model->GetNextInTree(n, root))
        if (const LinkRecord* link = LinkOf(n))
            if (std::find(link->controls.begin(), link->controls.end(), data->objectId) != link->controls.end())
                return n;
    return {};
}

WNodeHandle GetControlNodeOf(const WNodeHandle& linkGroup) {
    const WNodeHandle control = Control(linkGroup, 0);
    // Any link group that names the control satisfies this test; it need not be the one passed in.
    return GetControlLinkGroup(control) ? control : WNodeHandle();
}

bool IsControlledEffectGroup(const WNodeHandle& node) {
    const LinkRecord* link = LinkOf(node);
    // A link group is settled here by kind or component. Other nodes go on to the text test and
    // count when they are text typed inside a path.
    if (link) return IsControlledKind(link->kind) || HasComponentId(node, kUnderControlComponent);
    const CDrawModel* model = CDrawModel::ModelOf(node);
    return model && LNKGetTextTypeInsidePath(model, node);
}

bool IsEffectControl(const WNodeHandle& node) {
    // A path carrying fitted text or text inside it.
    if (const CDrawModel* model = CDrawModel::ModelOf(node); model && !LNKGetPathTexts(model, node).empty()) return true;
    const WNodeHandle group = GetControlLinkGroup(node);
    if (!group) return false;
    // The record needs no null test, since GetControlLinkGroup only returns nodes that have one.
    if (IsControlledKind(LinkOf(group)->kind)) return true;
    return IsLinkGroupOfComponent(node, kUnderControlComponent) || IsUnderComponentChain(group, kUnderControlComponent);
}

WNodeHandle FindBlendLinkGroup(const WNodeHandle& node) {
    // Tested first, so a blend group that is itself a control of another group answers with
    // itself.
    if (IsLinkOfKind(node, LinkRecord::Blend)) return node;
    const WNodeHandle group = GetControlLinkGroup(node);
    return IsLinkOfKind(group, LinkRecord::Blend) ? group : WNodeHandle();
}

std::vector<WNodeHandle> GetBlendParts(const WNodeHandle& node) {
    const WNodeHandle group = FindBlendLinkGroup(node);
    const WNodeHandle start = Control(group, 0), end = Control(group, 1);
    // All three parts or none, so callers may use indexes 0 to 2 once they know the result is not
    // empty.
    if (!group || !start || !end) return {};
    return {start, group, end};
}

bool IsBlendStartControl(const WNodeHandle& node) {
    const std::vector<WNodeHandle> parts = GetBlendParts(node);
    return !parts.empty() && parts[0] == node;
}

bool IsBlendEndControl(const WNodeHandle& node) {
    const std::vector<WNodeHandle> parts = GetBlendParts(node);
    // An object that is both start and end counts as the start only, so the two questions are
    // never both true for one node.
    return !parts.empty() && parts[2] == node && parts[0] != node;
}

bool IsExpandableInObjectManager(const WNodeHandle& node) {
    const NodeData* data = CDrawModel::LiveData(node);
    CDrawModel* model = CDrawModel::ModelOf(node);
    // These refusals come before every reason to open, so a frozen lens group or a plug-in group
    // with hidden contents stays closed whatever else it is tied to.
    if (!data || !model || LNS_IsFrozenLensGroup(node) || HidesContents(node)) return false;
    if (IsLinkOfKind(node, LinkRecord::Blend)) return true;
    if (IsEffectControl(node)) return true;
    if (const WNodeHandle group = GetControlLinkGroup(node))
        for (const GUID& component : {kUnderControlComponent, kUnderControlComponent2})
            if (IsLinkGroupOfComponent(node, component) || IsUnderComponentChain(group, component)) return true;
    if (TRFHasTransfo(node, TRF_WHOLE_GROUP)) return true;
    if (IsBlendStartControl(node)) return true;
    // A path shows the texts fitted to it or typed inside it; a plug-in group shown above its control opens.
    if (LNKIsTextOnPathControl(model, node) || LNKIsTextInsidePathControl(model, node)) return true;
    if (IsLinkGroupOfComponent(node, kUpControlComponent) || IsLinkGroupOfComponent(node, kUpControlComponent2)) return true;
    // A container opens on its contents: its frame alone is the container.
    if (IsContainer(*model, node)) return CTN_HasPasteInside(*model, node);
    // Of the nodes left, only these four tree types can open, and then only with at least one
    // child.
    if (data->treeType != TREE_LAYER && data->treeType != TREE_PAGE && data->treeType != TREE_GROUP &&
        data->treeType != TREE_LINK_GROUP)
        return false;
    return !model->GetFirstChild(node).IsNull();
}

bool HidesContents(const WNodeHandle& node) {
    // The plug-in object is looked up before asking whether its contents show, so an ordinary
    // group never counts as hiding them.
    return node.GetPathType() == OBJ_COMPONENT && node.GetTreeNodeType() == TREE_GROUP &&
           GetPluginGroupObject(node) && !PluginGroupShowsContents(node);
}

bool IsCradletContents(const WNodeHandle& node) {
    const CDrawModel* model = CDrawModel::ModelOf(node);
    return model && CTNIsCradletContents(*model, node);
}

WNodeHandle GetOutermostDependentSibling(const WNodeHandle& node, bool before) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    const NodeData* data = CDrawModel::LiveData(node);
    if (!model || !data || data->objectId == 0) return node;
    // Effect groups the node controls, and texts fitted to it or typed inside it.
    auto hangsOnNode = [&](const WNodeHandle& sibling) {
        // A link group is judged by its control list alone; any other sibling by the path its text
        // belongs to.
        if (const LinkRecord* link = LinkOf(sibling))
            return std::find(link->controls.begin(), link->controls.end(), data->objectId) != link->controls.end();
        return GetTextPath(sibling) == node;
    };
    // Later siblings are drawn in front.
    WNodeHandle outermost = node;
    // The walk stops at the first sibling that does not hang on the node. If the node is followed
    // by its shadow, its fitted text, a rectangle and another fitted text, `before` returns the
    // first text, as the rectangle breaks the run.
    for (WNodeHandle n = before ? model->GetNext(node) : model->GetPrevious(node); n && hangsOnNode(n);
         n = before ? model->GetNext(n) : model->GetPrevious(n))
        outermost = n;
    return outermost;
}

std::vector<WNodeHandle> GetEffectSelectionParts(const WNodeHandle& node) {
    if (!node) return {};
    // An extrusion with its control and the bevel on that control; a bevel with its control.
    if (IsLinkOfKind(node, LinkRecord::Extrude) || IsLinkOfKind(node, LinkRecord::Bevel)) {
        // Here the group stands first and its control second, the reverse of the order used for
        // the other controlled effects below.
        std::vector<WNodeHandle> parts{node};
        const WNodeHandle control = Control(node, 0);
        if (!control) return parts;
        parts.push_back(control);
        // An extrusion brings the bevel along, but a bevel does not bring the extrusion.
        if (IsLinkOfKind(node, LinkRecord::Extrude))
            if (const WNodeHandle bevel = EffectOfKind(control, LinkRecord::Bevel)) parts.push_back(bevel);
        return parts;
    }
    // Extrusions have already returned above. Text typed inside a path also gets here; it has no
    // control list, so it is selected alone.
    if (IsControlledEffectGroup(node)) {
        const WNodeHandle control = Control(node, 0);
        if (control) return {control, node};
        return {node};
    }
    if (IsLinkOfKind(node, LinkRecord::Blend)) {
        const WNodeHandle start = Control(node, 0), end = Control(node, 1);
        std::vector<WNodeHandle> parts;
        if (start) parts.push_back(start);
        // A blend from an object to itself lists that object once. Unlike in GetBlendParts, a
        // missing end does not empty the result.
        if (end && end != start) parts.push_back(end);
        parts.push_back(node);
        return parts;
    }
    return {node};
}

QvoString GetNodeName(const WNodeHandle& node) {
    wchar_t buffer[4096];
    // The buffer is uninitialised, so it is read only after the call reports a name.
    return OBJ_GetNodeName(node, buffer, 4096) ? QvoString(buffer) : QvoString();
}

}  // namespace ObjectManager
