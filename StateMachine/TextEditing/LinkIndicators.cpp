/*
 * Works out and draws the links between chained text frames, and the rubber band used while
 * linking. A chain is walked from its first frame; each pair's link points give two bounding
 * boxes, from which the ends are computed, and each link worth showing becomes a record. The
 * painter repeats this at each paint, while the rubber band keeps registered shapes that are
 * rebuilt on each call. Both live in function-local statics, so there is at most one of each.
 * Document y grows upwards: top is the larger value.
 */
#include "StateMachine/TextEditing/LinkIndicators.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectPath.h"
#include "ResourceLib/Resources.h"
#include "TextEngine/TextFrameGeometry.h"
#include "TextEngine/TextQueries.h"
#include "TransientDraw/ObjectMgr.h"
#include "TransientDraw/Polyline.h"

namespace {

enum class Side { Left, Right, Top, Bottom };

Math::Rect BoxOf(const LinkFramePoints& frame) {
    Math::Rect box;
    for (const Math::Point& p : frame.points) box.Include(p);
    if (box.IsEmpty()) return box;
    // Gives a single point or a straight upright or level outline some extent on both axes: the
    // point (10, 20) becomes a box 10 to 11 across and 20 to 21 up.
    if (box.left == box.right) box.right += 1;
    if (box.top == box.bottom) box.top += 1;
    return box;
}

// The middle of a side of a rectangular frame; the first point holding the
// extreme towards that side of a shaped one.
Math::Point Pick(const LinkFramePoints& frame, const Math::Rect& box, Side side) {
    if (frame.rectangular) {
        const double mx = (box.left + box.right) / 2, my = (box.top + box.bottom) / 2;
        switch (side) {
        case Side::Left: return {box.left, my};
        case Side::Right: return {box.right, my};
        case Side::Top: return {mx, box.top};
        case Side::Bottom: return {mx, box.bottom};
        }
    }
    // front() needs at least one point, which the callers check first. The comparisons are strict,
    // so among equal extremes the earliest point stays.
    Math::Point best = frame.points.front();
    for (const Math::Point& p : frame.points) {
        const bool further = side == Side::Left ? p.x < best.x : side == Side::Right ? p.x > best.x
                           : side == Side::Top  ? p.y > best.y : p.y < best.y;
        if (further) best = p;
    }
    return best;
}

// A departure from a side-middle where the last link arrived moves to a
// third of the side, from its top (left and right sides) or left end.
Math::Point AwayFrom(Math::Point from, const Math::Rect& box, Side side, std::optional<Math::Point> previousTo) {
    // Exact comparison works because both points come from the same arithmetic on the same
    // corners. In a box from 0 to 90 high, a left departure at y 45 that meets the previous
    // arrival moves to 90 - 30 = 60.
    if (!previousTo || previousTo->x != from.x || previousTo->y != from.y) return from;
    if (side == Side::Left || side == Side::Right) return {from.x, box.top - box.Height() / 3};
    return {box.left + box.Width() / 3, from.y};
}

double LinkLength(Math::Point a, Math::Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The shapes shown for the indicators and the rubber band, each with the view it lies on.
struct Shown {
    // Kept by the manager it is registered with, which outlives its view.
    std::shared_ptr<Transient::IObjectMgr> manager;
    std::vector<std::unique_ptr<Transient::TransientPolyline>> shapes;

    // Unregisters before destroying, since the manager was given raw pointers. Dropping the
    // manager lets the next Add take that of another view.
    void Clear() {
        if (manager)
            for (auto& shape : shapes) manager->UnregisterObject(shape.get());
        shapes.clear();
        manager.reset();
    }
    void Add(WQZView& on, std::vector<Math::Point> points, bool closed, const Transient::CPenStyle& pen) {
        if (!manager) manager = on.GetTransientObjectMgr();
        if (!manager) return;
        auto shape = closed ? std::make_unique<Transient::TransientPolygon>(pen)
                            : std::make_unique<Transient::TransientPolyline>(pen);
        std::vector<Transient::LPoint> logical;
        for (const Math::Point& p : points) logical.emplace_back(p.x, p.y);
        shape->SetPoints(std::move(logical));
        shape->Show(true);
        manager->RegisterObject(shape.get());
        shapes.push_back(std::move(shape));
    }
};

// The indicators of one chain, worked out from the drawing at each paint,
// so that a link made, undone or redone shows at once.
class LinkIndicatorPainter : public Transient::WBaseObject {
public:
    LinkIndicatorPainter(WQZView& view, const WNodeHandle& frame)
        : m_view(view), m_frame(frame), m_manager(view.GetTransientObjectMgr()) {
        SetZorder(90);
    }
    // Drawn only while its view is: the manager holds it no longer than that.
    bool Display(Transient::ISurface* surface, int) override;
    const std::shared_ptr<Transient::IObjectMgr>& Manager() const { return m_manager; }
    // Empty once the frame is no longer live, so a paint after its deletion draws no links.
    std::vector<LinkIndicatorRecord> Records() const {
        return CDrawModel::LiveData(m_frame) ? BuildLinkIndicatorRecords(m_view, m_frame) : std::vector<LinkIndicatorRecord>{};
    }

private:
    WQZView& m_view;
    WNodeHandle m_frame;
    std::shared_ptr<Transient::IObjectMgr> m_manager;
};

std::unique_ptr<LinkIndicatorPainter>& Painter() {
    static std::unique_ptr<LinkIndicatorPainter> painter;
    return painter;
}

Shown& RubberBand() {
    static Shown shown;
    return shown;
}

// The arrowhead's size: as many document units as 6 by 3 pixels at the view's zoom.
std::pair<double, double> ArrowSize(WQZView& view) {
    // Taking the difference of two converted points cancels the scroll position, and abs drops the
    // axis directions. At 1000 units a pixel this gives a length of 6000 and a half width of 3000.
    const DocumentPoint a = view.DeviceToDocument(0, 0), b = view.DeviceToDocument(6, 3);
    return {std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The arrowhead keeps the solid pen even when the line is dotted, and sits at `to`, so the order
// of the ends sets the direction.
void AddLink(WQZView& view, Shown& shown, Math::Point from, Math::Point to, bool dotted) {
    const auto [length, half] = ArrowSize(view);
    shown.Add(view, {from, to}, false, dotted ? Transient::GetPrimaryColorDottedPen() : Transient::GetPrimaryColorPen());
    shown.Add(view, ArrowheadAt(from, to, length, half), true, Transient::GetPrimaryColorPen());
}

}  // namespace

std::optional<std::pair<Math::Point, Math::Point>> ComputeLinkEndpoints(const LinkFramePoints& out,
                                                                        const LinkFramePoints& in, bool outVisible,
                                                                        bool inVisible,
                                                                        std::optional<Math::Point> previousTo) {
    if ((outVisible && out.points.empty()) || (inVisible && in.points.empty())) return std::nullopt;
    const Math::Rect o = BoxOf(out), i = BoxOf(in);
    auto depart = [&](Side side) {
        const Math::Point p = Pick(out, o, side);
        return out.rectangular ? AwayFrom(p, o, side, previousTo) : p;
    };
    // A rectangular frame from 0 to 100 both ways gives a stub from (100, 50) to (436400, 50).
    if (outVisible && !inVisible) {
        const Math::Point from = depart(Side::Right);
        return std::pair{from, Math::Point{from.x + kLinkStubLength, from.y}};
    }
    if (inVisible && !outVisible) {
        const Math::Point to = Pick(in, i, Side::Left);
        return std::pair{Math::Point{to.x - kLinkStubLength, to.y}, to};
    }
    if (!outVisible) return std::nullopt;
    // Boxes that merely share an edge line are left to the side-by-side cases below; a real
    // overlap links top to top.
    if (o.Intersects(i) && !(i.left == o.right || i.right == o.left || i.top == o.bottom || i.bottom == o.top)) {
        // A shaped in-frame is met at its own highest point only when the out-frame is
        // rectangular; otherwise the link arrives at the middle of the box's top.
        const Math::Point to = out.rectangular && !in.rectangular ? Pick(in, i, Side::Top)
                                                                  : Pick(LinkFramePoints{in.points, true}, i, Side::Top);
        return std::pair{depart(Side::Top), to};
    }
    // The in-frame lies to the right. It is met from above when wholly lower, from below when
    // wholly higher, else on its left. With rectangular frames, the out box 0 to 100 both ways and
    // the in box 200 to 300 across and -150 to -50 up, the link runs from (100, 50) to (250, -50).
    if (i.left >= o.right) {
        const Side arrive = i.top < o.bottom ? Side::Top : i.bottom > o.top ? Side::Bottom : Side::Left;
        return std::pair{depart(Side::Right), Pick(in, i, arrive)};
    }
    if (i.right > o.left) {
        if (i.top > o.bottom && i.bottom < o.top) return std::nullopt;  // the boxes touch
        if (i.top > o.bottom) return std::pair{depart(Side::Top), Pick(in, i, Side::Bottom)};
        return std::pair{depart(Side::Bottom), Pick(in, i, Side::Top)};
    }
    // The in-frame lies to the left, so the first case is mirrored: a box level with the out-frame
    // is met on its right side.
    const Side arrive = i.top < o.bottom ? Side::Top : i.bottom <= o.top ? Side::Right : Side::Bottom;
    return std::pair{depart(Side::Left), Pick(in, i, arrive)};
}

std::vector<Math::Point> ArrowheadAt(Math::Point from, Math::Point to, double length, double halfWidth) {
    const double d = LinkLength(from, to);
    if (d <= 0) return {};
    const double ux = (to.x - from.x) / d, uy = (to.y - from.y) / d;
    // (ux, uy) is the unit direction, and turning it a quarter gives the offset to each side. From
    // (0, 0) to (100, 0) with length 6 and half width 3, the base is (94, 0) and the points are
    // (100, 0), (94, 3) and (94, -3).
    const Math::Point base{to.x - ux * length, to.y - uy * length};
    return {to, {base.x - uy * halfWidth, base.y + ux * halfWidth}, {base.x + uy * halfWidth, base.y - ux * halfWidth}};
}

LinkFramePoints GetFrameLinkPoints(const WNodeHandle& frame, bool outSide) {
    LinkFramePoints result;
    const NodeData* data = CDrawModel::LiveData(frame);
    if (!data) return result;
    if (data->objectType == OBJ_ARTISTIC_TEXT && data->geometry.text.IsSet() && data->geometry.text.get().pathObject) {
        // Text on a path leaves from the path's end and arrives at its start.
        const CDrawModel* model = CDrawModel::ModelOf(frame);
        const NodeData* path = model->GetData(model->FindObject(data->geometry.text.get().pathObject));
        if (!path) return result;
        const Curves::Path outline = ObjectWorldPath(*path, path->matrix);
        if (outline.subpaths.empty() || outline.subpaths.front().segments.empty()) return result;
        const auto& sub = outSide ? outline.subpaths.back() : outline.subpaths.front();
        result.points.push_back(outSide ? sub.End() : sub.start);
        result.rectangular = false;
        return result;
    }
    if (const std::optional<TextFrameGeometry> geometry = FrameGeometryOf(*data)) {
        const auto corners = geometry->Corners();
        result.points.assign(corners.begin(), corners.end());
        return result;
    }
    // Frames without rectangular geometry fall back to their world outline. One point goes in per
    // segment, so what a curve does between those points isn't considered.
    const Curves::Path outline = ObjectWorldPath(*data, data->matrix);
    for (const auto& sub : outline.subpaths) {
        result.points.push_back(sub.start);
        for (const auto& segment : sub.segments) result.points.push_back(segment.p);
    }
    result.rectangular = false;
    return result;
}

std::vector<LinkIndicatorRecord> BuildLinkIndicatorRecords(WQZView& view, const WNodeHandle& frame) {
    std::vector<LinkIndicatorRecord> records;
    const CDrawModel* model = CDrawModel::ModelOf(frame);
    // Starting at the chain's first frame lets the caller pass whichever frame of the chain it
    // has.
    const WNodeHandle first = TUSRGetFirstTextFrame(frame);
    if (!model || !first || !TUSRGetNextTextFrame(first)) return records;
    const WNodeHandle page = model->GetActivePage();
    std::optional<Math::Point> previousTo;
    for (WNodeHandle current = first, next = TUSRGetNextTextFrame(first); next;
         current = next, next = TUSRGetNextTextFrame(next)) {
        LinkIndicatorRecord record;
        record.fromVisible = model->GetPageOf(current) == page, record.toVisible = model->GetPageOf(next) == page;
        record.fromPage = model->GetPageIndex(model->GetPageOf(current));
        record.toPage = model->GetPageIndex(model->GetPageOf(next));
        if (!record.fromVisible && !record.toVisible) continue;
        const auto ends = ComputeLinkEndpoints(GetFrameLinkPoints(current, true), GetFrameLinkPoints(next, false),
                                               record.fromVisible, record.toVisible, previousTo);
        if (!ends) continue;
        std::tie(record.from, record.to) = *ends;
        // Stored before the length test, so that a link too short to show still moves the next
        // departure off its arrival point.
        previousTo = record.to;
        if (LinkLength(record.from, record.to) <= kLinkShortest) continue;
        record.bounds.Include(record.from), record.bounds.Include(record.to);
        if (record.fromVisible && record.toVisible) {
            const auto [length, half] = ArrowSize(view);
            record.arrow = ArrowheadAt(record.from, record.to, length, half);
            for (const Math::Point& p : record.arrow) record.bounds.Include(p);
        } else {
            const QvoString page = Framework::Resources::GetString(L"c6c26002-5657-4d35-b87b-316256cd3acf");
            // The number is that of the page not shown: toPage when the link leaves, fromPage when
            // it arrives. The 20-character cut applies to the whole label, number included.
            const std::wstring label =
                std::wstring(page.c_str()) + L" " + std::to_wstring(record.fromVisible ? record.toPage : record.fromPage);
            record.label = label.substr(0, 20);
        }
        records.push_back(std::move(record));
    }
    return records;
}

bool LinkIndicatorPainter::Display(Transient::ISurface* surface, int) {
    if (!surface) return false;
    for (const LinkIndicatorRecord& record : Records()) {
        // Set for each record, as the previous round left the solid pen on the surface.
        surface->SetPen(Transient::GetPrimaryColorDottedPen());
        surface->DrawLine({record.from.x, record.from.y}, {record.to.x, record.to.y});
        const auto [length, half] = ArrowSize(m_view);
        std::vector<Transient::LPoint> arrow;
        // Worked out here instead of read from the record, whose arrow is empty for stubs, which
        // get a head too.
        for (const Math::Point& p : ArrowheadAt(record.from, record.to, length, half)) arrow.emplace_back(p.x, p.y);
        surface->SetPen(Transient::GetPrimaryColorPen());
        surface->SetBrush(Transient::CBrushStyle(Transient::GetPrimaryColor()));
        surface->DrawPolygon(arrow);
    }
    return true;
}

void BuildLinkIndicators(WQZView& view, const WNodeHandle& frame) {
    ClearLinkIndicators();
    auto painter = std::make_unique<LinkIndicatorPainter>(view, frame);
    if (!painter->Manager()) return;
    painter->Show(true);
    painter->Manager()->RegisterObject(painter.get());
    Painter() = std::move(painter);
}

void ClearLinkIndicators() {
    // The static is emptied first, and the painter is destroyed only on return, after the manager
    // has let go of its raw pointer.
    std::unique_ptr<LinkIndicatorPainter> painter = std::move(Painter());
    if (!painter) return;
    painter->Manager()->UnregisterObject(painter.get());
}

// Counts a line and an arrowhead for each record, worked out anew on each call: a chain of three
// frames whose two links show gives 4.
size_t LinkIndicatorShapeCount() { return Painter() ? 2 * Painter()->Records().size() : 0; }

std::optional<Math::Point> LinkRubberBandTarget(const WNodeHandle& frame, Math::Point pointer) {
    const LinkFramePoints points = GetFrameLinkPoints(frame, false);
    if (points.points.empty()) return std::nullopt;
    const Math::Rect box = BoxOf(points);
    // Left and right win over top and bottom. For a rectangular frame from 0 to 100 both ways, a
    // pointer at (150, -20) gets the right side's (100, 50), and one inside at (50, 40) gets the
    // top's (50, 100).
    if (pointer.x >= box.right) return Pick(points, box, Side::Right);
    if (pointer.x <= box.left) return Pick(points, box, Side::Left);
    return Pick(points, box, pointer.y < box.bottom ? Side::Bottom : Side::Top);
}

void ShowLinkRubberBand(WQZView& view, const WNodeHandle& frame, Math::Point pointer, bool towardsPointer, bool show) {
    // Clearing comes first, so each early return below leaves no band on the canvas.
    RubberBand().Clear();
    if (!show) return;
    const CDrawModel* model = CDrawModel::ModelOf(frame);
    if (!model || model->GetPageOf(frame) != model->GetActivePage()) return;
    const std::optional<Math::Point> target = LinkRubberBandTarget(frame, pointer);
    if (!target || LinkLength(pointer, *target) <= kLinkShortest) return;
    if (towardsPointer) AddLink(view, RubberBand(), *target, pointer, false);
    else AddLink(view, RubberBand(), pointer, *target, false);
}
