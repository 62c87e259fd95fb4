/*
 * Tells whether a node belongs to the drag by climbing from it through its parents.
 */
#include "snapping/ObjectsInDrag.h"

#include "DocEngine/DrawModel.h"

bool ObjectsInDrag::Holds(const CDrawModel& model, const WNodeHandle& node) const {
    if (m_objects.empty()) return false;
    for (WNodeHandle at = node; at; at = model.GetParent(at))
        if (m_objects.count(at)) return true;
    return false;
}
