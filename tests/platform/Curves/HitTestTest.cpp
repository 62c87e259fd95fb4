/*
 * Classifies points against filled and unfilled paths as inside, on the outline or neither, from a
 * table of shapes, options and expected kinds. The Shapes object owns the paths and the table
 * refers to them. Several points sit just either side of a limit, so a small change in reach or
 * precedence shows up as a named failure.
 */
#include "Curves/HitTest.h"

#include "Curves/Shapes.h"

#include <gtest/gtest.h>

#include <numbers>
#include <ostream>

namespace Curves {
// GoogleTest finds this through the namespace of HitKind, so it has to stay in Curves; failures
// then print the kind by name.
void PrintTo(HitKind kind, std::ostream* out) {
    *out << (kind == HitKind::None ? "None" : kind == HitKind::Inside ? "Inside" : "Outline");
}
}  // namespace Curves

using Curves::FillRule;
using Curves::HitKind;
using Curves::HitOptions;
using Curves::Path;

namespace {

struct Shapes {
    // 100 x 50 with corners of radius 20.
    Path roundedRect = Curves::Rectangle({0, 0, 100, 50}, {20, 20, 20, 20});
    // Radius 10 round the origin, missing the wedge between -90 and 0 degrees.
    Path pie = Curves::Arc({0, 0}, 10, 10, 0, 1.5 * std::numbers::pi, Curves::ArcDirection::Positive,
                           Curves::ArcClosure::Pie);
    // Has to be declared before closedArch, which is initialised from it: members are initialised
    // in the order of declaration.
    Path openArch = Path().MoveTo({0, 0}).CurveTo({0, 10}, {10, 10}, {10, 0});
    Path closedArch = Path(openArch).Close();
    // A 10 x 10 square with a round hole of radius 2 drawn the other way.
    Path holed = [] {
        Path path = Curves::Rectangle({0, 0, 10, 10});
        path.subpaths.push_back(
            Curves::Arc({5, 5}, 2, 2, 0, 0, Curves::ArcDirection::Negative, Curves::ArcClosure::Chord).subpaths[0]);
        return path;
    }();
};

struct Case {
    const char* name;
    // A reference, so the Shapes object must outlive the table.
    const Path& path;
    HitOptions options;
    Math::Point p;
    HitKind expected;
};

}  // namespace

TEST(HitTestTest, ShapesPointsAndKinds) {
    const Shapes s;
    // The last two numbers add up to the reach from the outline, here 1 + 2 = 3. That is why 2.9
    // below the rectangle hits and 3.1 misses.
    const HitOptions filled{FillRule::NonZero, true, 1, 2};
    const HitOptions unfilled{FillRule::NonZero, false, 1, 2};
    // Reach is 0.5 here. The points 0.4 inside the pie's straight edges are also in its filled
    // area, yet they expect Outline, so the outline takes precedence over the inside.
    const HitOptions thin{FillRule::NonZero, true, 0, 0.5};
    // The arch rows separate filling from outlining: an open path is filled as if its chord were
    // there, so (5, 4) is inside, but the chord itself can be hit only after Close.
    const Case cases[] = {
        {"rounded rect middle", s.roundedRect, filled, {50, 25}, HitKind::Inside},
        {"rounded rect corner notch", s.roundedRect, filled, {1.5, 1.5}, HitKind::None},
        {"rounded rect edge within reach", s.roundedRect, filled, {50, -2.9}, HitKind::Outline},
        {"rounded rect edge beyond reach", s.roundedRect, filled, {50, -3.1}, HitKind::None},
        {"rounded rect unfilled middle", s.roundedRect, unfilled, {50, 25}, HitKind::None},
        {"pie missing wedge", s.pie, filled, {5, -5}, HitKind::None},
        {"pie opposite quarter", s.pie, filled, {-4, -4}, HitKind::Inside},
        {"pie radius edge", s.pie, thin, {5, 0.4}, HitKind::Outline},
        {"pie closing radius edge", s.pie, thin, {-0.4, -5}, HitKind::Outline},
        {"open arch chord midpoint unfilled", s.openArch, unfilled, {5, 0}, HitKind::None},
        {"open arch under the curve unfilled", s.openArch, unfilled, {5, 4}, HitKind::None},
        {"open arch under the curve filled", s.openArch, filled, {5, 4}, HitKind::Inside},
        {"open arch top", s.openArch, unfilled, {5, 7.5}, HitKind::Outline},
        {"closed arch chord midpoint", s.closedArch, unfilled, {5, 0}, HitKind::Outline},
        {"holed path in the hole", s.holed, thin, {5, 5}, HitKind::None},
        {"holed path in the ring", s.holed, thin, {1.5, 1.5}, HitKind::Inside},
        {"holed path on the hole's rim", s.holed, thin, {5, 7.3}, HitKind::Outline},
        {"holed path even-odd ring", s.holed, {FillRule::EvenOdd, true, 0, 0}, {8.5, 5}, HitKind::Inside},
    };
    // One assertion serves all rows, so the name is what identifies the failing one.
    for (const Case& c : cases) EXPECT_EQ(Curves::HitTest(c.path, c.p, c.options), c.expected) << c.name;
}
