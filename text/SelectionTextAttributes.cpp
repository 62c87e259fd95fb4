/*
 * Reads and changes character attributes for whatever text is current: the on-screen editing
 * session if it belongs to the document, else the selected text objects. Session changes go
 * through the session's Edit, object changes through ChangeSelectedTextObjects, which edits copies
 * and writes them back within one transaction. In both cases the callback reports whether anything
 * differed, so a change without effect leaves no undo step for objects. SelectedTextObjects is the
 * common filter, and the nodes it returns had text data when it looked.
 */
#include "text/SelectionTextAttributes.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "TextEngine/TextEdit.h"
#include "TextEngine/TextQueries.h"

namespace {

// A session on another document, or one without content, counts as none, and callers fall back to
// the object selection.
TextEditSession* SessionOf(CDrawlibDoc& document) {
    TextEditSession* session = TextEditSession::Current();
    return session && &session->Document() == &document && session->Content() ? session : nullptr;
}

// Every character's attributes changed, the runs kept in step; false (the
// content as it was) when no character shows a difference.
bool ChangeAll(TextContent& content, const std::function<void(CharAttributes&)>& change) {
    const TextContent before = content;
    // Empty text has no characters to carry attributes, so the change goes to the base attributes,
    // which later typing can start from.
    if (content.text.empty()) {
        change(content.base);
        return !(content == before);
    }
    ChangeAttributes(content, 0, content.text.length(), change);
    // Compares character by character rather than run by run, because applying a change may divide
    // the runs differently without altering how a character looks.
    for (size_t i = 0; i < content.text.length(); ++i)
        if (!(content.AttributesAt(i) == before.AttributesAt(i))) return true;
    // Puts the original runs back, so that a regrouping alone does not count as a change.
    content = before;
    return false;
}

}  // namespace

std::vector<WNodeHandle> SelectedTextObjects(CDrawlibDoc& document) {
    std::vector<WNodeHandle> texts;
    const CDrawModel* model = document.GetDrawModel();
    if (!model) return texts;
    for (const WNodeHandle& node : model->GetSelection())
        if (const NodeData* data = model->GetData(node);
            data && IsTextObjectType(data->objectType) && data->geometry.text.IsSet())
            texts.push_back(node);
    return texts;
}

std::vector<WNodeHandle> SelectedParagraphFrames(CDrawlibDoc& document) {
    std::vector<WNodeHandle> frames;
    // While text is edited, the object selection is ignored: editing an artistic text gives an
    // empty list even if paragraph texts are selected.
    if (TextEditSession* session = SessionOf(document)) {
        if (session->Frame().GetObjectType() == OBJ_PARAGRAPH_TEXT) frames.push_back(session->Frame());
        return frames;
    }
    for (const WNodeHandle& node : SelectedTextObjects(document))
        if (node.GetObjectType() == OBJ_PARAGRAPH_TEXT) frames.push_back(node);
    return frames;
}

SelectionTextAttributes GetSelectionTextAttributes(CDrawlibDoc& document) {
    SelectionTextAttributes result;
    const CDrawModel* model = document.GetDrawModel();
    if (TextEditSession* session = SessionOf(document)) {
        const TextContent& content = *session->Content();
        const TextSelection selection = session->Selection();
        // With the caret at 5 this is character 4, the one just before it; at 0 there is none
        // before, so index 0 is used.
        const size_t at = selection.Empty() ? (selection.caret ? selection.caret - 1 : 0) : selection.Start();
        result.attributes = content.AttributesAt(at);
        result.fromDefaults = false;
        const NodeData* data = model->GetData(session->Frame());
        result.kind = data && data->objectType == OBJ_ARTISTIC_TEXT ? TextSelectionKind::Artistic
                      : TUSRIsHTMLText(session->Frame(), 0)         ? TextSelectionKind::WebParagraph
                                                                    : TextSelectionKind::Paragraph;
        return result;
    }
    const std::vector<WNodeHandle> texts = SelectedTextObjects(document);
    if (texts.empty()) return result;
    // Only the first object's first character is reported; the loop below looks at the others just
    // to settle the kind.
    result.attributes = model->GetData(texts.front())->geometry.text.get().AttributesAt(0);
    result.fromDefaults = false;
    bool artistic = false, paragraph = false, allWeb = true;
    for (const WNodeHandle& node : texts) {
        if (model->GetData(node)->objectType == OBJ_ARTISTIC_TEXT) {
            artistic = true;
        } else {
            paragraph = true;
            allWeb = allWeb && TUSRIsHTMLText(node, 0);
        }
    }
    // A mix of artistic and paragraph text counts as paragraph text. It is a web paragraph if
    // every paragraph in it is one, since artistic texts leave `allWeb` alone; the test for
    // `paragraph` is needed because `allWeb` starts out true.
    result.kind = artistic && !paragraph ? TextSelectionKind::Artistic
                  : allWeb && paragraph  ? TextSelectionKind::WebParagraph
                                         : TextSelectionKind::Paragraph;
    return result;
}

namespace {

// Changes every character of the edited text, or of each selected text
// object, as one step.
bool ChangeWholeTexts(CDrawlibDoc& document, const wchar_t* name, const std::function<void(CharAttributes&)>& change) {
    if (TextEditSession* session = SessionOf(document))
        return session->Edit(name, [&change](TextContent& content, TextSelection&) { return ChangeAll(content, change); });
    return ChangeSelectedTextObjects(document, TransactionKind::kTextEdit, name,
                                     [&change](NodeData& data) { return ChangeAll(data.geometry.text.edit(), change); });
}

}  // namespace

bool ChangeSelectedTextObjects(CDrawlibDoc& document, int kind, const wchar_t* name,
                               const std::function<bool(NodeData&)>& change) {
    const std::vector<WNodeHandle> texts = SelectedTextObjects(document);
    CDrawModel* model = document.GetDrawModel();
    if (texts.empty() || !model) return false;
    TRANSACTION* transaction = TRACreateTransaction(&document, kind, name);
    if (!transaction) return false;
    bool changed = false;
    for (const WNodeHandle& node : texts) {
        // Works on a copy, so edits made by a callback that then returns false are dropped.
        NodeData data = *model->GetData(node);
        if (!change(data)) continue;
        if (!model->SetData(node, data)) {
            // One refused write cancels the step for all the texts, including those already
            // written, instead of logging part of it.
            TRACancelTransaction(transaction);
            return false;
        }
        changed = true;
    }
    if (!changed) {
        TRACancelTransaction(transaction);
        return false;
    }
    return TRALogTransaction(transaction);
}

// Covers the whole edited text, even when only part of it is selected, unlike ApplyTextAttributes.
bool ClearCharacterShifts(CDrawlibDoc& document, bool) {
    return ChangeWholeTexts(document, L"Align to Baseline", [](CharAttributes& a) { a.baselineShift = 0; });
}

bool ApplyTextAttributes(CDrawlibDoc& document, const wchar_t* name,
                         const std::function<void(CharAttributes&)>& change) {
    if (TextEditSession* session = SessionOf(document)) {
        // A bare caret changes nothing, and the call does not fall through to the selected
        // objects.
        if (session->Selection().Empty()) return false;
        return session->Edit(name, [&change](TextContent& content, TextSelection& selection) {
            const TextContent before = content;
            ChangeAttributes(content, selection.Start(), selection.End(), change);
            // Tells Edit whether the content differs, so that setting a value the characters
            // already have is reported as no change.
            return !(content == before);
        });
    }
    return ChangeWholeTexts(document, name, change);
}
