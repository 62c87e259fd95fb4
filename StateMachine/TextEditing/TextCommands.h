// The on-canvas text commands of the view (43002 to 43039): caret moves and
// their selecting twins, deleting words and characters, and kerning the
// selected range. A text object is its own single frame here, so frame
// moves go to the text's ends; line moves need the layout and are left to
// the caller.
#pragma once

#include "TextEngine/TextEdit.h"

inline constexpr unsigned kFirstTextCommand = 43002;
inline constexpr unsigned kLastTextCommand = 43039;
inline constexpr unsigned kTextRangeKernIncrease = 43038;
inline constexpr unsigned kTextRangeKernDecrease = 43039;
// How far one kerning command moves the selected characters apart, in
// percent of a space.
inline constexpr double kRangeKernStep = 10;

inline bool IsTextCommand(unsigned id) { return id >= kFirstTextCommand && id <= kLastTextCommand && id != 43034; }

struct TextCommandResult {
    bool handled = false;
    bool changed = false;  // the text changed (one undoable step)
    int line = 0;          // -1 a line up, 1 a line down: the caller moves by the layout
    bool extend = false;   // a selecting command
};

TextCommandResult ApplyTextCommand(TextContent& content, TextSelection& selection, unsigned id);
