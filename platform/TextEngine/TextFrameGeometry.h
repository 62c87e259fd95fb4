// Where a paragraph frame and its columns lie: the frame's own space (x to
// the right and y down from its top-left corner, as text flows) mapped into
// the document, the column edges and gutters a pointer can take hold of,
// and the points its flow leaves and arrives at.
#pragma once

#include <array>
#include <optional>

#include "DocEngine/DrawTypes.h"
#include "Math/Rect.h"

// Frame handle numbers (1 to 8 round the frame from its bottom-left corner
// along the bottom edge first, 9 the centre): the flow handles are 2, the
// middle of the bottom edge, which makes the linked frame the one after,
// and 6, the middle of the top edge, which makes it the one before.
inline constexpr int kFlowHandleNext = 2;
inline constexpr int kFlowHandlePrevious = 6;

// What a pointer holds of a frame's edges: the top (0), bottom (1), left
// (2) or right (3) edge, the start (4) or end (5) of the gutter after `column`.
enum ColumnEdgePart : int {
    kColumnEdgeNone = -1,
    kColumnEdgeTop = 0,
    kColumnEdgeBottom = 1,
    kColumnEdgeLeft = 2,
    kColumnEdgeRight = 3,
    kColumnEdgeGutterStart = 4,
    kColumnEdgeGutterEnd = 5,
};

struct ColumnEdgeHit {
    int part = kColumnEdgeNone;
    int column = 0;
};

// Whether the segment p–q meets the rectangle (its edges count).
bool SegmentTouchesRect(Math::Point p, Math::Point q, const Math::Rect& rect);

struct TextFrameGeometry {
    MATRIX toDocument;  // frame space to the document
    double width = 0, height = 0;
    int columns = 1;
    double gutter = 0, columnWidth = 0;

    Math::Point ToDocument(double fx, double fy) const { return {toDocument.ApplyX(fx, fy), toDocument.ApplyY(fx, fy)}; }
    // The corners top-left, top-right, bottom-right, bottom-left in the document.
    std::array<Math::Point, 4> Corners() const;
    // Whether the document point lies in the frame grown by `tolerance` on every side.
    bool ContainsDocumentPoint(double x, double y, double tolerance) const;
    // The edge or gutter the pick rectangle (document units) touches: the
    // left, top and bottom edges first, then column by column the end of
    // the column (the right edge after the last) and of the gutter after it.
    ColumnEdgeHit HitColumnEdges(const Math::Rect& pick) const;
};

// The frame of a paragraph text with its columns as the layout lays them;
// empty for anything else or a frame without a size.
std::optional<TextFrameGeometry> FrameGeometryOf(const NodeData& data);
