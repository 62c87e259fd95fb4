/*
 * Builds the readouts of the drawing and shaping tools from the records those tools fill in.
 * Lengths are measured by flattening curves to polylines and adding up the sides, then scaled by
 * the drawing scale and formatted in the document's unit. Points go through the document's user
 * matrix instead, which brings in the scale and the ruler origin. Counts, kerning and rounding
 * need no document; they pick a format by kind and fill it in. The line readout also depends on
 * the shared tool geometry, whose first point must be set beforehand.
 */
#include "AppFunctionalCore/StatusBar/ShapeStatusTexts.h"

#include <cmath>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/StatusBar/NodeEditText.h"
#include "AppFunctionalCore/StatusBar/StatusFormat.h"
#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "CommonUtil/Units.h"
#include "Curves/Flatten.h"
#include "DocEngine/ObjectPath.h"

namespace {

// Internal units a flattened curve may stray from the curve: lengths come
// out far more exactly than a status text shows them.
constexpr double kLengthTolerance = 1.0;

// Adds up the sides; a closed polyline also gets the side from its last point back to its first.
// The points (0,0), (3,0), (3,4) measure 7 when open and 12 when closed. No points or a single one
// give 0.
double PolylineLength(const std::vector<Math::Point>& points, bool closed) {
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    if (closed && points.size() > 1)
        length += std::hypot(points.front().x - points.back().x, points.front().y - points.back().y);
    return length;
}

Math::Point Of(const DocumentPoint& p) { return {p.x, p.y}; }

// Takes document coordinates, unscaled: the user matrix already holds the drawing scale, so a
// caller that scaled them first would have the scale applied twice.
QvoString UserPoints(const WQZDoc& document, double x1, double y1, double x2, double y2) {
    const MATRIX user = GetDocumentUserMatrix(&document);
    const QvoString separator = GetListSeparator();
    // Loaded on the first call and kept from then on, unlike the separator, which is asked for
    // each time.
    static const QvoString format =
        StatusResource(L"28843951-d615-4112-9d9b-e04c626f0e75", L"From: (%s%s %s) To: (%s%s %s)");
    return ComposeStatusText(format, {FormatHorizontalValue(&document, user.ApplyX(x1, y1)), separator,
                                      FormatVerticalValue(&document, user.ApplyY(x1, y1)),
                                      FormatHorizontalValue(&document, user.ApplyX(x2, y2)), separator,
                                      FormatVerticalValue(&document, user.ApplyY(x2, y2))});
}

// The count texts of kinds 30 and 32: by how many of m there are (n below
// 2: one argument), for polygons by their sub-kind.
struct CountTexts {
    const wchar_t *one, *oneFallback, *several, *severalFallback;
};

// The tables are static, so the returned reference stays valid after the call.
const CountTexts& CountTextsOf(const WDSMShapeCountInfo& count) {
    static const CountTexts kNodes{L"2af0e3a9-a386-4469-8af0-c584d11b624a", L"Node %d",
                                   L"8a593416-4ffb-4d05-a5d4-eb3a695e1ede", L"Node %d of %d"};
    static const CountTexts kPolygon[] = {
        {L"8157d307-58a2-4267-b82b-2c9d2e54c786", L"Polygon: %d Sides", L"2efb2910-d9f2-4192-af9b-4bec918e2c63",
         L"Polygon: %d Sides, %d Selected"},
        {L"31a61d8b-6b9c-4c68-a90f-f9306469f131", L"Star: %d Points", L"cf5af3b7-90a6-475d-b0fe-459de6fbeecf",
         L"Star: %d Points, %d Selected"},
        {L"5ee04f4e-3d18-4adb-9214-5e6dd44e3027", L"Complex Star: %d Points", L"f6872556-5ed4-4006-a152-f1bc2a66adee",
         L"Complex Star: %d Points, %d Selected"},
    };
    static const CountTexts kShapes{L"728d17b7-3800-41e8-bb7d-8f173c00176a", L"%d Points",
                                    L"198897fe-8f48-4475-8b6c-461575551a00", L"%d Points, %d Selected"};
    // Nodes are decided by the kind alone, before the object kind is looked at.
    if (count.kind == 32) return kNodes;
    if (count.objectKind != 20) return kShapes;
    // Sub-kinds other than 0 and 1 share the last row, which also keeps the index inside the
    // table.
    return kPolygon[count.subKind == 0 ? 0 : count.subKind == 1 ? 1 : 2];
}

}  // namespace

double BezierSegmentLength(Math::Point p0, Math::Point p1, Math::Point p2, Math::Point p3) {
    // The list starts with p0 so that the first side is measured from the start of the segment.
    std::vector<Math::Point> points{p0};
    Curves::FlattenCubic(Curves::Cubic{p0, p1, p2, p3}, kLengthTolerance, points);
    return PolylineLength(points, false);
}

// Each subpath is measured by itself, so the gaps between subpaths add nothing.
double CurveLength(const CurvePath& curve) {
    double length = 0;
    for (const Curves::Polyline& polyline : Curves::Flatten(PathFromNodes(curve), kLengthTolerance))
        length += PolylineLength(polyline.points, polyline.closed);
    return length;
}

QvoString FormatCurveSegmentText(const WQZDoc& document, const WDSMCurveSegmentInfo& segment) {
    const double scale = document.GetDocPrefs().GetDrawingScale();
    // Four points are read: p[0] and p[3] are the ends, p[1] and p[2] the control points between
    // them.
    const DocumentPoint* p = segment.segment;
    const QvoString ends = segment.endPoints ? UserPoints(document, p[0].x, p[0].y, p[3].x, p[3].y) : QvoString();
    const double segmentLength = BezierSegmentLength(Of(p[0]), Of(p[1]), Of(p[2]), Of(p[3])) * scale;
    // The segment is added on top of the stored curve and is already scaled, so only the curve is
    // multiplied here. At scale 2, a curve of 100 and a segment of 20 read as 240 and 40.
    const double curveLength = CurveLength(segment.curve) * scale + segmentLength;
    const QvoString unit = StatusUnitName(&document);
    // A length has no axis of its own; both lengths are formatted with the horizontal resolution.
    const QvoString first = FormatHorizontalValue(&document, segmentLength);
    const QvoString second = FormatHorizontalValue(&document, curveLength);
    if (!segment.withAngle) {
        static const QvoString format =
            StatusResource(L"57a8716e-729b-431d-b24d-8430a990a68a", L"Segment: %s %s Curve: %s %s");
        return ends + ComposeStatusText(format, {first, unit, second, unit});
    }
    static const QvoString format =
        StatusResource(L"b7bd6232-9c78-4862-bbd5-ea1b1f8d301d", L"Segment: %s %s Curve: %s %s Angle: %s");
    // The direction of the straight line between the ends, not of the curve at either end. atan2
    // answers -180 to 180, and negative angles are moved up a turn: an end to the left and below
    // by equal amounts gives -135, shown as 225.
    double angle = std::atan2(p[3].y - p[0].y, p[3].x - p[0].x) * 180.0 / M_PI;
    if (angle < 0) angle += 360;
    return ends + ComposeStatusText(format, {first, unit, second, unit, FormatAngleValue(angle)});
}

QvoString FormatShapeCountText(const WDSMShapeCountInfo& count) {
    if (count.kind == 31) return FormatNodeTypeText(count.nodeType);
    if (count.kind != 30 && count.kind != 32) return QvoString();
    const CountTexts& texts = CountTextsOf(count);
    const QvoString m = QvoString::Format(L"%lld", static_cast<long long>(count.m));
    // Below 2 the count n is left out: with the fallback texts, a polygon of sub-kind 0 with m = 5
    // reads "Polygon: 5 Sides", and with n = 3 "Polygon: 5 Sides, 3 Selected".
    if (count.n < 2) return ComposeStatusText(StatusResource(texts.one, texts.oneFallback), {m});
    return ComposeStatusText(StatusResource(texts.several, texts.severalFallback),
                             {m, QvoString::Format(L"%d", count.n)});
}

QvoString FormatRoundnessText(bool roundingOff) {
    static const QvoString format = StatusResource(L"3ee511f8-4265-4285-9640-c94a30d4ef97", L"Corner Rounding%s");
    // The note brings its own leading "; ", so an empty argument leaves the plain title with no
    // stray punctuation.
    static const QvoString rounded = StatusResource(L"8874c769-87ac-4e84-89e2-a50fda387ef9", L"; values rounded");
    return ComposeStatusText(format, {roundingOff ? QvoString() : rounded});
}

QvoString FormatKerningText(int kind, int value) {
    static const wchar_t* const kFormats[][2] = {
        {L"72afb79d-d7f7-43e5-8eac-45434412e69d", L"Kerning: %d"},
        {L"80d6000c-e19c-4b43-b6f9-e83de37bccba", L"Character Spacing: %d"},
        {L"120eb97e-468a-4852-a4cc-0df3186f8e20", L"Word Spacing: %d"},
        {L"2074155c-e1d7-46d6-91f1-b939ce0bfa87", L"Line Spacing: %d"},
    };
    // Guards the index below: kinds 40 to 43 map to rows 0 to 3, so 42 is word spacing. A new kind
    // needs both a row and a wider range.
    if (kind < 40 || kind > 43) return QvoString();
    return ComposeStatusText(StatusResource(kFormats[kind - 40][0], kFormats[kind - 40][1]),
                             {QvoString::Format(L"%d", value)});
}

QvoString FormatLineText(const WQZDoc& document, double endX, double endY) {
    // Only the start comes from the shared geometry; the caller supplies the end.
    const StatusToolGeometry& tool = StatusTool();
    return UserPoints(document, tool.point1x, tool.point1y, endX, endY);
}
