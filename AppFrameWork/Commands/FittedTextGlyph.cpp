/*
 * Draws the small square at the start of a text fitted to a path and works out where that start
 * lies. FittedTextStart gives a document position, which the text commands store in the glyph;
 * Display turns it into device pixels when it draws, so the square keeps its size at any zoom.
 */
#include "AppFrameWork/Commands/FittedTextGlyph.h"

#include <cmath>

#include "Curves/Flatten.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/ObjectPath.h"

namespace {

constexpr double kFlatness = 1;  // document units

}  // namespace

bool FittedTextGlyph::Display(Transient::ISurface* surface, int) {
    if (!surface) return false;
    const POINT at = surface->LogicalToDevice(GetPosition());
    surface->SetPen(Transient::DefaultSurfaceStyle::kQZBlackPen);
    surface->SetBrush(m_shape == kHot ? Transient::DefaultSurfaceStyle::kQZBlackBrush
                                      : Transient::DefaultSurfaceStyle::kQZWhiteBrush);
    // The added 1 makes up for a RECT's right and bottom edges lying outside it: a centre at 100
    // gives 96 to 105, which covers 96 to 104.
    surface->DrawDeviceRectangle(RECT{at.x - kHalfSize, at.y - kHalfSize, at.x + kHalfSize + 1, at.y + kHalfSize + 1});
    return true;
}

void FittedTextGlyph::SetShape(Shape shape) {
    if (shape == m_shape) return;
    m_shape = shape;
    SetForceDirty(true);
}

std::optional<Transient::LPoint> FittedTextStart(const CDrawModel& model, const WNodeHandle& text,
                                                 const WNodeHandle& path) {
    const NodeData* textData = model.GetData(text);
    const NodeData* pathData = model.GetData(path);
    if (!textData || !pathData || !textData->geometry.text.IsSet()) return std::nullopt;
    const std::vector<Curves::Polyline> lines =
        Curves::Flatten(ObjectWorldPath(*pathData, WorldMatrixOf(model, path)), kFlatness);
    if (lines.empty() || lines.front().points.empty()) return std::nullopt;
    const std::vector<Math::Point>& points = lines.front().points;
    double left = std::max(0.0, textData->geometry.text->pathOffset);
    for (size_t i = 1; i < points.size(); ++i) {
        const double dx = points[i].x - points[i - 1].x, dy = points[i].y - points[i - 1].y;
        const double length = std::hypot(dx, dy);
        // Repeated points give length 0 and are passed over, since t would divide by it. With
        // points (0,0), (3,4), (3,14) and offset 7, the first segment uses up 5; the remaining 2
        // of 10 give t = 0.2 and (3,6).
        if (length > 0 && left <= length) {
            const double t = left / length;
            return Transient::LPoint(points[i - 1].x + t * dx, points[i - 1].y + t * dy);
        }
        left -= length;
    }
    return Transient::LPoint(points.back().x, points.back().y);
}
