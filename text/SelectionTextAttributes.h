// The character attributes of what is selected, and changes to them: the
// selection of the text edited on screen, or else every selected text
// object as a whole.
#pragma once

#include <functional>
#include <vector>

#include "DocEngine/DrawText.h"
#include "DocEngine/DrawTypes.h"
#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

// What GetSelectionTextAttributes reports the attributes came from.
enum class TextSelectionKind { Artistic = 0, Paragraph = 1, WebParagraph = 2 };

struct SelectionTextAttributes {
    CharAttributes attributes;
    TextSelectionKind kind = TextSelectionKind::Paragraph;
    bool fromDefaults = true;  // no text edited or selected: the defaults
};

// The attributes of the first selected character (the one before the
// caret without a selection) of the text edited on screen; else of the
// first character of the first selected text object.
SelectionTextAttributes GetSelectionTextAttributes(CDrawlibDoc& document);

// The text objects of the selection, in selection order.
std::vector<WNodeHandle> SelectedTextObjects(CDrawlibDoc& document);

// Changes the selected text objects as one undo step of `kind` named
// `name`: `change` edits a copy of each one's data and answers whether it
// changed it. True when one changed; nothing is logged otherwise.
bool ChangeSelectedTextObjects(CDrawlibDoc& document, int kind, const wchar_t* name,
                               const std::function<bool(NodeData&)>& change);

// Changes the selected characters of the text edited on screen, or every
// character of the selected text objects, as one undo step named `name`;
// true when something changed.
bool ApplyTextAttributes(CDrawlibDoc& document, const wchar_t* name,
                         const std::function<void(CharAttributes&)>& change);

// The paragraph frames whose columns the selection's attributes show and
// set: the frame edited on screen, else the selected paragraph texts.
std::vector<WNodeHandle> SelectedParagraphFrames(CDrawlibDoc& document);

// Puts every character of the edited text, or of the selected text objects,
// back on the baseline as one undo step; true when one was shifted. Texts
// keep no horizontal shifts or angles here, so straightening (`straighten`)
// does the same.
bool ClearCharacterShifts(CDrawlibDoc& document, bool straighten);
