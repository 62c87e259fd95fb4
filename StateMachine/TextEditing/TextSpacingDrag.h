// Dragging a text's spacing: the spacing markers of the character-editing
// state and the spacing handles of on-canvas editing drag one edge of the
// text's box (the right edge for letter and word spacing, the bottom for
// line and paragraph spacing); the ratio of the dragged box to the text's
// box is the stretch of that spacing.
#pragma once

#include <optional>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"
#include "Tools/ObjectGeometry.h"
#include "TransientDraw/Geometry.h"

class CDrawlibDoc;

// Spacing modes: 1 line, 2 paragraph, 3 letter, 4 word spacing.
inline constexpr int kSpacingLines = 1, kSpacingParagraphs = 2, kSpacingLetters = 3, kSpacingWords = 4;
// Letter and word spacing drag sideways, line and paragraph spacing up and down.
inline constexpr bool IsHorizontalSpacing(int mode) { return mode >= kSpacingLetters; }

// The box as a drag from `from` to `to` leaves it: its right edge
// (sideways) or its bottom (up and down) moved as far as the pointer.
DocumentRect SpacingDragBox(const DocumentRect& box, int mode, DocumentPoint from, DocumentPoint to);
// The stretch of the dragged box against the text's box along the mode's
// axis; none within half a percent of 1, for a box of no size, or when
// the edge went onto or past the opposite one.
std::optional<double> SpacingDragRatio(const DocumentRect& box, const DocumentRect& dragged, int mode);
// Applies the spacing drag to the text as one text-edit step; false when
// the ratio is within half a percent of 1 or nothing changed.
bool ApplySpacingDrag(CDrawlibDoc& document, const WNodeHandle& text, const DocumentRect& box,
                      const DocumentRect& dragged, int mode);
// The preview curve of a dragged box: its bottom edge and its right edge.
std::vector<Transient::LPoint> SpacingCurvePoints(const DocumentRect& box);
// The cursor of a spacing mode, from the first or the second cursor set.
QvoString SpacingCursor(int mode, bool secondSet);
