// The characters of the text edited on the canvas as nodes, the way the
// character-editing state shows and picks them: each character that shows
// a glyph has a node at the bottom left of its place (moved with its own
// shifts); line ends have none. Beside the text's box sit its two spacing
// markers, one below the bottom-left corner (line spacing, dragged up and
// down) and one right of the bottom-right corner (letter spacing, dragged
// sideways).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Tools/ObjectGeometry.h"
#include "Strings/QvoString.h"
#include "TextEngine/TextEdit.h"

class CDrawModel;
class IDrawViewComponent;
struct TextContent;

// The node of each character in document coordinates; none for a line end
// or a character whose line is not shown.
std::vector<std::optional<DocumentPoint>> CharacterNodePoints(const CDrawModel& model, const WNodeHandle& text);
// The character whose node lies within `tolerance` (document units) of the point; the nearest wins.
std::optional<size_t> CharacterNodeAt(const CDrawModel& model, const WNodeHandle& text, DocumentPoint at,
                                      double tolerance);
// The characters from the first to the last node inside the rectangle; empty when none lies inside.
std::optional<TextSelection> CharacterNodesIn(const CDrawModel& model, const WNodeHandle& text, const DocumentRect& box);

// The selected characters counted three ways: those that move both ways,
// those of paragraph text (they move up and down only: the lines around
// them would not follow a sideways move) and the line ends among them.
struct CharacterSelectionCounts {
    size_t free = 0, upDownOnly = 0, lineEnds = 0;
    size_t Sum() const { return free + upDownOnly + lineEnds; }
};
CharacterSelectionCounts CountSelectedCharacters(const TextContent& text, int objectType, TextSelection selection);
// The status text of the character-editing state: the count of selected
// characters, or the kind of text and its length when none is selected.
QvoString CharacterSelectionStatus(const TextContent& text, int objectType, TextSelection selection);

// The spacing markers: 1 the line-spacing marker, 3 the letter-spacing one.
inline constexpr int kSpacingMarkerNone = 0, kSpacingMarkerLines = 1, kSpacingMarkerLetters = 3;
// How far the markers sit from the box's corners, in device pixels.
inline constexpr int kSpacingMarkerOffsetPixels = 10;
// Where a spacing marker of the text lies (document coordinates); none without a box.
std::optional<DocumentPoint> SpacingMarkerPoint(IDrawViewComponent& view, const WNodeHandle& text, int marker);
// The spacing marker under the device point (within the markers' grace); 0 when none.
int SpacingMarkerAt(IDrawViewComponent& view, const WNodeHandle& text, int x, int y);
// The spacing mode of a press on a marker: the marker, one more with
// Shift (paragraph or word spacing); artistic text has no paragraph
// spacing and takes line spacing instead.
int SpacingModeFor(int marker, bool shift, bool artistic);

// The character selection after a press on the node of character `index`:
// a press on an unselected node selects it alone, on a selected one keeps
// the selection (to drag it); with `extend` (Ctrl) an unselected node joins
// the selection (the characters between come along: a selection is one
// range) and a selected one leaves it with the characters after it.
TextSelection SelectionAfterNodePress(TextSelection current, size_t index, bool extend);
