// Colour changes of the selection as undoable steps: a fill, an outline's
// colour, a whole outline, and the colours a document keeps in its palette.
// Each step joins an open transaction (a group or a preview) and makes its
// own otherwise; each answers false when it changed nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "Colour/ColorSpec.h"
#include "DocEngine/DrawFill.h"
#include "DocEngine/DrawOutline.h"

class CDrawlibDoc;
class CDrawModel;

// The fill of every selected, unlocked object. The trailing values are the
// fill tool's options, which this engine does not use.
bool DoFillTransactionWithFill(CDrawlibDoc* document, const Fill& fill, int options = 0, std::int32_t target = -1,
                               int flags = 0, int reserved = 0);
// Removes the fill of the selection.
bool SetFillToNone(CDrawlibDoc* document);
// The outline colour of the selected objects that have an outline.
bool DoOutlineColorTransaction(CDrawlibDoc* document, const Outline& outline, int options = 0, int reserved = 0);
// The whole outline of every selected object (objects without one get it).
bool DoOutlineTransaction(CDrawlibDoc* document, const Outline& outline, std::int32_t target = 1, int reserved = 0);
// Outline presets are numbered from 39701; the first is the outline a new
// object gets. False for an unknown preset or when nothing changed.
inline constexpr int kFirstOutlinePreset = 39701;
bool PresetPen(CDrawlibDoc* document, int preset);
// The outline a new object gets in the document.
Outline OUTGetDefaultOutline(const CDrawlibDoc* document, int which = 0);

// The document palette: colours, each kept once, in the order added. It
// lives on the drawing's root, so it is saved with the file and changes
// undo exactly.
struct DocPaletteColor {
    CLR_COLORSPEC color;
    QvoString name;
    friend bool operator==(const DocPaletteColor&, const DocPaletteColor&) = default;
};
std::vector<DocPaletteColor> GetDocPaletteColors(const CDrawModel& model);
// Adds the colour (false when the palette has it already or the colour has
// no model).
bool AddDocPaletteColor(CDrawlibDoc* document, const CLR_COLORSPEC& color, const QvoString& name);
