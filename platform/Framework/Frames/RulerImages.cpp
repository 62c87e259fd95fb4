#include "Framework/Frames/RulerImages.h"

#include <cstdint>
#include <vector>

namespace Framework {

namespace {

constexpr uint32_t kInk = 0xFF000000, kFill = 0xFFFFFFFF;

// Rows of an image: '#' ink, '+' fill, anything else masked out.
using Pattern = std::vector<const char*>;

std::vector<uint32_t> Pixels(const Pattern& rows, int size, bool turned) {
    std::vector<uint32_t> pixels(size_t(size) * size_t(size), 0);
    for (int y = 0; y < int(rows.size()) && y < size; ++y)
        for (int x = 0; rows[size_t(y)][x] && x < size; ++x) {
            const char c = rows[size_t(y)][x];
            const uint32_t colour = c == '#' ? kInk : c == '+' ? kFill : 0;
            // Turned for vertical text: along the ruler becomes down it.
            pixels[turned ? size_t(x) * size + y : size_t(y) * size + x] = colour;
        }
    return pixels;
}

// Images 0 to 8 as given, then the same turned at 9 to 17.
HIMAGELIST Build(int size, const std::vector<Pattern>& images) {
    HIMAGELIST list = ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 18, 0);
    if (!list) return nullptr;
    for (bool turned : {false, true})
        for (int i = 0; i < 9; ++i)
            ImageList_AddPixels(list,
                                Pixels(i < int(images.size()) ? images[size_t(i)] : Pattern{}, size, turned).data());
    return list;
}

}  // namespace

// The stop lies in column 3 of each 8 by 8 tab image.
HIMAGELIST CreateRulerTabImages() {
    const Pattern left = {"...#", "...#", "...#", "...#", "...#####", "...#####"};
    const Pattern right = {"...#", "...#", "...#", "...#", "####", "####"};
    const Pattern decimal = {"...#", "...#", "...#.##", "...#.##", "#######", "#######"};
    const Pattern centre = {"...#", "...#", "...#", "...#", "#######", "#######"};
    return Build(8, {Pattern{}, left, right, decimal, centre});
}

// Markers are 9 pixels wide with their point in column 4.
HIMAGELIST CreateRulerIndentImages() {
    const Pattern gutterHandle = {"", "", "", "..#......#", ".##......##", "############", ".##......##", "..#......#"};
    const Pattern up = {"....#", "...#+#", "..#+++#", ".#+++++#", "#+++++++#", "#+++++++#", "#+++++++#", "#########"};
    const Pattern down = {"#########", "#+++++++#", "#+++++++#", "#+++++++#", ".#+++++#", "..#+++#", "...#+#", "....#"};
    const Pattern both = {"#########", ".#+++++#", "..#+++#",  "...#+#",   "....#",
                          "...#+#",    "..#+++#",  ".#+++++#", "#########"};
    const Pattern origin = {"....#", "....#", "....#", "....#", "#########", "....#", "....#", "....#", "....#"};
    return Build(12, {gutterHandle, up, up, down, both, origin});
}

}  // namespace Framework
