/*
 * Carries out the edits that dragging and clicking on a ruler make to tab stops, indents and
 * columns, working in place on the structures passed in. Tab edits put the list back in position
 * order and report where the touched stop ended up. Indent edits first clamp the position to the
 * range for that marker, and column edits trade width between a gutter and its columns. Counts are
 * clamped to the array sizes before they are used as bounds.
 */
#include "Framework/Frames/RulerTextEdits.h"

#include <algorithm>
#include <cstdlib>

namespace Framework {

namespace {
// A gutter this narrow no longer shrinks, a column this narrow no longer narrows.
constexpr int kNarrowestGutter = 9;
constexpr int kNarrowestColumn = 24;
// Neither column of a moved gutter goes below this.
constexpr int kNarrowestMovedColumn = 25;

// Sorts by position and makes `index` follow its stop; a negative index just sorts. The stop is
// copied first because sorting overwrites its slot, then found again by position and kind. Among
// equal stops the last one is taken.
void SortTabs(RulerTabs& tabs, int& index) {
    const int count = std::clamp<int>(tabs.count, 0, RulerTabs::kMaxTabs);
    const RulerTab moved = index >= 0 ? tabs.tabs[index] : RulerTab{};
    std::stable_sort(tabs.tabs, tabs.tabs + count, [](const RulerTab& a, const RulerTab& b) { return a.position < b.position; });
    if (index < 0) return;
    for (int i = 0; i < count; ++i)
        if (tabs.tabs[i].position == moved.position && tabs.tabs[i].kind == moved.kind) index = i;
}
}  // namespace

int StopKindOfImage(int image) {
    switch (image) {
    case 2: return 1;  // right
    case 3: return 3;  // decimal
    case 4: return 2;  // centre
    default: return 0;  // left
    }
}

int NextDefaultTabKind(int image) {
    switch (image) {
    case 1: return 2;  // left to right
    case 2: return 4;  // right to centre
    case 4: return 3;  // centre to decimal
    default: return 1;  // decimal (or none) to left
    }
}

bool AddTabStop(RulerTabs& tabs, int position, int kind, int nearest, int maximum) {
    const int count = std::clamp<int>(tabs.count, 0, RulerTabs::kMaxTabs);
    if (count >= std::min(maximum, RulerTabs::kMaxTabs)) return false;
    // The distance is inclusive: with a stop at 100 and `nearest` 5, position 105 is refused and
    // 106 accepted.
    for (int i = 0; i < count; ++i)
        if (std::abs(tabs.tabs[i].position - position) <= nearest) return false;
    tabs.tabs[count] = RulerTab{0, kind, position};
    tabs.count = int16_t(count + 1);
    int index = count;
    SortTabs(tabs, index);
    return true;
}

int MoveTabStop(RulerTabs& tabs, int index, std::optional<int> position) {
    const int count = std::clamp<int>(tabs.count, 0, RulerTabs::kMaxTabs);
    if (index < 0 || index >= count) return -1;
    if (!position) {
        std::copy(tabs.tabs + index + 1, tabs.tabs + count, tabs.tabs + index);
        tabs.count = int16_t(count - 1);
        return -1;
    }
    tabs.tabs[index].position = *position;
    // Stops at 100, 200 and 300 with the first moved to 250 become 200, 250, 300, and the result
    // is 1.
    SortTabs(tabs, index);
    return index;
}

std::pair<int, int> IndentDragRange(const RulerIndents& in, int kind, int width) {
    switch (kind) {
    case 3:
        if (in.firstLine > in.left) return {0, width + in.left - in.right - in.firstLine};
        return {in.left - in.firstLine, width - in.right};
    case 4: return {std::max(in.firstLine, in.left), width};
    default: return {0, width - in.right};
    }
}

void ApplyIndentMarker(RulerIndents& in, int kind, int position, int width) {
    const auto [low, high] = IndentDragRange(in, kind, width);
    // Indents wider than the column can put high below low, which std::clamp does not allow; the
    // marker then stays at low.
    position = std::clamp(position, low, std::max(low, high));
    switch (kind) {
    case 1: in.firstLine = position; break;
    case 2: in.left = position; break;
    case 3:
        // Both move together and keep their difference.
        in.firstLine += position - in.left;
        // Set after firstLine, whose shift is measured from the old left indent.
        in.left = position;
        break;
    case 4: in.right = width - position; break;
    default: break;
    }
}

void ResizeColumns(RulerColumns& c, int gutter, int kind, int m) {
    const int n = std::clamp(c.count, 0, RulerColumns::kMaxColumns);
    if (gutter < 0 || gutter + 1 >= n || m == 0) return;
    RulerColumns::Column& before = c.columns[gutter];
    RulerColumns::Column& after = c.columns[gutter + 1];
    if (kind == 3) {
        // All or nothing: with 60 units in the column after, a movement of 35 leaves 25 and is
        // done, while 36 changes nothing.
        if (before.width + m < kNarrowestMovedColumn || after.width - m < kNarrowestMovedColumn) return;
        before.width += m, after.width -= m;
        return;
    }
    if (kind != 1 && kind != 2) return;
    if (c.equalWidth) {
        // Twice the movement, spread: every gutter changes by it, every
        // column by (n - 1) / n of it the other way.
        int d = 2 * m * (kind == 1 ? -1 : 1);
        int narrowest = c.columns[0].gutter;
        for (int i = 0; i + 1 < n; ++i) narrowest = std::min(narrowest, c.columns[i].gutter);
        // A gutter must not become negative. With d = -20 a narrowest gutter of 15 takes half,
        // -10; one of 5 cannot take that either and closes by exactly 5.
        if (narrowest + d < 0) d /= 2;
        if (narrowest + d < 0) d = -narrowest;
        // Three columns and d = 20 add 40 to the two gutters, so each column gives 40 / 3, cut to
        // 13.
        const int dc = -d * (n - 1) / n;
        for (int i = 0; i < n; ++i) {
            if (i + 1 < n) c.columns[i].gutter += d;
            c.columns[i].width = std::max(0, c.columns[i].width + dc);
        }
        return;
    }
    // The column before (kind 1) or after (kind 2) takes what the gutter gives.
    RulerColumns::Column& column = kind == 1 ? before : after;
    // The gutter shrinks when its leading edge moves forward or its trailing edge moves back.
    const bool shrinkGutter = (kind == 1) == (m > 0);
    const int amount = std::abs(m);
    if (shrinkGutter) {
        if (before.gutter < kNarrowestGutter) return;
        const int d = std::min(amount, before.gutter);
        before.gutter -= d, column.width += d;
    } else {
        if (column.width <= kNarrowestColumn) return;
        const int d = std::min(amount, column.width);
        before.gutter += d, column.width -= d;
    }
}

}  // namespace Framework
