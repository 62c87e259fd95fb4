// Stepping the font size of the edited text's selection or of the selected
// text objects: by the application's step, or to the next size of the size
// list.
#pragma once

#include "Preferences/PrefObject.h"

class CDrawlibDoc;

// Commands of the view, and their twins while text is edited on screen.
inline constexpr unsigned kFontIncrease = 33655, kFontComboIncrease = 33656, kFontDecrease = 33657,
                          kFontComboDecrease = 33658;
inline constexpr unsigned kEditFontIncrease = 43042, kEditFontComboIncrease = 43043, kEditFontDecrease = 43044,
                          kEditFontComboDecrease = 43045;

inline constexpr double kMinFontSize = 0.001, kMaxFontSize = 3000;  // points

// The step record filled for a command (sizes in points).
struct FontSizeStep {
    int changed = 0;
    double current = 0;
    double next = 0;
    double step = 0;
    bool stepFlag = false;  // by the step (else through the size list)
    bool grow = false;
    bool listFlag = false;  // the list's next size up
};

// The application's step in whole points, at least 1.
CAppPrefObject<int>& FontSizeStepPreference();

// Fills the record for a command; false (flags left) for any other id.
bool ParseFontSizeCommand(FontSizeStep& record, unsigned id, double currentSize);
// The size a command gives `size`: by the step, clamped to the limits, or
// the list's next size up or down.
double SteppedFontSize(const FontSizeStep& record, double size);
// The size list's next size below `size` (down) or above it (up); the
// limit itself beyond the list's ends.
double NextListFontSize(double size, bool up);

// Steps the size of the edited selection or of the selected text objects as
// one undo step; the count changed, 0 when nothing changed (a size already
// at its limit).
int StepSelectedTextSize(CDrawlibDoc& document, unsigned id);
