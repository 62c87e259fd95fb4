/*
 * Collects, for one request, the offsets that would line the moving rectangle or the cursor up
 * with the objects and guidelines visited. Begin must run first: it empties the lists and brings
 * the request into the plane's coordinates, where all later comparisons take place. Each visit
 * then turns a box or line into offsets and passes them with a drawing record to
 * AddAlignmentCandidate, which alone decides what stays. That method keeps one best offset per
 * axis and one for rotation, so the outcome builds up over the visits until the next Begin.
 * Offsets are target minus moving: positive means right or up.
 */
#include "snapping/AlignmentGuides/AlignmentSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "DocEngine/Guidelines.h"
#include "Math/Rounding.h"
#include "snapping/SnappingPreferences.h"

using AlignmentGuides::kNone;
using AlignmentGuides::kTogether;

// Overwrites each in-class default, so those defaults count only for settings that are filled by
// hand.
AlignmentSettings AlignmentSettings::FromPreferences() {
    namespace G = QZPrefs::Gravity;
    AlignmentSettings s;
    s.on = G::AlignmentGuides.GetValue();
    s.edgesToEdges = G::SnapEdgesToEdges.GetValue();
    s.edgesToCenter = G::SnapEdgesToCenter.GetValue();
    s.useMargins = G::UseMargins.GetValue();
    s.marginsOnly = G::SnapToMarginsOnly.GetValue();
    s.outsideMarginsX = G::UseOutsideMarginsX.GetValue();
    s.insideMarginsX = G::UseInsideMarginsX.GetValue();
    s.outsideMarginsY = G::UseOutsideMarginsY.GetValue();
    s.insideMarginsY = G::UseInsideMarginsY.GetValue();
    s.groupChild = G::SnapToGroupChild.GetValue();
    s.dimensioning = G::IntelligentDimensioning.GetValue();
    s.spacing = G::IntelligentSpacing.GetValue();
    return s;
}

namespace {
using I64 = std::int64_t;

// The 64-bit sum cannot overflow for 32-bit coordinates; an odd sum rounds toward zero, so -3 and
// 0 give -1.
I64 Mid(I64 a, I64 b) { return (a + b) / 2; }
bool Within(I64 a, I64 b) { return std::llabs(a - b) <= kTogether; }

// A box mapped through a matrix: its lower edges to the integer below, its
// upper edges to the integer above.
RECT MappedBox(const MATRIX& by, const RECT& box) {
    // All four corners are mapped because a turned box can have its extremes at any of them;
    // rounding outwards keeps the result from being smaller than the mapped shape.
    double left = 0, right = 0, bottom = 0, top = 0;
    bool first = true;
    for (const Math::Point corner : {Math::Point{double(box.left), double(box.bottom)}, Math::Point{double(box.right), double(box.bottom)},
                                     Math::Point{double(box.left), double(box.top)}, Math::Point{double(box.right), double(box.top)}}) {
        const Math::Point p = by.Apply(corner);
        // The first corner seeds the extremes; starting from the zeros would stretch each box to
        // include the origin.
        if (first) left = right = p.x, bottom = top = p.y, first = false;
        left = std::min(left, p.x), right = std::max(right, p.x), bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
    return RECT{LONG(Math::ClampToInt(std::floor(left))), LONG(Math::ClampToInt(std::ceil(top))),
                LONG(Math::ClampToInt(std::ceil(right))), LONG(Math::ClampToInt(std::floor(bottom)))};
}

// Boxes that merely touch count as meeting. Both must have left <= right and bottom <= top.
bool BoxesMeet(const RECT& a, const RECT& b) {
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}
}  // namespace

void CAlignmentSearch::Begin(const AlignmentRequest& request, const AlignmentSettings& settings) {
    m_request = request;
    m_settings = settings;
    for (Records& list : m_lists) list.clear();
    m_bestX = m_bestY = m_bestAngle = kNone;
    m_verticalByTop.clear(), m_verticalByBottom.clear(), m_horizontalByLeft.clear(), m_horizontalByRight.clear();
    m_inverse.reset();
    if (request.plane && !request.plane->IsIdentity())
        if (const std::optional<Math::Affine> inverse = request.plane->Inverse()) m_inverse = MATRIX::FromRecord(inverse->d11, inverse->d12, inverse->tx, inverse->d21, inverse->d22, inverse->ty);
    m_cursor = PlanePoint(request.cursor);
    m_reference.reset();
    if (request.reference) m_reference = PlanePoint(*request.reference);
    m_moving = request.moving;
    if (m_moving && m_inverse) {
        const POINT a = PlanePoint({m_moving->left, m_moving->top}), b = PlanePoint({m_moving->right, m_moving->bottom});
        // The inverse may flip an axis, so min and max restore left <= right and bottom <= top,
        // the order the edge tests expect.
        m_moving = RECT{std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
    }
    // True when the cursor sits on a left or right edge, give or take kTogether. With a reference
    // this tells which axis a dragged handle changes: a corner sets both flags, the middle of a
    // side only one.
    m_nearX = m_moving && (Within(m_cursor.x, m_moving->left) || Within(m_cursor.x, m_moving->right));
    m_nearY = m_moving && (Within(m_cursor.y, m_moving->top) || Within(m_cursor.y, m_moving->bottom));
    // Until an alignment point wins, the result is the cursor itself, in document coordinates.
    m_result = request.cursor;
}

POINT CAlignmentSearch::PlanePoint(POINT p) const {
    if (!m_inverse) return p;
    const Math::Point q = m_inverse->Apply({double(p.x), double(p.y)});
    return POINT{LONG(Math::RoundHalfAway(q.x)), LONG(Math::RoundHalfAway(q.y))};
}

// Turns an offset into document units. An offset has no position, so only the linear part of the
// plane applies, without its translation.
POINT CAlignmentSearch::ToDocumentOffset(I64 dx, I64 dy) const {
    if (!m_inverse) return POINT{LONG(std::clamp<I64>(dx, INT32_MIN, INT32_MAX)), LONG(std::clamp<I64>(dy, INT32_MIN, INT32_MAX))};
    const Math::Point v = m_request.plane->ApplyVector({double(dx), double(dy)});
    return POINT{LONG(Math::RoundHalfAway(v.x)), LONG(Math::RoundHalfAway(v.y))};
}

// Without a moving rectangle the cursor aligns: its x offsets count for the
// right edge (the left one when the drag started to its right), its y
// offsets for the top (the bottom when the drag started above it).
int CAlignmentSearch::XKind() const {
    if (!m_moving) return m_reference && m_reference->x > m_cursor.x ? AlignLeft : AlignRight;
    // The edge nearer to the cursor is the one being aligned, and a tie goes to the right edge.
    // With left 0, right 100 and the cursor at 80, 80 >= 20 gives AlignRight.
    return std::llabs(I64(m_moving->left) - m_cursor.x) >= std::llabs(I64(m_moving->right) - m_cursor.x) ? AlignRight : AlignLeft;
}

int CAlignmentSearch::YKind() const {
    if (!m_moving) return m_reference && m_reference->y > m_cursor.y ? AlignBottom : AlignTop;
    // The same choice for y, where a tie goes to the bottom edge.
    return std::llabs(I64(m_moving->top) - m_cursor.y) >= std::llabs(I64(m_moving->bottom) - m_cursor.y) ? AlignBottom : AlignTop;
}

// Empties the lists that share one axis's best offset, sizes included. The rotation list belongs
// to neither axis and stays.
void CAlignmentSearch::ClearAxis(bool x) {
    for (int kind : x ? std::array{0, 1, 2, 6} : std::array{3, 4, 5, 7}) m_lists[kind].clear();
}

// Offers one offset to the list of its kind. Only magnitudes are compared, while the best keeps
// its sign so that it can be applied as a movement. `vector` matters for rotation alone.
void CAlignmentSearch::AddAlignmentCandidate(const std::shared_ptr<CAlignmentSnap>& record, int kind, I64 offset,
                                             POINT vector) {
    const I64 distance = std::llabs(offset), radius = m_request.radius;
    if (kind == AlignRotation) {
        // A rotation must be strictly nearer to replace the best, and it then replaces the whole
        // list. Its movement is the step to the ray, which needs both axes at once, so it sets
        // both bests; later edge offsets compete with those values.
        if (distance <= radius && distance < std::llabs(m_bestAngle)) {
            m_lists[kind].assign(1, record);
            m_bestAngle = offset;
            m_bestX = vector.x, m_bestY = vector.y;
        } else if (offset == m_bestAngle) {
            m_lists[kind].push_back(record);
        }
        return;
    }
    I64& best = AlignmentGuides::IsXKind(kind) ? m_bestX : m_bestY;
    // 64-bit sums: the best starts as kNone, which 32 bits could not add 10 to.
    const I64 bestDistance = std::llabs(best);
    // Rejects what lies beyond the radius or is farther than the best by kTogether or more. With a
    // kTogether of 10 and a best of 30, 40 is rejected while 39 goes on.
    if (distance > radius || distance >= bestDistance + kTogether) {
        if (distance == bestDistance) m_lists[kind].push_back(record);
        return;
    }
    // After the test above, this can only mean clearly nearer. With the same figures, 19 clears
    // the axis and becomes the best, while 20 to 39 join the lists and leave the best at 30.
    // Several guides can thus show together, and small differences do not move the snap point.
    if (std::llabs(distance - bestDistance) > kTogether) {
        ClearAxis(AlignmentGuides::IsXKind(kind));
        best = offset;
    }
    m_lists[kind].push_back(record);
}

void CAlignmentSearch::VisitObject(std::uint64_t object, const RECT& box, double rotation) {
    if (!m_settings.on) return;
    // The visible area is in document coordinates, so this test has to precede the mapping into
    // the plane.
    if (m_request.visibleArea && !BoxesMeet(box, *m_request.visibleArea)) return;
    const RECT b = m_inverse ? MappedBox(*m_inverse, box) : box;
    if (m_settings.spacing) {
        bool vertical = false, horizontal = false;
        if (!m_moving) {
            if (m_request.spacingAllowed) {
                vertical = m_cursor.x >= b.left && m_cursor.x <= b.right;
                horizontal = m_cursor.y >= b.bottom && m_cursor.y <= b.top;
            }
        } else {
            // A box sharing part of the moving rectangle's x range stands above, below or over it
            // and so serves vertical spacing. While a handle is dragged, this applies only if the
            // drag changes a horizontal edge.
            vertical = b.left <= m_moving->right && m_moving->left <= b.right && (!m_reference || m_nearY);
            horizontal = b.bottom <= m_moving->top && m_moving->bottom <= b.top && (!m_reference || m_nearX);
        }
        if (vertical) m_verticalByTop.push_back({object, b});
        if (horizontal) m_horizontalByLeft.push_back({object, b});
    }
    if (!(m_settings.useMargins && !m_settings.marginsOnly)) AddEdgesAndCentres(object, b);
    if (m_settings.useMargins) AddMargins(object, b);
    // AddSizes and AddRotation dereference m_reference without a test, so this condition must stay
    // in front of both.
    if (m_settings.dimensioning && m_reference) {
        AddSizes(object, b);
        if (m_request.options.angleMatching) {
            // The object's angle as the plane sees it.
            if (m_inverse) {
                const Math::Point along = m_inverse->ApplyVector({std::cos(rotation), std::sin(rotation)});
                rotation = std::atan2(along.y, along.x);
            }
            AddRotation(object, b, rotation);
        }
    }
}

void CAlignmentSearch::AddEdgesAndCentres(std::uint64_t object, const RECT& b) {
    // One record per direction is shared by all the lists it enters, as it depends only on the
    // target and not on which edge matched.
    auto v = std::make_shared<CAlignmentSnapEdgeV>(object, b);
    auto h = std::make_shared<CAlignmentSnapEdgeH>(object, b);
    const I64 cx = Mid(b.left, b.right), cy = Mid(b.top, b.bottom);
    const I64 x = m_cursor.x, y = m_cursor.y;
    if (!m_moving) {
        // Without a rectangle there is one point to align, so both target edges are offered under
        // the single kind chosen per axis.
        const int xk = XKind(), yk = YKind();
        if (m_settings.edgesToEdges) {
            AddAlignmentCandidate(v, xk, b.left - x), AddAlignmentCandidate(v, xk, b.right - x);
            AddAlignmentCandidate(h, yk, b.top - y), AddAlignmentCandidate(h, yk, b.bottom - y);
        }
        if (m_settings.edgesToCenter) AddAlignmentCandidate(v, xk, cx - x), AddAlignmentCandidate(h, yk, cy - y);
        return;
    }
    const RECT& r = *m_moving;
    if (!m_reference) {
        if (m_settings.edgesToEdges) {
            // Each moving edge is tried against both target edges, so boxes can line up flush or
            // abut. For a moving box from 100 to 150 and a target from 160 to 200 the offsets are
            // 60, 100, 50 and 10; the last, right edge to left edge, wins if the radius allows.
            AddAlignmentCandidate(v, AlignLeft, I64(b.left) - r.left), AddAlignmentCandidate(v, AlignLeft, I64(b.right) - r.left);
            AddAlignmentCandidate(v, AlignRight, I64(b.right) - r.right), AddAlignmentCandidate(v, AlignRight, I64(b.left) - r.right);
            AddAlignmentCandidate(h, AlignTop, I64(b.top) - r.top), AddAlignmentCandidate(h, AlignTop, I64(b.bottom) - r.top);
            AddAlignmentCandidate(h, AlignBottom, I64(b.top) - r.bottom), AddAlignmentCandidate(h, AlignBottom, I64(b.bottom) - r.bottom);
        }
        if (m_settings.edgesToCenter) {
            const I64 rcx = Mid(r.left, r.right), rcy = Mid(r.top, r.bottom);
            // The moving centre is tried against the target's edges as well as its centre.
            for (const I64 at : {I64(b.left), I64(b.right), cx}) AddAlignmentCandidate(v, AlignCentreX, at - rcx);
            for (const I64 at : {I64(b.top), I64(b.bottom), cy}) AddAlignmentCandidate(h, AlignCentreY, at - rcy);
        }
    } else if (m_settings.edgesToEdges) {
        // A dragged handle moves one edge per axis, so offsets are taken from the cursor and only
        // on an axis where it sits on an edge.
        if (m_nearX) AddAlignmentCandidate(v, XKind(), b.left - x), AddAlignmentCandidate(v, XKind(), b.right - x);
        if (m_nearY) AddAlignmentCandidate(h, YKind(), b.top - y), AddAlignmentCandidate(h, YKind(), b.bottom - y);
    }
    if (m_settings.edgesToCenter) {
        if (m_nearX) AddAlignmentCandidate(v, AlignLeft, cx - r.left), AddAlignmentCandidate(v, AlignRight, cx - r.right);
        if (m_nearY) AddAlignmentCandidate(h, AlignTop, cy - r.top), AddAlignmentCandidate(h, AlignBottom, cy - r.bottom);
    }
}

void CAlignmentSearch::AddMargins(std::uint64_t object, const RECT& b) {
    const I64 mx = m_request.marginX, my = m_request.marginY;
    // Inside margins need a target larger than the margin; in a smaller one the inset position
    // would fall beyond the opposite edge.
    const bool insideX = I64(b.right) - b.left > mx, insideY = I64(b.top) - b.bottom > my;
    // Each position gets a record of its own, since the record stores the margin, the list kind
    // and the side it must draw.
    auto add = [&](int kind, I64 offset, I64 margin, bool outside) {
        AddAlignmentCandidate(std::make_shared<CAlignmentSnapMargin>(object, b, std::int32_t(margin), kind, outside), kind,
                              offset);
    };
    const bool useOutX = m_settings.outsideMarginsX, useInX = m_settings.insideMarginsX && insideX;
    const bool useOutY = m_settings.outsideMarginsY, useInY = m_settings.insideMarginsY && insideY;
    if (m_moving && !m_reference) {
        const RECT& r = *m_moving;
        // For a target from 100 to 200 and a margin of 20, the outside positions put the moving
        // left edge at 220 or the right edge at 80. The inside ones put the right edge at 180 or
        // the left edge at 120.
        if (useOutX) add(AlignLeft, b.right + mx - r.left, mx, true), add(AlignRight, b.left - mx - r.right, mx, true);
        if (useInX) add(AlignRight, b.right - mx - r.right, mx, false), add(AlignLeft, b.left + mx - r.left, mx, false);
        // With y upwards, the moving top goes below the target's bottom and the moving bottom
        // above its top.
        if (useOutY) add(AlignTop, b.bottom - my - r.top, my, true), add(AlignBottom, b.top + my - r.bottom, my, true);
        if (useInY) add(AlignBottom, b.bottom + my - r.bottom, my, false), add(AlignTop, b.top - my - r.top, my, false);
        return;
    }
    // Against the cursor: always without a moving rectangle, else only on the edge it drags.
    const bool xs = !m_moving || m_nearX, ys = !m_moving || m_nearY;
    const I64 x = m_cursor.x, y = m_cursor.y;
    const int xk = XKind(), yk = YKind();
    if (xs && useOutX) add(xk, b.right + mx - x, mx, true), add(xk, b.left - mx - x, mx, true);
    if (xs && useInX) add(xk, b.right - mx - x, mx, false), add(xk, b.left + mx - x, mx, false);
    if (ys && useOutY) add(yk, b.bottom - my - y, my, true), add(yk, b.top + my - y, my, true);
    if (ys && useInY) add(yk, b.bottom + my - y, my, false), add(yk, b.top - my - y, my, false);
}

// Offers the movement of the dragged edge that would give the moving rectangle the target's height
// or width. The edge nearer the reference is taken as fixed.
void CAlignmentSearch::AddSizes(std::uint64_t object, const RECT& b) {
    if (!m_moving) return;
    const RECT& r = *m_moving;
    const POINT p = *m_reference;
    if (m_request.options.heightMatching && m_nearY) {
        const I64 toTop = std::llabs(I64(r.top) - p.y), toBottom = std::llabs(I64(r.bottom) - p.y);
        const I64 bh = std::llabs(I64(b.top) - b.bottom), rh = std::llabs(I64(r.top) - r.bottom);
        // A reference equally far from both edges leaves no fixed side, so no size is offered.
        // Otherwise the fixed side sets the sign: for height 40 and target height 50, a fixed
        // bottom gives +10 and raises the top, a fixed top gives -10 and lowers the bottom.
        if (toTop != toBottom)
            AddAlignmentCandidate(std::make_shared<CAlignmentSnapSize>(object, b, m_request.view, AlignHeight), AlignHeight,
                                  toBottom < toTop ? bh - rh : rh - bh);
    }
    if (m_request.options.widthMatching && m_nearX) {
        const I64 toLeft = std::llabs(I64(r.left) - p.x), toRight = std::llabs(I64(r.right) - p.x);
        const I64 bw = std::llabs(I64(b.right) - b.left), rw = std::llabs(I64(r.right) - r.left);
        // The same for width: with the left edge fixed, growth moves the right edge by a positive
        // offset.
        if (toLeft != toRight)
            AddAlignmentCandidate(std::make_shared<CAlignmentSnapSize>(object, b, m_request.view, AlignWidth), AlignWidth,
                                  toLeft < toRight ? bw - rw : rw - bw);
    }
}

// Tests how far the cursor lies from a ray that starts at the reference and runs at the target's
// angle plus the option's value. The dot product gives the position along the ray, the cross
// product the distance from it.
void CAlignmentSearch::AddRotation(std::uint64_t object, const RECT& b, double rotation) {
    const double angle = rotation + m_request.options.value;
    const double ux = std::cos(angle), uy = std::sin(angle);
    const POINT p = *m_reference;
    const double vx = double(m_cursor.x) - p.x, vy = double(m_cursor.y) - p.y;
    const double along = vx * ux + vy * uy;
    I64 offset = kNone;
    POINT toFoot{};
    // Behind the start of the ray the offset stays kNone, which can never be below the best and so
    // never sets it.
    if (along >= 0) {
        offset = Math::TruncateToInt(std::abs(vx * uy - vy * ux));
        // The step from the cursor to its foot on the ray. For a reference at (0, 0), angle 0 and
        // the cursor at (100, 5), the offset is 5 and the step is (0, -5).
        toFoot = POINT{LONG(Math::RoundHalfAway(p.x + along * ux - m_cursor.x)), LONG(Math::RoundHalfAway(p.y + along * uy - m_cursor.y))};
    }
    AddAlignmentCandidate(std::make_shared<CAlignmentSnapRotation>(object, b, m_request.view, angle), AlignRotation, offset,
                          toFoot);
}

void CAlignmentSearch::VisitGuideline(const WNodeHandle& guideline, const GUIDEENTRY& entry) {
    if (!m_request.guidelineEdges || !m_moving) return;
    const POINT a = PlanePoint({entry.first.x, entry.first.y}), b = PlanePoint({entry.second.x, entry.second.y});
    const RECT& r = *m_moving;
    auto record = std::make_shared<CAlignmentSnapGuideline>(guideline);
    // Direction is judged after mapping and rounding, so a guideline must run along one of the
    // plane's axes to count; a slanted one offers nothing. Only the edges of the moving rectangle
    // are matched, not its centre.
    if (a.x == b.x) {
        AddAlignmentCandidate(record, AlignLeft, I64(a.x) - r.left);
        AddAlignmentCandidate(record, AlignRight, I64(a.x) - r.right);
    } else if (a.y == b.y) {
        AddAlignmentCandidate(record, AlignTop, I64(a.y) - r.top);
        AddAlignmentCandidate(record, AlignBottom, I64(a.y) - r.bottom);
    }
}
