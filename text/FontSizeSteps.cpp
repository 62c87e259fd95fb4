/*
 * Turns a font size command into a new size and applies it to the edited selection or the selected
 * text objects. The command id fills a FontSizeStep record, SteppedFontSize computes the next size
 * from it, and ApplyTextAttributes writes that size. The size is computed once, from the
 * attributes GetSelectionTextAttributes reports, so text of mixed sizes ends up at one size.
 */
#include "text/FontSizeSteps.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "text/SelectionTextAttributes.h"

namespace {

// The sizes of the size list, in points.
constexpr double kListSizes[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 48, 56, 64, 72};

}  // namespace

CAppPrefObject<int>& FontSizeStepPreference() {
    static CAppPrefObject<int> preference(L"Text", L"FontSizeStep", 1);
    return preference;
}

bool ParseFontSizeCommand(FontSizeStep& record, unsigned id, double currentSize) {
    record.changed = 0;
    // A stored preference of zero or less still steps by one point.
    record.step = std::max(1, FontSizeStepPreference().GetValue());
    record.current = currentSize;
    switch (id) {
    case kFontIncrease:
    case kEditFontIncrease: record.stepFlag = true, record.grow = true; return true;
    case kFontDecrease:
    case kEditFontDecrease: record.stepFlag = true, record.grow = false; return true;
    case kFontComboIncrease:
    case kEditFontComboIncrease: record.listFlag = true, record.stepFlag = false; return true;
    case kFontComboDecrease:
    case kEditFontComboDecrease: record.listFlag = false, record.stepFlag = false; return true;
    }
    // For an unknown id the flags stay as they were, though `changed`, `step` and `current` have
    // already been written.
    return false;
}

// Needs the list in ascending order. Going up from 12 or 13 gives 14, and from 72 the upper limit;
// going down, 12 gives 11, 13 gives 12, 100 gives 72 and 6 the lower limit.
double NextListFontSize(double size, bool up) {
    if (up) {
        const double* next = std::upper_bound(std::begin(kListSizes), std::end(kListSizes), size);
        return next == std::end(kListSizes) ? kMaxFontSize : *next;
    }
    const double* at = std::lower_bound(std::begin(kListSizes), std::end(kListSizes), size);
    return at == std::begin(kListSizes) ? kMinFontSize : *(at - 1);
}

double SteppedFontSize(const FontSizeStep& record, double size) {
    if (!record.stepFlag) return std::clamp(NextListFontSize(size, record.listFlag), kMinFontSize, kMaxFontSize);
    // Drops digits beyond a thousandth of a point before stepping: 12.3456 grows by 1 to 13.345.
    // Shrinking 0.5 by 1 would give -0.5 and is clamped to 0.001.
    const double truncated = std::trunc(size * 1000) / 1000;
    return std::clamp(record.grow ? truncated + record.step : truncated - record.step, kMinFontSize, kMaxFontSize);
}

int StepSelectedTextSize(CDrawlibDoc& document, unsigned id) {
    const SelectionTextAttributes current = GetSelectionTextAttributes(document);
    if (current.fromDefaults) return 0;
    FontSizeStep record;
    if (!ParseFontSizeCommand(record, id, current.attributes.size)) return 0;
    record.next = SteppedFontSize(record, record.current);
    if (record.next == record.current) return 0;  // at a limit: nothing changes
    const double size = record.next;
    if (!ApplyTextAttributes(document, L"Font Size", [size](CharAttributes& a) { a.size = size; })) return 0;
    // The count is in characters of the selection while text is edited on screen, and in objects
    // otherwise.
    const TextEditSession* session = TextEditSession::Current();
    if (session && &session->Document() == &document) return int(session->Selection().End() - session->Selection().Start());
    return int(SelectedTextObjects(document).size());
}
