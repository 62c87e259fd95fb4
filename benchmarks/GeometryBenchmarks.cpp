// Hit tests, nearest outline points and transformed bounds of curved paths,
// the per-pointer-move work of hit tests and snapping.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "Curves/Bounds.h"
#include "Curves/Distance.h"
#include "Curves/HitTest.h"
#include "Curves/Shapes.h"

namespace {

// Rounded rectangles, ellipses and pies side by side, 100 units apart.
Curves::Path MakeShapes() {
    // Stacks three shapes in each of ten columns. For i = 3, x is 300: a rectangle from 300 to
    // 380, an ellipse centred at (340, 100) and a pie centred at (340, 200).
    Curves::Path path;
    for (int i = 0; i < 10; ++i) {
        const double x = i * 100;
        const Curves::Path parts[] = {
            Curves::Rectangle({x, 0, x + 80, 40}, {10, 5, 10, 5}),
            Curves::Ellipse({x + 40, 100}, 40, 20),
            Curves::Arc({x + 40, 200}, 30, 30, 0.3, 4.5, Curves::ArcDirection::Positive, Curves::ArcClosure::Pie),
        };
        // Takes the first subpath of each shape, so the result is one path of thirty subpaths and
        // each query has to deal with all the shapes at once.
        for (const Curves::Path& part : parts) path.subpaths.push_back(part.subpaths[0]);
    }
    return path;
}

// Yields 2500 points, x from 0.3 to 990.3 and y from -10.3 to 229.7. The odd fractions keep points
// off the rectangles' straight edges, and the grid mixes hits with misses: (40.3, 19.7) is inside
// the first rectangle, (90.3, 19.7) in the gap after it.
std::vector<Math::Point> GridPoints() {
    std::vector<Math::Point> points;
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 25; ++j) points.push_back({i * 10.0 + 0.3, j * 10.0 - 10.3});
    return points;
}

void BM_HitTest(benchmark::State& state) {
    const Curves::Path path = MakeShapes();
    const std::vector<Math::Point> points = GridPoints();
    const Curves::HitOptions options{Curves::FillRule::NonZero, true, 0.5, 2};
    for (auto _ : state)
        for (const Math::Point& p : points) benchmark::DoNotOptimize(Curves::HitTest(path, p, options));
    // Counts points, not passes, so the reported rate is hit tests per second.
    state.SetItemsProcessed(state.iterations() * int64_t(points.size()));
}

void BM_NearestOnOutline(benchmark::State& state) {
    const Curves::Path path = MakeShapes();
    const std::vector<Math::Point> points = GridPoints();
    for (auto _ : state)
        for (const Math::Point& p : points) benchmark::DoNotOptimize(Curves::NearestOnOutline(path, p));
    state.SetItemsProcessed(state.iterations() * int64_t(points.size()));
}

void BM_TransformedBounds(benchmark::State& state) {
    const Curves::Path path = MakeShapes();
    // A rotation with a shift of 10 and 20: 0.8 and 0.6 square to a sum of 1, so sizes stay the
    // same. Under a turn, the tight bounds of a curve aren't simply those of its turned box.
    const std::array<double, 6> m{0.8, 0.6, -0.6, 0.8, 10, 20};
    for (auto _ : state) benchmark::DoNotOptimize(Curves::Bounds(path, m));
}

}  // namespace

BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearestOnOutline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TransformedBounds)->Unit(benchmark::kMicrosecond);
