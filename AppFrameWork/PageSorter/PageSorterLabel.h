// Page-name labels: words wrapped to a width, measured and drawn centred.
#pragma once

#include <functional>
#include <vector>

#include "Strings/QvoString.h"
#include "Win32/GdiTypes.h"
#include "Win32/Types.h"

// Breaks the text at blanks into lines no wider than `width` (a word wider
// than the width stands on a line of its own).
std::vector<QvoString> WrapWords(const QvoString& text, int width, const std::function<SIZE(const QvoString&)>& measure);
// The size of the wrapped text: the widest line by the lines' total height.
SIZE MeasureWrapped(const QvoString& text, int width, const std::function<SIZE(const QvoString&)>& measure);
// The size of the wrapped text in the context's font.
SIZE MeasureLabelText(HDC dc, const QvoString& text, int width);
// The same in the default user-interface font.
SIZE MeasureLabelTextOnScreen(const QvoString& text, int width);
// Draws the text wrapped to the rectangle's width, each line centred, from
// the rectangle's top on (not clipped to its bottom).
void DrawLabelText(HDC dc, const QvoString& text, const RECT& rect);
