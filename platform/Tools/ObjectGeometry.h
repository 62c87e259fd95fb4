// Where the drawing's objects lie in document coordinates: bounding boxes,
// hit tests and the objects a marquee encloses, as the pick tool needs them.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "Curves/HitTest.h"
#include "DocEngine/DrawModel.h"
#include "ToolBase/IDrawViewComponent.h"

// A rectangle in document space: y grows upwards, so top >= bottom.
struct DocumentRect {
    double left = 0, top = 0, right = 0, bottom = 0;

    // The rectangle spanned by two corners in any order.
    static DocumentRect FromCorners(DocumentPoint a, DocumentPoint b);
    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
    bool Contains(DocumentPoint p) const { return p.x >= left && p.x <= right && p.y <= top && p.y >= bottom; }
    bool Encloses(const DocumentRect& r) const {
        return r.left >= left && r.right <= right && r.top <= top && r.bottom >= bottom;
    }
    DocumentRect Grown(double by) const { return {left - by, top + by, right + by, bottom - by}; }
    DocumentRect Union(const DocumentRect& r) const {
        return {std::min(left, r.left), std::max(top, r.top), std::max(right, r.right), std::min(bottom, r.bottom)};
    }
};

// The object's exact box as drawn, under its own and every enclosing
// matrix; a group's covers its members. Empty for nodes without geometry.
// With `withOutline`, the outline's width is inside.
std::optional<DocumentRect> ObjectBounds(const CDrawModel& model, const WNodeHandle& node, bool withOutline = false);
// The box covering the objects; empty when none has one.
std::optional<DocumentRect> ObjectsBounds(const CDrawModel& model, const std::vector<WNodeHandle>& nodes,
                                          bool withOutline = false);

// What `p` hits on the object within `tolerance` document units: its
// outline, its inside (filled shapes, text, bitmaps) or nothing.
using ObjectHitKind = Curves::HitKind;
ObjectHitKind HitTestObject(const CDrawModel& model, const WNodeHandle& node, DocumentPoint p, double tolerance,
                            bool treatAllAsFilled = false);
// The pick tool's test: the inside of an unfilled shape picks it too.
bool HitsObject(const CDrawModel& model, const WNodeHandle& node, DocumentPoint p, double tolerance);

// The pickable objects of the active page (the top level of its visible,
// unlocked layers), bottom to top.
std::vector<WNodeHandle> PickableObjects(const CDrawModel& model);

// The selected objects that no lock keeps from changing, in selection order.
std::vector<WNodeHandle> UnlockedSelection(const CDrawModel& model);

// The topmost pickable object under `p`; null when none.
WNodeHandle TopmostObjectAt(const CDrawModel& model, DocumentPoint p, double tolerance);

// The pickable objects lying wholly inside `area`, bottom to top.
std::vector<WNodeHandle> ObjectsEnclosedBy(const CDrawModel& model, const DocumentRect& area);
