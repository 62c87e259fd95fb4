// The objects a drag under way carries across the drawing. Snapping leaves
// them, and everything inside them, out of its search: a moved object must
// not snap or align to the place it started from.
#pragma once

#include <unordered_set>
#include <vector>

#include "DocEngine/WNodeHandle.h"

class CDrawModel;

class ObjectsInDrag {
public:
    ObjectsInDrag() = default;
    explicit ObjectsInDrag(const std::vector<WNodeHandle>& objects) : m_objects(objects.begin(), objects.end()) {}

    bool Empty() const noexcept { return m_objects.empty(); }
    // Whether the node is one of them or lies inside one.
    bool Holds(const CDrawModel& model, const WNodeHandle& node) const;

private:
    std::unordered_set<WNodeHandle> m_objects;
};
