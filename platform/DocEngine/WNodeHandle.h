// A handle to one node of a document's object tree (page, layer, group,
// shape). A value type: copying it copies the handle, not the node.
#pragma once

#include <cstdint>
#include <functional>

#include "Win32/Guid.h"

class WNodeHandle {
public:
    WNodeHandle() = default;
    explicit WNodeHandle(std::uintptr_t id) : m_id(id) {}

    bool IsNull() const noexcept { return m_id == 0; }
    explicit operator bool() const noexcept { return m_id != 0; }
    std::uintptr_t GetId() const noexcept { return m_id; }
    // Where the engine stores the node: a small index, dense across the
    // nodes alive in the process (reused after a node is gone), and the
    // generation that tells a node from an earlier one stored there. Tables
    // of one entry per node may be indexed by it.
    std::uint32_t GetStorageIndex() const noexcept { return static_cast<std::uint32_t>(m_id) - 1; }
    std::uint32_t GetStorageGeneration() const noexcept { return static_cast<std::uint32_t>(m_id >> 32); }

    // The kind of path of an object (its object type); 0 for structural
    // nodes and nodes that are not alive.
    int GetPathType() const;

    // Questions to the node's document (answers for a node that is not
    // alive: false, 0, null).
    bool IsAlive() const;
    int GetTreeType() const;
    int GetTreeNodeType() const { return GetTreeType(); }
    // OBJ_NONE (-1) for structural nodes and nodes that are not alive.
    int GetObjectType() const;
    // The layer under this one on its page.
    WNodeHandle GetLayerBelow() const;
    // A layer whose objects may be selected: neither hidden nor locked.
    bool IsLayerSelectable() const;
    // The identifier of the component that made the object (its property
    // "CoreComponentID"); null when none.
    GUID GetCoreComponentID() const;

    // The tree's links: the parent (the node above), the bottom child (the
    // node below), the sibling after this one.
    WNodeHandle GetAbove() const;
    WNodeHandle GetBelow() const;
    WNodeHandle GetNext() const;
    bool GetNodeSelected() const;
    // Kinds: a page, a structural node (document, page, layer), a normal
    // object (a shape, group, link group or symbol instance).
    bool IsPage() const;
    bool IsStructuralObject() const;
    bool IsNormalObject() const;
    // The master page and its layers.
    bool GetIsMaster() const;
    bool IsMasterLayer() const;
    bool GetLocked() const;
    bool GetVisible() const;
    // A part of an effect that only its control changes.
    bool IsInternallyLocked() const;
    bool GetIsCloned() const;
    // Layers of a kind of their own: the grid's, the guidelines', the desktop's.
    bool IsLayerGrid() const;
    bool IsLayerGuides() const;
    bool IsLayerSpecial() const;
    // Master layers: the pages they show on (MasterLayerPages); 0 for any
    // other node. Layers: whether views draw their objects in the layer's
    // colour.
    int GetMasterLayerVisibilityType() const;
    bool GetLayerHasColorOverride() const;
    // The object manager's view state of the node (not part of the drawing:
    // never undone, the document stays unmodified): whether its row is
    // expanded, and whether that was ever decided.
    bool GetIsExpandedInObjectManager() const;
    void SetIsExpandedInObjectManager(bool expanded) const;
    bool GetIsExpandedOnceInObjectManager() const;
    void SetIsExpandedOnceInObjectManager(bool once) const;
    // The object's box as drawn, in document units: false when it has none.
    bool GetObjectBBox(double& left, double& bottom, double& right, double& top) const;

    friend bool operator==(const WNodeHandle&, const WNodeHandle&) = default;
    friend auto operator<=>(const WNodeHandle&, const WNodeHandle&) = default;

private:
    std::uintptr_t m_id = 0;
};

template <>
struct std::hash<WNodeHandle> {
    std::size_t operator()(const WNodeHandle& h) const noexcept { return std::hash<std::uintptr_t>()(h.GetId()); }
};
