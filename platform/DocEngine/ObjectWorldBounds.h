// Where an object lies in document coordinates, as the engine's spatial
// index sees it: the one place the index asks for an object's bounds.
#pragma once

#include <optional>

#include "DocEngine/WNodeHandle.h"

class CDrawModel;

// An axis-aligned box in document coordinates (y grows upwards); the edges
// belong to it.
struct DrawBox {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;

    static DrawBox Around(double x, double y, double radius) { return {x - radius, y - radius, x + radius, y + radius}; }
    bool Meets(const DrawBox& other) const noexcept {
        return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
    }
    friend bool operator==(const DrawBox&, const DrawBox&) = default;
};

// The box of an object with geometry of its own as it is drawn, its outline
// included, under every matrix from the object up to the root (a guideline:
// the point it passes through); empty for groups, structural nodes and nodes
// that are not alive in `model`.
std::optional<DrawBox> ObjectWorldBounds(const CDrawModel& model, const WNodeHandle& node);

// The smallest box holding both.
DrawBox UnionOf(const DrawBox& a, const DrawBox& b);
// The box of the node and of everything under it (a group's, a layer's or
// the whole drawing's); none when nothing there has a box.
std::optional<DrawBox> SubtreeWorldBounds(const CDrawModel& model, const WNodeHandle& top);
