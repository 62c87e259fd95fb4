/*
 * Copies subtrees in two passes. The first creates the nodes, parents before children, and notes
 * which new identifier stands for which old one. The second rewrites the references stored in the
 * copies. The passes must stay apart, because a reference may point to an object that is copied
 * later than the one holding it.
 */
#include "DocEngine/ObjectCopy.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace {

using IdMap = std::unordered_map<std::uint32_t, std::uint32_t>;

// Serves one copy operation: Copy may run for several top nodes, and Relink follows once, so that
// all of them share one identifier map.
class Copier {
public:
    Copier(const CDrawModel& from, CDrawModel& to) : m_from(from), m_to(to) {}

    // Recursive and depth first. A null result from any level ends the whole copy; nodes created
    // before that remain in the target, as nothing here removes them.
    WNodeHandle Copy(const WNodeHandle& node, const WNodeHandle& parent, const MATRIX& shift) {
        const NodeData* data = m_from.GetData(node);
        if (!data) return {};
        NodeData copy = *data;
        copy.matrix = copy.matrix.Then(shift);
        const WNodeHandle made = m_to.CreateNode(parent, copy);
        if (made.IsNull()) return {};
        m_made.push_back(made);
        // The new identifier is read back from the target because the model assigns it during
        // creation. Objects with identifier 0 cannot be referred to and are not mapped.
        if (data->objectId) m_ids[data->objectId] = m_to.GetData(made)->objectId;
        for (WNodeHandle child = m_from.GetFirstChild(node); child; child = m_from.GetNext(child))
            if (Copy(child, made, MATRIX()).IsNull()) return {};
        return made;
    }

    // Points the copies' references at the copies, once all are made.
    void Relink() {
        for (const WNodeHandle& node : m_made) {
            NodeData data = *m_to.GetData(node);
            // Nodes whose references all stay the same are not written back.
            if (!Remap(data)) continue;
            m_to.SetData(node, data);
        }
    }

private:
    // If 5 was copied as 12, a reference to 5 becomes 12. A reference to an uncopied 99 stays 99
    // when source and target are the same model and hold that object; otherwise it becomes 0,
    // meaning no reference.
    std::uint32_t Target(std::uint32_t id) const {
        if (id == 0) return 0;
        if (auto found = m_ids.find(id); found != m_ids.end()) return found->second;
        return &m_from == &m_to && ExistingIds().contains(id) ? id : 0;
    }
    // The identifiers the document held before the copies, gathered once.
    const std::unordered_set<std::uint32_t>& ExistingIds() const {
        // Built at the first lookup that needs it, so copying into another model, or a set whose
        // references are all mapped, never walks the tree for this.
        if (!m_existing) {
            m_existing.emplace();
            const WNodeHandle root = m_to.GetRoot();
            for (WNodeHandle n = m_to.GetNextInTree(root, root); n; n = m_to.GetNextInTree(n, root))
                if (const std::uint32_t id = m_to.GetData(n)->objectId) m_existing->insert(id);
        }
        return *m_existing;
    }
    // True when something changed.
    bool Remap(NodeData& data) const {
        bool changed = false;
        auto remap = [&](std::uint32_t& id) {
            const std::uint32_t target = Target(id);
            changed |= target != id;
            id = target;
        };
        remap(data.geometry.cloneOf);
        remap(data.geometry.symbol);
        if (data.geometry.text.IsSet()) {
            TextContent text = data.geometry.text.get();
            remap(text.nextFrame), remap(text.previousFrame), remap(text.pathObject);
            // The shared content is replaced only when a reference really differs.
            if (!(text == data.geometry.text.get())) data.geometry.text = std::move(text);
        }
        if (data.geometry.link.IsSet()) {
            LinkRecord link = data.geometry.link.get();
            for (auto* list : {&link.controls, &link.dependents}) {
                std::vector<std::uint32_t> kept;
                for (std::uint32_t id : *list) {
                    std::uint32_t target = id;
                    remap(target);
                    // Dropped references are removed instead of kept as zeros: with 5 copied as 12
                    // and 99 gone, the list {5, 99} becomes {12}.
                    if (target) kept.push_back(target);
                }
                // Catches a list that held a 0 already: remapping 0 reports no change, yet the
                // entry is dropped.
                changed |= kept.size() != list->size();
                *list = std::move(kept);
            }
            if (!(link == data.geometry.link.get())) data.geometry.link = std::move(link);
        }
        return changed;
    }

    const CDrawModel& m_from;
    CDrawModel& m_to;
    IdMap m_ids;
    std::vector<WNodeHandle> m_made;
    mutable std::optional<std::unordered_set<std::uint32_t>> m_existing;
};

}  // namespace

// All the top nodes go through one Copier, so references between them are carried over too. An
// empty result also comes from an empty input, so callers that must detect failure have to know
// whether they passed any nodes.
std::vector<WNodeHandle> CopyObjects(const CDrawModel& from, const std::vector<WNodeHandle>& nodes, CDrawModel& to,
                                     const WNodeHandle& parent, const MATRIX& shift) {
    Copier copier(from, to);
    std::vector<WNodeHandle> copies;
    for (const WNodeHandle& node : nodes) {
        const WNodeHandle made = copier.Copy(node, parent, shift);
        if (made.IsNull()) return {};
        copies.push_back(made);
    }
    copier.Relink();
    return copies;
}
