// The status bar's texts: the cursor position (category 0), the selection's
// object text and details (categories 3 and 2) with its fill and outline
// swatches, and the small writers the rest of the application uses.
#pragma once

#include <initializer_list>

#include "Strings/QvoString.h"
#include "ToolBase/StatusRecords.h"
#include "ToolBase/WDrawStatBar.h"

class WQZDoc;

// The application's status bar, made at the foot of the main frame on first
// use; null without an application or a main frame.
WDrawStatBar* GetDrawStatusBar();

// What the selection texts say.
struct SelectionStatusTexts {
    QvoString object;   // kind (or count) and layer
    QvoString details;  // size and centre
    StatusSwatch fill, outline;
};

// A resource format with its arguments as texts: each "%s" or "%d" takes the
// next argument; a placeholder without one, and any other "%", stay as they
// are, so a translated format can never read past its arguments.
QvoString ComposeStatusText(const QvoString& format, std::initializer_list<QvoString> args);

// A resource text, or `fallback` when the resource library has none.
QvoString StatusResource(const wchar_t* guid, const wchar_t* fallback);
// The legacy string of a number of the core's resource library ("QZCoreIntl"), or `fallback`.
QvoString StatusLegacy(int number, const wchar_t* fallback);
// The texts for the document's selection, lengths in its unit; or for the
// objects gathered of it (the box and centre are the selection's).
SelectionStatusTexts ComposeSelectionStatusTexts(WQZDoc& document);
SelectionStatusTexts ComposeSelectionStatusTexts(WQZDoc& document, const WDSMDrawObjectInfo& objects);
// The selection's width, height and centre in the document's unit.
QvoString SelectionBoxText(WQZDoc& document);
// Composes the texts of the document's selection and writes categories 3
// and 2 and the swatches; 0 without a document.
int SetSelectionStatusText(WQZDoc* document);
// The same for the given nodes of the document.
int SetSelectionStatusText(WQZDoc* document, const WDSMSelect& selection);
// The same for the active document.
int RefreshSelectionStatusText();
// "( x, y )" of a document point in the user's coordinates, into category 0.
int ShowCursorPositionStatus(WQZDoc* document, double x, double y);
// A move in progress by (dx, dy) document units: its offset, distance and
// direction; and a box being drawn: its width and height. Both scaled by the
// drawing scale, shown in category 3.
QvoString FormatMoveText(const WQZDoc& document, double dx, double dy);
// The same for a move kind: 20 and 26 a move, 21 to 24 the nudges, 25 a
// shift; empty for other kinds.
QvoString FormatMoveText(const WQZDoc& document, int kind, double dx, double dy);
QvoString FormatBoxSizeText(const WQZDoc& document, double width, double height);
int ShowMoveStatus(WQZDoc* document, double dx, double dy);
int ShowBoxStatus(WQZDoc* document, double width, double height);
void SetStatusBarCategoryText(const QvoString& text, int category);
// Empties categories 3 and 2 (in that order) and the swatches.
void ClearObjectStatusText();
