// The document commands on the selected text: font-size steps, the
// edit-text dialog, statistics, baseline shifts and spell assist.
#include "AppFrameWork/DocCommands/DocCommandSources.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "StateMachine/TextEditing/TextFrameSteps.h"
#include "TextEngine/TextQueries.h"
#include "services/TextOperations/TextOperations.h"
#include "StateMachine/States/TextSpacingStates.h"
#include "ToolBase/StateMachineFunctions.h"
#include "text/EditTextDialog.h"
#include "text/EncodeTextDialog.h"
#include "text/FontSizeSteps.h"
#include "text/SelectionTextAttributes.h"
#include "text/SpellAssist.h"
#include "text/TextStatistics.h"

// The four size commands differ only in the step constant they pass, and each does nothing without
// a document.
void WDocCommandsDS::OnTxtOptFontIncrease() {
    if (WQZDoc* document = GetDocument()) StepSelectedTextSize(*document, kFontIncrease);
}
void WDocCommandsDS::OnTxtOptFontDecrease() {
    if (WQZDoc* document = GetDocument()) StepSelectedTextSize(*document, kFontDecrease);
}
void WDocCommandsDS::OnTxtFontComboIncrease() {
    if (WQZDoc* document = GetDocument()) StepSelectedTextSize(*document, kFontComboIncrease);
}
void WDocCommandsDS::OnTxtFontComboDecrease() {
    if (WQZDoc* document = GetDocument()) StepSelectedTextSize(*document, kFontComboDecrease);
}

void WDocCommandsDS::OnEditText() {
    WQZDoc* document = GetDocument();
    if (!document) return;
    const std::vector<WNodeHandle> texts = SelectedTextObjects(*document);
    // With several texts selected only the first one is opened.
    if (!texts.empty()) OpenEditTextDialog(*document, texts.front(), false, false);
}

void WDocCommandsDS::OnEncodeText() {
    // This guard also covers the lines below: a result of 1 means there is a document and at least
    // one selected text, so front() has an element to return.
    if (!GetEncodeTextEnable()) return;
    WQZDoc* document = GetDocument();
    ShowEncodeTextDialog(*document, SelectedTextObjects(*document).front());
}

int WDocCommandsDS::GetEncodeTextEnable() {
    WQZDoc* document = GetDocument();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    // The selection must be exactly one object and that object must count as text; a text selected
    // together with a rectangle gives 0.
    if (!model || model->GetSelectionCount() != 1 || SelectedTextObjects(*document).empty()) return 0;
    // Not while the letters of a text are kerned by hand.
    if (SMGetActiveStateMachine() && StateMachine::GetActiveStateIdentifier() == CStateTextManualKern::kStateId)
        return 0;
    return 1;
}

namespace {

// The selected paragraph frames in selection order; empty unless every
// selected object is one.
std::vector<WNodeHandle> SelectedParagraphFrames(const CDrawModel& model) {
    std::vector<WNodeHandle> frames;
    for (const WNodeHandle& node : model.GetSelection()) {
        const NodeData* data = model.GetData(node);
        // A single other object empties the result, so two frames and a rectangle give no frames
        // at all rather than two.
        if (!data || data->objectType != OBJ_PARAGRAPH_TEXT) return {};
        frames.push_back(node);
    }
    return frames;
}

// The selected paragraph texts that are not valid web text.
std::vector<WNodeHandle> SelectedNonWebParagraphs(const CDrawModel& model) {
    std::vector<WNodeHandle> found;
    for (const WNodeHandle& node : model.GetSelection()) {
        const NodeData* data = model.GetData(node);
        // Unlike the frame list above, this one skips objects of other types, so a mixed selection
        // still yields its paragraph texts.
        if (data && data->objectType == OBJ_PARAGRAPH_TEXT && !TUSRIsValidHTMLTextNode(node)) found.push_back(node);
    }
    return found;
}

}  // namespace

// One web paragraph in the selection is enough for 1. With one web and one ordinary paragraph
// selected, this can be 1 while the enable query below is 1 too, since there is still something to
// convert.
int WDocCommandsDS::GetMakeTextHTMLCompatible() {
    WQZDoc* document = GetDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return 0;
    for (const WNodeHandle& node : model->GetSelection()) {
        const NodeData* data = model->GetData(node);
        if (data && data->objectType == OBJ_PARAGRAPH_TEXT && TUSRIsHTMLText(node, 0)) return 1;
    }
    return 0;
}

int WDocCommandsDS::GetMakeTextHTMLCompatibleEnable() {
    WQZDoc* document = GetDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    // Enabled by what is left to convert, so it gives 0 once every selected paragraph is valid web
    // text.
    return model && !SelectedNonWebParagraphs(*model).empty() ? 1 : 0;
}

// The value passed in is ignored: the command only makes texts compatible and never turns that
// back.
void WDocCommandsDS::PutMakeTextHTMLCompatible(const int&) {
    WQZDoc* document = GetDocument();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return;
    const std::vector<WNodeHandle> texts = SelectedNonWebParagraphs(*model);
    if (!texts.empty()) {
        // Held as a copy, because the selection is about to be replaced and has to be put back in
        // the same order. The conversion is handed the document and no list of texts, which is why
        // the selection is narrowed around it.
        const std::vector<WNodeHandle> saved = model->GetSelection();
        model->ReplaceSelection(texts);  // only the paragraph texts change
        MakeTextHTMLCompatible(document, true);
        model->ReplaceSelection(saved);
    }
    // Sent even when nothing was converted, so a bound control reads the actual value again
    // instead of keeping the one it tried to set.
    NotifyPropertyChanged(L"MakeTextHTMLCompatible");
}

int WDocCommandsDS::GetLinkTextFramesEnable() {
    WQZDoc* document = GetDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    // A link needs two ends, and the frame list is empty when anything but paragraph text is
    // selected, so such a selection disables the command.
    return model && SelectedParagraphFrames(*model).size() >= 2 ? 1 : 0;
}

void WDocCommandsDS::OnLinkTextFrames() {
    WQZDoc* document = GetDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return;
    const std::vector<WNodeHandle> frames = SelectedParagraphFrames(*model);
    // Repeats the condition of the enable query, so the command holds to it even when called
    // without asking first.
    if (frames.size() < 2) return;
    // Every link or none: a refused one (a frame already linked) gives back the others.
    CTransactionGrouper step(document->GetTransactionMgr(), L"Link Text Frames");
    if (!step.Start()) return;
    // Starts at 1 because each frame is linked to the one before it: A, B and C selected in that
    // order give the links A to B and B to C. If the second is refused, the cancel takes back the
    // first as well.
    for (size_t i = 1; i < frames.size(); ++i)
        if (!LogLinkTextFrames(*document, frames[i - 1], frames[i])) {
            step.Cancel();
            return;
        }
    // Reached only when every pair was linked, which makes the whole chain one undo step.
    step.Commit();
}

void WDocCommandsDS::OnTextStats() {
    if (WQZDoc* document = GetDocument()) ShowTextStatisticsDialog(*document);
}

void WDocCommandsDS::OnAlignToBaseline() {
    // Shares its helper with OnStraightentext below; only the flag differs, false here and true
    // there.
    if (WQZDoc* document = GetDocument()) ClearCharacterShifts(*document, false);
}
// One text that qualifies is enough: a paragraph text selected with an artistic text on a path
// still gives 1, while the path text alone gives 0.
int WDocCommandsDS::GetAlignToBaselineEnable() {
    WQZDoc* document = GetDocument();
    if (!document) return 0;
    // Artistic text on a path has its characters placed by the path.
    for (const WNodeHandle& node : SelectedTextObjects(*document)) {
        const NodeData* data = document->GetDrawModel()->GetData(node);
        // The type is tested first, so pathObject is read only for artistic text and any other
        // text type enables the command at once.
        if (data->objectType != OBJ_ARTISTIC_TEXT || !data->geometry.text->pathObject) return 1;
    }
    return 0;
}
void WDocCommandsDS::OnStraightentext() {
    if (WQZDoc* document = GetDocument()) ClearCharacterShifts(*document, true);
}

WXmlNode WDocCommandsDS::GetSpellAssistSuggestions() {
    // The list is rebuilt on every read, so the old tree has to go first. Without a document the
    // caller still gets a root, only with no items.
    m_spellAssistSuggestions.Clear();
    WXmlNode root = m_spellAssistSuggestions.CreateRootElement(L"SpellAssistSuggestions");
    if (WQZDoc* document = GetDocument()) {
        unsigned index = 0;
        for (const QvoString& suggestion : SpellAssistSuggestions(*document)) {
            WXmlNode item = root.AppendChild(L"itemData");
            // Counts from 0 in the order the suggestions arrive, so three suggestions get 0, 1 and
            // 2.
            item.SetAttribute(L"index", QvoString::Format(L"%u", index++));
            item.SetAttribute(L"name", suggestion);
        }
    }
    return root;
}
// Takes a suggestion by number rather than by its text and passes the number on unchanged, so it
// has to refer to the same order the list above was written in.
void WDocCommandsDS::PutSpellAssistSuggestion(const unsigned& index) {
    if (WQZDoc* document = GetDocument()) ApplySpellAssistSuggestion(*document, index);
}
void WDocCommandsDS::OnSpellAssistDelete() {
    if (WQZDoc* document = GetDocument()) DeleteSpellAssistWord(*document);
}
// Ignoring and its reversal below are one call with opposite flags, so a change to one handler
// usually concerns the other.
void WDocCommandsDS::OnSpellAssistIgnore() {
    if (WQZDoc* document = GetDocument()) SetSpellAssistIgnore(*document, true);
}
void WDocCommandsDS::OnSpellAssistUnIgnore() {
    if (WQZDoc* document = GetDocument()) SetSpellAssistIgnore(*document, false);
}
