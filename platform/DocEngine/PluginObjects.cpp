/*
 * Keeps one registry of the interfaces plug-in components offer and answers questions about nodes
 * from it. A node leads to its owner component, then to its core component, and the newest
 * matching entry replies. A PluginRegistration holds the id of its entry and removes it when it
 * ends, so the registry follows the lifetime of those objects. The registry is locked for each
 * access, but the interfaces themselves are called outside the lock.
 */
#include "DocEngine/PluginObjects.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <variant>
#include <vector>

#include "DocEngine/DrawModel.h"

namespace {

using AnyInterface = std::variant<std::shared_ptr<IPluginGroupObject>, std::shared_ptr<IPluginMoveGuard>>;

// Both kinds of interface share one list; the alternative held in `face` tells which kind an entry
// is.
struct Entry {
    unsigned long long id;
    GUID component;
    AnyInterface face;
};

// Few components register; the newest registration of a pair wins.
struct Registry {
    std::mutex lock;
    std::vector<Entry> entries;
    // Starts at 1 because a PluginRegistration uses 0 for "holds nothing".
    unsigned long long nextId = 1;

    static Registry& Get() {
        static Registry registry;
        return registry;
    }
    unsigned long long Add(const GUID& component, AnyInterface face) {
        std::lock_guard guard(lock);
        entries.push_back({nextId, component, std::move(face)});
        return nextId++;
    }
    void Remove(unsigned long long id) {
        std::lock_guard guard(lock);
        // Goes by id and not by component, so an older registration for the same component answers
        // again once a newer one ends.
        std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
    }
    // Searches from the newest entry back and passes over entries of the other interface. The
    // returned pointer shares ownership, so the object outlives a removal that happens while the
    // caller uses it.
    template <class Interface>
    std::shared_ptr<const Interface> Find(const GUID& component) {
        // GetOwnerComponentID gives a null GUID when there is no owner, and that must match
        // nothing.
        if (component == GUID{}) return nullptr;
        std::lock_guard guard(lock);
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->component == component)
                if (const auto* face = std::get_if<std::shared_ptr<Interface>>(&it->face)) return *face;
        return nullptr;
    }
};

template <class Interface>
std::shared_ptr<const Interface> FindFor(const WNodeHandle& node) {
    if (!CDrawModel::LiveData(node)) return nullptr;
    Registry& registry = Registry::Get();
    if (auto owner = registry.Find<Interface>(GetOwnerComponentID(node))) return owner;
    return registry.Find<Interface>(node.GetCoreComponentID());
}

}  // namespace

// The source is left with 0, so only one of the two objects removes the entry.
PluginRegistration::PluginRegistration(PluginRegistration&& other) noexcept : m_id(std::exchange(other.m_id, 0)) {}

PluginRegistration& PluginRegistration::operator=(PluginRegistration&& other) noexcept {
    if (this != &other) {
        // The entry held so far ends before the new one is taken over; the self test keeps an
        // object from removing its own entry.
        if (m_id) Registry::Get().Remove(m_id);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

PluginRegistration::~PluginRegistration() {
    if (m_id) Registry::Get().Remove(m_id);
}

PluginRegistration RegisterPluginInterface(const GUID& component, std::shared_ptr<IPluginGroupObject> group) {
    // The empty registration returned here removes nothing when it is destroyed.
    if (!group || component == GUID{}) return {};
    return PluginRegistration(Registry::Get().Add(component, std::move(group)));
}

PluginRegistration RegisterPluginInterface(const GUID& component, std::shared_ptr<IPluginMoveGuard> guard) {
    if (!guard || component == GUID{}) return {};
    return PluginRegistration(Registry::Get().Add(component, std::move(guard)));
}

GUID GetOwnerComponentID(const WNodeHandle& node) {
    const NodeData* data = CDrawModel::LiveData(node);
    if (!data || data->properties->empty()) return GUID{};
    const auto found = data->properties->find(kOwnerComponentProperty);
    if (found == data->properties->end()) return GUID{};
    // Text that does not parse as a GUID counts as no owner.
    return GuidFromString(found->second.view()).value_or(GUID{});
}

std::shared_ptr<const IPluginGroupObject> GetPluginGroupObject(const WNodeHandle& node) {
    return FindFor<IPluginGroupObject>(node);
}

std::shared_ptr<const IPluginMoveGuard> GetPluginMoveGuard(const WNodeHandle& node) {
    return FindFor<IPluginMoveGuard>(node);
}

bool PluginGroupAdmitsNewMembers(const WNodeHandle& group) {
    const auto face = GetPluginGroupObject(group);
    // A face is found only for a live node, so ModelOf is asked only about nodes that passed that
    // test.
    return !face || face->AdmitsNewMembers(*CDrawModel::ModelOf(group), group);
}

bool PluginGroupExposesMembers(const WNodeHandle& group) {
    const auto face = GetPluginGroupObject(group);
    return !face || face->ExposesMembers(*CDrawModel::ModelOf(group), group);
}

bool PluginGroupShowsContents(const WNodeHandle& group) {
    const auto face = GetPluginGroupObject(group);
    return !face || face->ShowsContents(*CDrawModel::ModelOf(group), group);
}

bool PluginObjectRefusesMove(const WNodeHandle& node) {
    const auto face = GetPluginMoveGuard(node);
    // The default is the reverse of the group questions: without a guard the answer is false and
    // the move is allowed.
    return face && face->RefusesMove(*CDrawModel::ModelOf(node), node);
}
