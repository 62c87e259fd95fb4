/*
 * Turns bitmap pixels into closed outlines with potrace. TraceBitmap() either masks the dark
 * opaque pixels, or lets ReduceColours() give each opaque pixel a palette entry and masks one
 * entry at a time. Outline() then converts the curves found in a mask to nodes. Images that fail
 * Traceable() give empty results.
 */
#include "Vector/BitmapTracer.h"

#include <potracelib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <unordered_map>

namespace {

// Larger images are not traced: the outlines would be more than a drawing
// can use and the work would hold the interface for long.
constexpr std::size_t kMaxPixels = std::size_t(4096) * 4096;
// Sets the sampling step of ReduceColours(): 4096 x 4096 pixels divided by 262144 gives a step of
// 64, while a small image is read pixel by pixel.
constexpr std::size_t kMaxSamples = std::size_t(1) << 18;

// A pixel holds red, green, blue and alpha from the high byte down: 0xFF8000FF is opaque and
// RgbOf() makes 0xFF8000 of it.
bool IsOpaque(std::uint32_t pixel) { return (pixel & 0xFF) >= 128; }
std::uint32_t RgbOf(std::uint32_t pixel) { return pixel >> 8; }
int Channel(std::uint32_t rgb, int c) { return int((rgb >> (16 - 8 * c)) & 0xFF); }
// The weights add up to 1000, so the result stays within 0 to 255: pure red gives 299 * 255 / 1000
// = 76.
int Luminance(std::uint32_t rgb) { return (299 * Channel(rgb, 0) + 587 * Channel(rgb, 1) + 114 * Channel(rgb, 2)) / 1000; }

bool Traceable(const BitmapContent& bitmap) {
    // Negative sizes count as 0, and multiplying as size_t keeps large sizes from overflowing int.
    // The exact match with the pixel count is what lets the loops below index by row * width + x
    // without further checks.
    const std::size_t count = std::size_t(std::max(bitmap.pixelWidth, 0)) * std::size_t(std::max(bitmap.pixelHeight, 0));
    return count > 0 && count <= kMaxPixels && bitmap.pixels.size() == count;
}

// One potrace bitmap: pixel (x, row from the top) set when `in` says so;
// potrace rows go up from the bottom, as the drawing's y does.
class Mask {
public:
    // Rows are padded to whole words: with 64-bit words, a width of 65 takes two. The potrace
    // bitmap points into m_map, so the vector must not be resized afterwards.
    Mask(int width, int height) : m_words((width + kBits - 1) / kBits) {
        m_map.assign(std::size_t(m_words) * std::size_t(height), 0);
        m_bitmap.w = width;
        m_bitmap.h = height;
        m_bitmap.dy = m_words;
        m_bitmap.map = m_map.data();
    }
    void Set(int x, int rowFromTop) {
        const int y = m_bitmap.h - 1 - rowFromTop;
        // The leftmost pixel is the highest bit of its word: with 64-bit words, x = 0 sets bit 63
        // of the first word and x = 65 sets bit 62 of the second.
        m_map[std::size_t(y) * std::size_t(m_words) + std::size_t(x / kBits)] |= potrace_word(1) << (kBits - 1 - x % kBits);
    }
    const potrace_bitmap_t* get() const { return &m_bitmap; }

private:
    static constexpr int kBits = int(sizeof(potrace_word) * CHAR_BIT);
    int m_words;
    std::vector<potrace_word> m_map;
    potrace_bitmap_t m_bitmap{};
};

std::vector<CurveNode> Outline(const Mask& mask, const TracePreset& preset) {
    std::unique_ptr<potrace_param_t, decltype(&potrace_param_free)> param(potrace_param_default(), potrace_param_free);
    if (!param) return {};
    param->turdsize = std::max(preset.speckle, 0);
    param->alphamax = std::clamp(preset.smoothing, 0.0, 1.3334);
    std::unique_ptr<potrace_state_t, decltype(&potrace_state_free)> state(potrace_trace(param.get(), mask.get()),
                                                                          potrace_state_free);
    std::vector<CurveNode> nodes;
    // potrace can return a state for a trace it did not complete; that counts as no outline.
    if (!state || state->status != POTRACE_STATUS_OK) return nodes;
    for (const potrace_path_t* path = state->plist; path; path = path->next) {
        const potrace_curve_t& curve = path->curve;
        if (curve.n <= 0) continue;
        // A closed curve starts where its last segment ends.
        const potrace_dpoint_t start = curve.c[curve.n - 1][2];
        nodes.push_back(CurveNode::MoveTo(start.x, start.y));
        for (int i = 0; i < curve.n; ++i) {
            const potrace_dpoint_t* c = curve.c[i];
            // A corner runs straight to its vertex c[1] and on to its end c[2], leaving c[0]
            // unused. Any other segment is a Bézier curve with the control points c[0] and c[1]
            // and the end c[2].
            if (curve.tag[i] == POTRACE_CORNER) {
                nodes.push_back(CurveNode::LineTo(c[1].x, c[1].y));
                nodes.push_back(CurveNode::LineTo(c[2].x, c[2].y));
            } else {
                nodes.push_back(CurveNode::ControlAt(c[0].x, c[0].y));
                nodes.push_back(CurveNode::ControlAt(c[1].x, c[1].y));
                nodes.push_back(CurveNode::CurveTo(c[2].x, c[2].y));
            }
        }
        nodes.back().closes = true;
    }
    return nodes;
}

struct Box {
    std::vector<std::uint32_t> colours;
    int widest = 0;  // channel of the largest range
    int range = -1;

    // Must be called again after the colours change, because ReduceColours() picks the box to
    // split by range. An empty box keeps range -1, and on equal ranges the earlier channel wins.
    void Measure() {
        std::array<int, 3> low{255, 255, 255}, high{0, 0, 0};
        for (std::uint32_t rgb : colours)
            for (int c = 0; c < 3; ++c) {
                low[c] = std::min(low[c], Channel(rgb, c));
                high[c] = std::max(high[c], Channel(rgb, c));
            }
        range = -1;
        for (int c = 0; c < 3; ++c)
            if (high[c] - low[c] > range) range = high[c] - low[c], widest = c;
    }
    // Repeated samples are kept, so frequent colours weigh more. Division rounds down: 0x000000
    // and 0x0000FF average to 0x00007F.
    std::uint32_t Average() const {
        std::array<std::uint64_t, 3> sum{};
        for (std::uint32_t rgb : colours)
            for (int c = 0; c < 3; ++c) sum[c] += std::uint64_t(Channel(rgb, c));
        const std::uint64_t n = std::max<std::uint64_t>(colours.size(), 1);
        return std::uint32_t(((sum[0] / n) << 16) | ((sum[1] / n) << 8) | (sum[2] / n));
    }
};

}  // namespace

// Starts with one box of samples and splits the box of the widest range until there are enough
// boxes or nothing is left to split. Each box averages to one palette entry, and every opaque
// pixel, sampled or not, then gets the nearest entry.
ReducedColours ReduceColours(const BitmapContent& bitmap, int colours) {
    ReducedColours reduced;
    if (!Traceable(bitmap)) return reduced;
    const std::vector<std::uint32_t>& pixels = bitmap.pixels.get();
    colours = std::clamp(colours, 1, 64);
    // Median cut over an even sample of the opaque pixels.
    const std::size_t step = std::max<std::size_t>(1, pixels.size() / kMaxSamples);
    std::vector<Box> boxes(1);
    for (std::size_t i = 0; i < pixels.size(); i += step)
        if (IsOpaque(pixels[i])) boxes[0].colours.push_back(RgbOf(pixels[i]));
    reduced.index.assign(pixels.size(), -1);
    if (boxes[0].colours.empty()) return reduced;
    boxes[0].Measure();
    while (int(boxes.size()) < colours) {
        auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return a.colours.size() < 2 ? true : b.colours.size() < 2 ? false : a.range < b.range;
        });
        // Samples of a single colour cannot be split, so the palette may be smaller than asked:
        // samples of two colours give two entries even when eight are wanted.
        if (widest->colours.size() < 2 || widest->range <= 0) break;
        const int channel = widest->widest;
        std::vector<std::uint32_t>& list = widest->colours;
        const auto below = [channel](std::uint32_t a, std::uint32_t b) { return Channel(a, channel) < Channel(b, channel); };
        std::sort(list.begin(), list.end(), below);
        // Equal values stay on one side, so no colour lands in two boxes.
        const int median = Channel(list[list.size() / 2], channel);
        auto middle = std::lower_bound(list.begin(), list.end(), median,
                                       [channel](std::uint32_t a, int v) { return Channel(a, channel) < v; });
        // The median is also the lowest value here, so the cut moves behind its run. For 5, 5, 5,
        // 9 the median is 5 and the boxes become 5, 5, 5 and 9. A range above 0 ensures that
        // something larger remains for the upper box.
        if (middle == list.begin())
            middle = std::upper_bound(list.begin(), list.end(), median,
                                      [channel](int v, std::uint32_t a) { return v < Channel(a, channel); });
        Box upper;
        upper.colours.assign(middle, list.end());
        list.erase(middle, list.end());
        widest->Measure();
        upper.Measure();
        // push_back() may move the boxes and so invalidate `widest` and `list`; they must not be
        // used after it.
        boxes.push_back(std::move(upper));
    }
    for (const Box& box : boxes) reduced.palette.push_back(box.Average());
    // Remembers the answer per colour, so the palette is searched once for each distinct colour
    // rather than for each pixel.
    std::unordered_map<std::uint32_t, int> nearest;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (!IsOpaque(pixels[i])) continue;
        const std::uint32_t rgb = RgbOf(pixels[i]);
        auto found = nearest.find(rgb);
        if (found == nearest.end()) {
            int best = 0;
            long bestDistance = LONG_MAX;
            for (std::size_t p = 0; p < reduced.palette.size(); ++p) {
                long distance = 0;
                for (int c = 0; c < 3; ++c) {
                    const long d = Channel(rgb, c) - Channel(reduced.palette[p], c);
                    distance += d * d;
                }
                // The strict comparison gives a tie to the earlier palette entry.
                if (distance < bestDistance) bestDistance = distance, best = int(p);
            }
            found = nearest.emplace(rgb, best).first;
        }
        reduced.index[i] = found->second;
    }
    return reduced;
}

std::vector<TracedShape> TraceBitmap(const BitmapContent& bitmap, const TracePreset& preset) {
    std::vector<TracedShape> shapes;
    if (!Traceable(bitmap)) return shapes;
    const int width = bitmap.pixelWidth, height = bitmap.pixelHeight;
    const std::vector<std::uint32_t>& pixels = bitmap.pixels.get();
    // The black and white case makes at most one shape, whose rgb stays 0, black.
    if (preset.colours <= 0) {
        Mask mask(width, height);
        TracedShape shape;
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t pixel = pixels[std::size_t(row) * std::size_t(width) + std::size_t(x)];
                if (IsOpaque(pixel) && Luminance(RgbOf(pixel)) < preset.threshold) {
                    mask.Set(x, row);
                    ++shape.pixels;
                }
            }
        shape.nodes = Outline(mask, preset);
        // Outline() may drop every region as a speckle; a shape without nodes is left out.
        if (!shape.nodes.empty()) shapes.push_back(std::move(shape));
        return shapes;
    }
    const ReducedColours reduced = ReduceColours(bitmap, preset.colours);
    for (std::size_t p = 0; p < reduced.palette.size(); ++p) {
        Mask mask(width, height);
        TracedShape shape;
        shape.rgb = reduced.palette[p];
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < width; ++x)
                if (reduced.index[std::size_t(row) * std::size_t(width) + std::size_t(x)] == int(p)) {
                    mask.Set(x, row);
                    ++shape.pixels;
                }
        // An entry is an average, so it may be the nearest one for no pixel at all.
        if (!shape.pixels) continue;
        shape.nodes = Outline(mask, preset);
        if (!shape.nodes.empty()) shapes.push_back(std::move(shape));
    }
    // Sorts by masked pixels, which include speckles missing from the outline. Equal counts keep
    // their palette order.
    std::stable_sort(shapes.begin(), shapes.end(), [](const TracedShape& a, const TracedShape& b) { return a.pixels > b.pixels; });
    return shapes;
}
