/*
 * Walks a document's tree once and records, by object id, the reverse of the links the nodes
 * store: from control to link group, from master to clones and from path to texts. A lookup turns
 * a handle into its id and searches a map; id 0, which also stands for a handle without data,
 * finds nothing. The index is a snapshot with a reference to the model, so it has to be rebuilt
 * when the tree changes and must not outlive the model.
 */
#include "AppFunctionalCore/SelectionInfo/SelectionLinkIndex.h"

#include "DocEngine/DrawModel.h"

namespace {
std::uint32_t IdOf(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    return data ? data->objectId : 0;
}
}  // namespace

SelectionLinkIndex::SelectionLinkIndex(const CDrawModel& model) : m_model(model) {
    const WNodeHandle root = model.GetRoot();
    for (WNodeHandle node = model.GetFirstChild(root); node; node = model.GetNextInTree(node, root)) {
        const NodeData* data = model.GetData(node);
        if (!data) continue;
        // emplace keeps an existing entry, so an object named by two link groups belongs to the
        // one the walk meets first.
        if (data->treeType == TREE_LINK_GROUP)
            for (std::uint32_t control : data->geometry.link->controls) m_groupOfControl.emplace(control, node);
        if (data->geometry.cloneOf != 0) m_clones[data->geometry.cloneOf].push_back(node);
        if (IsTextObjectType(data->objectType) && data->geometry.text->pathObject != 0)
            m_textsOnPath[data->geometry.text->pathObject].push_back(node);
    }
}

WNodeHandle SelectionLinkIndex::LinkGroupOfControl(const WNodeHandle& node) const {
    const std::uint32_t id = IdOf(m_model, node);
    if (id == 0) return WNodeHandle();
    auto found = m_groupOfControl.find(id);
    return found == m_groupOfControl.end() ? WNodeHandle() : found->second;
}

namespace {
const std::vector<WNodeHandle>& Find(const CDrawModel& model, const WNodeHandle& node,
                                     const std::unordered_map<std::uint32_t, std::vector<WNodeHandle>>& map) {
    // Lets the lookups return a reference even when nothing is found.
    static const std::vector<WNodeHandle> kNone;
    const std::uint32_t id = IdOf(model, node);
    auto found = id ? map.find(id) : map.end();
    return found == map.end() ? kNone : found->second;
}
}  // namespace

const std::vector<WNodeHandle>& SelectionLinkIndex::CloneDependents(const WNodeHandle& node) const {
    return Find(m_model, node, m_clones);
}

// Reads the text's own link to its path, so it needs the model but no index.
WNodeHandle SelectionLinkIndex::PathOfText(const CDrawModel& model, const WNodeHandle& text) {
    const NodeData* data = model.GetData(text);
    if (!data || !IsTextObjectType(data->objectType) || data->geometry.text->pathObject == 0) return WNodeHandle();
    return model.FindObject(data->geometry.text->pathObject);
}

const std::vector<WNodeHandle>& SelectionLinkIndex::TextsOnPath(const WNodeHandle& node) const {
    return Find(m_model, node, m_textsOnPath);
}
