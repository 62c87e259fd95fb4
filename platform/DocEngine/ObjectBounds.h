// Where an object lies and what a point hits on it, in document
// coordinates, from the same paths the renderer draws.
#pragma once

#include <optional>

#include "Curves/HitTest.h"
#include "DocEngine/DrawModel.h"
#include "Math/Rect.h"

// The node's own matrix followed by every matrix above it.
MATRIX WorldMatrixOf(const CDrawModel& model, const WNodeHandle& node);

// The exact box of the object as drawn (a group: of its members), without
// or with its outline's width; empty for nodes that draw nothing.
std::optional<Math::Rect> ObjectDrawnBounds(const CDrawModel& model, const WNodeHandle& node, bool withOutline = false);

// What `p` hits on the object: its outline (within half its width plus
// `tolerance`), its inside (filled shapes, text frames, bitmaps; with
// `treatAllAsFilled`, unfilled shapes too, their open subpaths closed by a
// chord), or nothing. A group is hit where one of its visible members is.
Curves::HitKind ObjectHitTest(const CDrawModel& model, const WNodeHandle& node, Math::Point p, double tolerance,
                              bool treatAllAsFilled = false);

// The topmost object whose outline or inside `p` hits (within `tolerance`;
// `treatAllAsFilled` as for ObjectHitTest); null when none.
WNodeHandle TopmostObjectAt(const CDrawModel& model, Math::Point p, double tolerance, bool treatAllAsFilled = false);
