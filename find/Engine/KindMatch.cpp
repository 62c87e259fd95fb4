// The object-kind group of the matcher: the kind of an object, then, for a
// kind searched with particular criteria (page state 2), its shape, text,
// colour mode or class.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "DocEngine/DrawModel.h"
#include "DocEngine/EffectRecords.h"
#include "Raster/BitmapModes.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/CFRWFindPage.h"
#include "find/Engine/FindMatchRules.h"
#include "find/Engine/FindMatcher.h"
#include "find/Engine/TextAttributeMatch.h"

using namespace FindCriteria;

namespace FindMatcher {

namespace {

constexpr std::int64_t kFullTurn = 360000000;  // millionths of a degree
// One degree either way, and a difference of exactly one degree still passes because NearAngle
// tests with <=.
constexpr std::int64_t kAngleTolerance = 1000000;

// A kind past the end of the record's list reads as state 0, so a record with a short list simply
// does not match that kind and nothing is read out of range.
std::uint32_t State(const CFindInfo& record, int kind) {
    return kind < static_cast<int>(record.kindValues.size()) ? record.kindValues[kind] : 0u;
}

// Page state 0 never matches, 1 matches any object of the kind, 2 goes on
// to the particular criteria; no other value matches.
enum class Verdict { No, Yes, Detail };
Verdict Judge(std::uint32_t state) { return state == 1 ? Verdict::Yes : state == 2 ? Verdict::Detail : Verdict::No; }

// The caller puts the object's value first: with comparison 0 and a sought count of 5, an object
// with 6 passes and one with 5 does not. An unlisted comparison matches nothing, unlike the corner
// test in MatchRectangle, where it lets every corner through.
bool Compare(std::uint64_t actual, std::uint64_t sought, std::uint32_t comparison) {
    switch (comparison) {
        case 0: return actual > sought;
        case 1: return actual < sought;
        case 2: return actual == sought;
        default: return false;
    }
}

bool MatchCurve(const CFindInfo& record, const NodeData& data) {
    const Verdict verdict = Judge(State(record, CurveKind));
    if (verdict != Verdict::Detail) return verdict == Verdict::Yes;
    if (!record.curve.nodeCountCheck) return false;  // a specific curve needs its node count
    const auto& nodes = data.geometry.path.nodes();
    // Control points are left out of the count, so two end points with two control points between
    // them count as 2, not 4.
    const auto count = std::count_if(nodes.begin(), nodes.end(), [](const CurveNode& n) { return n.kind != CurveNode::Control; });
    return Compare(static_cast<std::uint64_t>(count), record.curve.nodeCount, record.curve.comparison);
}

std::int64_t RoundHalfAway(double value) { return static_cast<std::int64_t>(std::llround(value)); }

bool MatchRectangle(const CFindInfo& record, const WNodeHandle& node, const NodeData& data) {
    const Verdict verdict = Judge(State(record, RectangleKind));
    if (verdict != Verdict::Detail) return verdict == Verdict::Yes;
    const RectangleCriteria& r = record.rectangle;
    if (r.editedCornersCheck) {
        // The starting value is the answer when no corner settles the matter: true when all
        // corners must pass, false when one is enough. The loop stops at the first corner that
        // decides, a failing one in the first case and a passing one in the second.
        bool passed = r.allCorners != 0;
        for (double radius : data.geometry.radii) {
            const std::int64_t value = RoundHalfAway(radius);
            bool corner = true;
            switch (r.cornerComparison) {
                case 0: corner = value > r.cornerValue; break;
                case 1: corner = value < r.cornerValue; break;
                // Integer division drops the last two digits on both sides, so a radius of 1234
                // equals a sought 1299 (both give 12) but not 1300 (13).
                case 2: corner = value / 100 == r.cornerValue / 100; break;  // to the hundred units shown
                default: break;
            }
            if (r.allCorners && !corner) { passed = false; break; }
            if (!r.allCorners && corner) { passed = true; break; }
        }
        if (!passed) return false;
    }
    if (r.widthCheck && !CompareObjectSize(node, r.width, true)) return false;
    if (r.heightCheck && !CompareObjectSize(node, r.height, false)) return false;
    return true;
}

// Scaling before rounding keeps the fraction: 45.5 degrees becomes 45500000, in the same unit as
// the record's whole-number angles.
std::int64_t Millionths(double degrees) { return RoundHalfAway(degrees * 1000000.0); }

bool NearAngle(std::int64_t a, std::int64_t b) {
    // The shorter way round the circle counts. For 359.5 and 0.3 degrees the plain difference is
    // 359200000, but the other way round it is 800000, which is within the tolerance. Without
    // this, angles on either side of zero would never meet.
    std::int64_t d = std::llabs(a - b) % kFullTurn;
    return std::min(d, kFullTurn - d) <= kAngleTolerance;
}

bool MatchEllipse(const CFindInfo& record, const WNodeHandle& node, const NodeData& data) {
    const Verdict verdict = Judge(State(record, EllipseKind));
    if (verdict != Verdict::Detail) return verdict == Verdict::Yes;
    const EllipseCriteria& e = record.ellipse;
    const Geometry& g = data.geometry;
    // 0 ellipse, 1 pie, 2 arc.
    const std::uint32_t kind = g.arcKind == Geometry::Pie ? 1u : g.arcKind == Geometry::Arc && g.startAngle != g.endAngle ? 2u : 0u;
    if (e.widthCheck && !CompareObjectSize(node, e.width, true)) return false;
    if (e.heightCheck && !CompareObjectSize(node, e.height, false)) return false;
    // An arc whose start and end angles are equal has been given kind 0 above, so it is found as
    // an ellipse; a pie remains a pie whatever its angles.
    if (e.typeCheck && kind != e.typeValue) return false;
    // A closed ellipse has no opening to compare, so with the angle check on it still passes here;
    // only the type check can keep it out.
    if (e.arcAngleCheck && kind != 0) {
        // The engine keeps the angles as shown, counter-clockwise; angles
        // taken from a clockwise ellipse run the other way.
        std::int64_t start = e.startAngle, end = e.endAngle;
        // With direction 0, a sought start of 30 and end of 120 degrees is compared as start 120
        // and end 30. Both ends must then be near, since an arc with exchanged ends is the other
        // part of the ellipse.
        if (e.direction == 0) std::swap(start, end);
        if (!NearAngle(Millionths(g.startAngle), start) || !NearAngle(Millionths(g.endAngle), end)) return false;
    }
    return true;
}

bool MatchPolygon(const CFindInfo& record, const WNodeHandle& node, const NodeData& data) {
    const Geometry& g = data.geometry;
    // Stars and polygons arrive as the same object type; the star flag picks both the page state
    // and the block of criteria, so searching for one does not find the other.
    const int kind = g.star ? StarKind : PolygonKind;
    const Verdict verdict = Judge(State(record, kind));
    if (verdict != Verdict::Detail) return verdict == Verdict::Yes;
    const PolygonCriteria& block = g.star ? record.star : record.polygon;
    // The checks are read by position: 0 switches the number of points, 1 the width and 2 the
    // height. Sharpness has a switch of its own and counts only for stars.
    if (block.checks[0] && g.sides != block.points) return false;
    if (g.star && block.fourthCheck && g.sharpness != block.fourthValue) return false;
    if (block.checks[1] && !CompareObjectSize(node, block.first, true)) return false;
    if (block.checks[2] && !CompareObjectSize(node, block.second, false)) return false;
    return true;
}

// What text of the criteria a text must hold (empty: any).
bool TextMatches(const TextContent& text, const TextCriteria& criteria) {
    const QvoString sought = FindFieldText(criteria.text);
    // The words and the attributes are tested separately over the whole text: a text passes when
    // it holds the words somewhere and some character has the attributes, even if that character
    // lies outside the words.
    if (criteria.searchText && !sought.IsEmpty() && !text.text.Contains(sought.view())) return false;
    return TextHasAttributes(text, FRWCToTXT_Attributes(criteria));
}

bool MatchParagraphText(const CFindInfo& record, const NodeData& data) {
    const Verdict verdict = Judge(State(record, ParagraphTextKind));
    if (verdict != Verdict::Detail) return verdict == Verdict::Yes;
    return TextMatches(*data.geometry.text, record.paragraphText);
}

bool MatchArtisticText(const CFindInfo& record, const NodeData& data) {
    // Text on a path answers to two kinds, path text and artistic text. State 1 in either matches
    // at once, even when the other asks for particulars; the details are looked at only when
    // neither is 1 and at least one is 2.
    if (data.geometry.text->pathObject != 0) {
        const std::uint32_t onPath = State(record, PathTextKind), artistic = State(record, ArtisticTextKind);
        if (onPath == 1 || artistic == 1) return true;
        if (onPath != 2 && artistic != 2) return false;
        // The path text criteria are used here even when it was the artistic kind that stood at 2.
        return TextMatches(*data.geometry.text, record.pathText);
    }
    const Verdict verdict = Judge(State(record, ArtisticTextKind));
    if (verdict != Verdict::Detail) return verdict == Verdict::Yes;
    return TextMatches(*data.geometry.text, record.artisticText);
}

bool MatchBitmap(const CFindInfo& record, const NodeData& data) {
    const Verdict verdict = Judge(State(record, BitmapKind));
    if (verdict != Verdict::Detail) return verdict == Verdict::Yes;
    // DeviceN is settled apart from the depth: such a bitmap matches type 6 only, even if its bits
    // per pixel would fit one of the other types.
    const bool deviceN = IsDeviceNBitmap(data);
    const int bits = BitsPerPixel(data);
    const int imageType = data.geometry.bitmap->colorMode;
    switch (record.bitmap.type) {
        case 0: return !deviceN && bits == 1;
        case 1: return !deviceN && bits == 4;
        case 2: return !deviceN && bits == 8 && imageType == BitmapModes::kGrey;
        // Every 8-bit bitmap that is not grey falls here, whatever its colour mode, so types 2 and
        // 3 together cover all 8-bit bitmaps outside DeviceN.
        case 3: return !deviceN && bits == 8 && imageType != BitmapModes::kGrey;
        case 4: return !deviceN && bits == 24 && imageType == BitmapModes::kRgb;
        case 5: return !deviceN && bits == 32 && imageType == BitmapModes::kCmyk;
        case 6: return deviceN;
        default: return false;
    }
}

bool MatchOle(const CFindInfo& record, const NodeData& data) {
    const std::uint32_t state = State(record, OleKind);
    if (state == 1) return true;
    // The type name must be equal as a whole. A name that differs does not end the test: the
    // object may still match below as a 3D object.
    if (state == 2 && GetOleTypeName(data) == FindFieldText(record.ole.typeName)) return true;
    // The 3D kind is an extra way in for OLE objects and counts only at state 1; state 2 has no
    // criteria here and does not match.
    return OLEClientIsNode3D(data) && State(record, ThreeDKind) == 1;
}

}  // namespace

bool MatchObjectKind(const CFRWFindPage& engine, const CFindInfo& record, const WNodeHandle& node) {
    // A node without live data matches nothing. Callers that already hold the data use the
    // overload below and save this lookup.
    const NodeData* data = CDrawModel::LiveData(node);
    return data && MatchObjectKind(engine, record, node, *data);
}

bool MatchObjectKind(const CFRWFindPage&, const CFindInfo& record, const WNodeHandle& node, const NodeData& data) {
    // Only tree nodes that are objects go on to the switch, and an object type without a case
    // there is never a match.
    if (data.treeType != TREE_OBJECT) return false;
    switch (data.objectType) {
        case OBJ_RECTANGLE: return MatchRectangle(record, node, data);
        case OBJ_ELLIPSE: return MatchEllipse(record, node, data);
        case OBJ_CURVE: return MatchCurve(record, data);
        case OBJ_ARTISTIC_TEXT: return MatchArtisticText(record, data);
        case OBJ_BITMAP_IMAGE: return MatchBitmap(record, data);
        case OBJ_PARAGRAPH_TEXT: return MatchParagraphText(record, data);
        case OBJ_OLE: return MatchOle(record, data);
        case OBJ_POLYGON: return MatchPolygon(record, node, data);
        default: return false;
    }
}

}  // namespace FindMatcher
