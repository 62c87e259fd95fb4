/*
 * Answers link questions by reading node data and, where a relation is stored on the other end, by
 * walking the document tree. Link groups name their controls and dependents by object id, clones
 * name their master, and texts name their path, so finding a master's clones, a control's group or
 * a path's texts means testing node after node through AnyObject or TextsOfPath. An object id of 0
 * stands for none and ends a search before it starts. Nothing here changes the model.
 */
#include "DocEngine/LinkCalls.h"

#include <algorithm>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"

namespace {

// Null for a missing document, model or node, so callers need one test before using the data.
const NodeData* DataIn(CDrawlibDoc* document, const WNodeHandle& node) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    return model ? model->GetData(node) : nullptr;
}

// Calls `visit` for every object of the document until it answers true.
template <class Visit>
bool AnyObject(CDrawlibDoc* document, Visit visit) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    const WNodeHandle root = model->GetRoot();
    // The walk begins with the node after the root, which is itself not visited. A visitor that
    // answers false throughout sees the whole tree, which is how the clones are collected.
    for (WNodeHandle n = model->GetNextInTree(root, root); n; n = model->GetNextInTree(n, root))
        if (visit(n, *model->GetData(n))) return true;
    return false;
}

}  // namespace

bool LNKIsLinkGroup(CDrawlibDoc* document, const WNodeHandle& node) {
    const NodeData* data = DataIn(document, node);
    return data && data->treeType == TREE_LINK_GROUP;
}

bool LNKIsLinkGroupOfKind(CDrawlibDoc* document, const WNodeHandle& node, LinkRecord::Kind kind) {
    const NodeData* data = DataIn(document, node);
    // geometry.link is read only once the node is known to be a link group.
    return data && data->treeType == TREE_LINK_GROUP && data->geometry.link->kind == kind;
}

bool LNKIsBlendLinkGroup(CDrawlibDoc* d, const WNodeHandle& n) { return LNKIsLinkGroupOfKind(d, n, LinkRecord::Blend); }
bool LNKIsContourLinkGroup(CDrawlibDoc* d, const WNodeHandle& n) { return LNKIsLinkGroupOfKind(d, n, LinkRecord::Contour); }
bool LNKIsExtrudeLinkGroup(CDrawlibDoc* d, const WNodeHandle& n) { return LNKIsLinkGroupOfKind(d, n, LinkRecord::Extrude); }
bool LNKIsShadowLinkGroup(CDrawlibDoc* d, const WNodeHandle& n) { return LNKIsLinkGroupOfKind(d, n, LinkRecord::DropShadow); }
bool LNKIsBevelLinkGroup(CDrawlibDoc* d, const WNodeHandle& n) { return LNKIsLinkGroupOfKind(d, n, LinkRecord::Bevel); }

bool LNKIsLinkControl(CDrawlibDoc* document, const WNodeHandle& node) {
    const NodeData* data = DataIn(document, node);
    // Without an id the object cannot be named as a control, so the walk is spared.
    if (!data || data->objectId == 0) return false;
    const std::uint32_t id = data->objectId;
    return AnyObject(document, [id](const WNodeHandle&, const NodeData& other) {
        if (other.treeType != TREE_LINK_GROUP) return false;
        const auto& controls = other.geometry.link->controls;
        return std::find(controls.begin(), controls.end(), id) != controls.end();
    });
}

bool LNKIsClone(CDrawlibDoc* document, const WNodeHandle& node) {
    const NodeData* data = DataIn(document, node);
    return data && data->geometry.cloneOf != 0;
}

// A master carries no mark of its own; it is one only because some clone names its id.
bool LNKIsCloneMaster(CDrawlibDoc* document, const WNodeHandle& node) { return !LNKGetCloneDependents(document, node).empty(); }

std::vector<WNodeHandle> LNKGetCloneDependents(CDrawlibDoc* document, const WNodeHandle& master) {
    std::vector<WNodeHandle> clones;
    const NodeData* data = DataIn(document, master);
    // The 0 test matters: objects that are not clones hold cloneOf 0 and would all match a master
    // without an id.
    if (!data || data->objectId == 0) return clones;
    const std::uint32_t id = data->objectId;
    AnyObject(document, [&](const WNodeHandle& node, const NodeData& other) {
        if (other.geometry.cloneOf == id) clones.push_back(node);
        return false;
    });
    return clones;
}

bool LNKHasSelectedDependent(CDrawlibDoc* document, const WNodeHandle& node) {
    const NodeData* data = DataIn(document, node);
    if (!data || data->objectId == 0) return false;
    const CDrawModel& model = *document->GetDrawModel();
    const std::uint32_t id = data->objectId;
    return AnyObject(document, [&](const WNodeHandle& other, const NodeData& otherData) {
        // A selected clone ends the walk; an unselected one lets it go on to the next object.
        if (otherData.geometry.cloneOf == id) return model.IsSelected(other);
        if (otherData.treeType != TREE_LINK_GROUP) return false;
        // For link groups the object must first be among the controls; then one selected dependent
        // is enough. With controls {7} and dependents {8, 9}, node 7 answers true when 8 or 9 is
        // selected.
        const LinkRecord& link = otherData.geometry.link.get();
        if (std::find(link.controls.begin(), link.controls.end(), id) == link.controls.end()) return false;
        return std::any_of(link.dependents.begin(), link.dependents.end(),
                           [&](std::uint32_t dependent) { return model.IsSelected(model.FindObject(dependent)); });
    });
}

namespace {

const CDrawModel* ModelIn(CDrawlibDoc* document) { return document ? document->GetDrawModel() : nullptr; }

// The path a text of that kind is tied to; null for anything else.
WNodeHandle PathOfText(const CDrawModel* model, const WNodeHandle& text, ObjectType kind) {
    const NodeData* data = model ? model->GetData(text) : nullptr;
    // The type is compared before geometry.text is read. pathObject 0 marks a text that is tied to
    // no path.
    if (!data || data->objectType != kind || data->geometry.text->pathObject == 0) return {};
    return model->FindObject(data->geometry.text->pathObject);
}

// The texts of that kind (OBJ_NONE: either) tied to the path, until `stop` answers true.
template <class Stop>
void TextsOfPath(const CDrawModel* model, const WNodeHandle& path, ObjectType kind, Stop stop) {
    const NodeData* pathData = model ? model->GetData(path) : nullptr;
    // A path without an id would otherwise match each text whose pathObject is 0.
    if (!pathData || pathData->objectId == 0) return;
    const WNodeHandle root = model->GetRoot();
    for (WNodeHandle n = model->GetNextInTree(root, root); n; n = model->GetNextInTree(n, root)) {
        const NodeData* data = model->GetData(n);
        if (!IsTextObjectType(data->objectType) || (kind != OBJ_NONE && data->objectType != kind)) continue;
        if (data->geometry.text->pathObject == pathData->objectId && stop(n)) return;
    }
}

bool HasTextOfKind(const CDrawModel* model, const WNodeHandle& path, ObjectType kind) {
    bool found = false;
    // The assignment both records the hit and yields true, which ends the walk at the first text.
    TextsOfPath(model, path, kind, [&](const WNodeHandle&) { return found = true; });
    return found;
}

}  // namespace

bool LNKIsFittedText(CDrawlibDoc* document, const WNodeHandle& text) { return !LNKGetFittedTextPath(document, text).IsNull(); }
WNodeHandle LNKGetFittedTextPath(CDrawlibDoc* document, const WNodeHandle& text) {
    return LNKGetFittedTextPath(ModelIn(document), text);
}
// Artistic text is tied along a path, paragraph text inside one; the object type alone separates
// the two relations, as both use the same pathObject field.
WNodeHandle LNKGetFittedTextPath(const CDrawModel* model, const WNodeHandle& text) {
    return PathOfText(model, text, OBJ_ARTISTIC_TEXT);
}
bool LNKIsTextOnPathControl(CDrawlibDoc* document, const WNodeHandle& path) {
    return LNKIsTextOnPathControl(ModelIn(document), path);
}
bool LNKIsTextOnPathControl(const CDrawModel* model, const WNodeHandle& path) {
    return HasTextOfKind(model, path, OBJ_ARTISTIC_TEXT);
}
bool LNKIsTextTypedInsidePath(CDrawlibDoc* document, const WNodeHandle& text) {
    return !LNKGetTextTypeInsidePath(document, text).IsNull();
}
WNodeHandle LNKGetTextTypeInsidePath(CDrawlibDoc* document, const WNodeHandle& text) {
    return LNKGetTextTypeInsidePath(ModelIn(document), text);
}
WNodeHandle LNKGetTextTypeInsidePath(const CDrawModel* model, const WNodeHandle& text) {
    return PathOfText(model, text, OBJ_PARAGRAPH_TEXT);
}
bool LNKIsTextInsidePathControl(const CDrawModel* model, const WNodeHandle& path) {
    return HasTextOfKind(model, path, OBJ_PARAGRAPH_TEXT);
}

std::vector<WNodeHandle> LNKGetPathTexts(const CDrawModel* model, const WNodeHandle& path) {
    std::vector<WNodeHandle> texts;
    // OBJ_NONE lets both text types through, and answering false keeps the walk going, so the
    // texts come in tree order.
    TextsOfPath(model, path, OBJ_NONE, [&](const WNodeHandle& text) {
        texts.push_back(text);
        return false;
    });
    return texts;
}
