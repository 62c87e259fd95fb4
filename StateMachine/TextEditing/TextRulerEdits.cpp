/*
 * Sets the tabs and indents of the caret's paragraph, or the frame's columns, for the paragraph
 * text in the current edit session. The two paragraph setters pass a small change function to one
 * helper, which finds the paragraph and runs the change through the session's Edit. The column
 * setter logs its change on the session's document and frame instead.
 */
#include "StateMachine/TextEditing/TextRulerEdits.h"

#include <algorithm>
#include <functional>

#include "DocEngine/CDrawlibDoc.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextFrameSteps.h"

namespace {

TextEditSession* EditedParagraphText() {
    TextEditSession* session = TextEditSession::Current();
    return session && session->Content() && session->Frame().GetObjectType() == OBJ_PARAGRAPH_TEXT ? session : nullptr;
}

// Changes the caret's paragraph as one step named `name`.
bool ChangeCaretParagraph(const wchar_t* name, const std::function<void(ParagraphAttributes&)>& change) {
    TextEditSession* session = EditedParagraphText();
    if (!session) return false;
    return session->Edit(name, [&](TextContent& text, TextSelection& selection) {
        const std::wstring_view chars = text.text.view();
        // Counts the line breaks before the caret: in "ab\ncd" caret 2 gives paragraph 0 and caret
        // 3 gives 1. A caret beyond the text counts as its end, which keeps the iterator in range.
        const size_t index = size_t(std::count(chars.begin(), chars.begin() + std::min(selection.caret, chars.size()), L'\n'));
        // The paragraphs up to this one keep what they show now.
        while (text.paragraphs.size() <= index) text.paragraphs.push_back(text.ParagraphAt(text.paragraphs.size()));
        const ParagraphAttributes before = text.paragraphs[index];
        change(text.paragraphs[index]);
        // Setting the values the paragraph already has reports no change.
        return !(text.paragraphs[index] == before);
    });
}

}  // namespace

bool SetEditedParagraphTabs(const std::vector<TabStop>& tabs) {
    return ChangeCaretParagraph(L"Tabs", [&](ParagraphAttributes& p) { p.tabs = tabs; });
}

bool SetEditedParagraphIndents(double firstLine, double left, double right) {
    if (firstLine < 0 || left < 0 || right < 0) return false;
    return ChangeCaretParagraph(L"Indents", [&](ParagraphAttributes& p) {
        p.firstIndent = firstLine, p.leftIndent = left, p.rightIndent = right;
    });
}

bool SetEditedFrameColumns(int columns, double gutter) {
    TextEditSession* session = EditedParagraphText();
    return session && LogTextFrameColumns(session->Document(), session->Frame(), columns, gutter);
}
