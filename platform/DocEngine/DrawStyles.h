// The document's style sheet: object, paragraph, character and colour
// styles (the kind is the style's category), each a name, the style it is
// based on and its definition text (what it sets over its base). The
// styles live in the drawing's root node (as "style:<kind>:<name>" and
// "style-base:<kind>:<name>" values), so transactions undo their changes and
// the native file keeps them. Objects name the style they follow in their
// extras; their own attributes are the overrides.
#pragma once

#include <array>
#include <vector>

#include "Strings/QvoString.h"

class CDrawlibDoc;
class CDrawModel;

enum StyleKind : int { STYLE_OBJECT = 0, STYLE_PARAGRAPH = 1, STYLE_CHARACTER = 2, STYLE_COLOUR = 3 };
inline constexpr int kStyleKindCount = 4;

struct DrawStyle {
    StyleKind kind = STYLE_OBJECT;
    QvoString name;
    QvoString definition;
    QvoString base;  // the style this one is based on; empty: none
    friend bool operator==(const DrawStyle&, const DrawStyle&) = default;
};

// The document's styles, by kind and then name.
std::vector<DrawStyle> STYGetStyles(const CDrawlibDoc* document);
// Adds or replaces a style, as a transaction of its own (or inside the open
// one). False for an empty name or a document without a drawing.
bool STYSetStyle(CDrawlibDoc* document, const DrawStyle& style);
// Adds or replaces a style inside the transaction open on the model.
bool STYWriteStyle(CDrawModel& model, const DrawStyle& style);
// The styles stored in a native file. False with the reason in `error` for
// a missing or damaged file.
bool STYReadStyleSheetFile(const QvoString& path, std::vector<DrawStyle>& styles, QvoString& error);
// Takes the styles of the kinds switched on from the file into the
// document as one undoable step. Collision 0 replaces styles of the same
// name; 1 keeps the document's. False (nothing changed) when the file cannot
// be read.
bool LogImportStyleSheet(CDrawlibDoc* document, const QvoString& path, const std::array<bool, kStyleKindCount>& kinds,
                         int collision, QvoString* error = nullptr);
// Writes the document's styles alone (no drawing content) as a native file.
bool STYWriteStyleSheetFile(const CDrawlibDoc* document, const QvoString& path, QvoString* error = nullptr);
