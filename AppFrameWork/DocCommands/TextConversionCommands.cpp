// The document commands that change the case of the selected text, convert
// it between artistic and paragraph text, and fit it to its frame or to a path.
#include "AppFrameWork/DocCommands/DocCommandSources.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "ResourceLib/Resources.h"
#include "text/ChangeCase.h"
#include "text/ConvertText.h"
#include "text/FitTextToFrame.h"
#include "text/FitTextToPath.h"

namespace {

// Shared by the five fixed-case handlers, which pass GetDocument() on unchecked: with no document
// the command does nothing.
void ChangeCase(WQZDoc* document, TextCase textCase) {
    if (document) ChangeSelectedTextCase(*document, textCase);
}

}  // namespace

// The case is not fixed here, unlike in the handlers below, but left to the dialog.
void WDocCommandsDS::OnChangeCase() {
    if (WQZDoc* document = GetDocument()) RunChangeCaseDialog(*document);
}
void WDocCommandsDS::OnSentenceCase() { ChangeCase(GetDocument(), TextCase::Sentence); }
void WDocCommandsDS::OnLowerCase() { ChangeCase(GetDocument(), TextCase::Lower); }
void WDocCommandsDS::OnUpperCase() { ChangeCase(GetDocument(), TextCase::Upper); }
void WDocCommandsDS::OnTitleCase() { ChangeCase(GetDocument(), TextCase::Title); }
void WDocCommandsDS::OnToggleCase() { ChangeCase(GetDocument(), TextCase::Toggle); }

// The state is an int, 1 for enabled and 0 for disabled; with no document && stops at the null
// pointer and the result is 0.
int WDocCommandsDS::GetChangeCaseEnable() {
    WQZDoc* document = GetDocument();
    return document && CanChangeSelectedTextCase(*document) ? 1 : 0;
}

void WDocCommandsDS::OnConvertText() {
    if (WQZDoc* document = GetDocument()) ConvertSelectedText(*document);
}

// Asks ConvertibleText just as the caption does, so the null handle that disables the command also
// selects the caption's first string.
int WDocCommandsDS::GetConvertTextEnable() {
    WQZDoc* document = GetDocument();
    return document && !ConvertibleText(*document).IsNull() ? 1 : 0;
}

QvoString WDocCommandsDS::GetConvertTextCaption() {
    WQZDoc* document = GetDocument();
    const WNodeHandle text = document ? ConvertibleText(*document) : WNodeHandle();
    // The null test must come first, so that the object type is read only from a handle that is
    // set. An artistic text gets the second string, any other convertible text the third.
    const wchar_t* caption = text.IsNull()                                ? L"0c096f56-07d5-4c10-9efb-17cd1bccddad"
                             : text.GetObjectType() == OBJ_ARTISTIC_TEXT ? L"e4ab313a-a9c8-4340-b53c-d17503c63fc2"
                                                                         : L"3a5ff361-7da9-41d0-8ee3-165c6b145e95";
    return Framework::Resources::GetString(caption);
}

void WDocCommandsDS::OnFitTextToFrame() {
    if (WQZDoc* document = GetDocument()) FitSelectedTextToFrame(*document);
}
int WDocCommandsDS::GetFitTextToFrameEnable() {
    WQZDoc* document = GetDocument();
    return document && CanFitTextToFrame(*document) ? 1 : 0;
}

void WDocCommandsDS::OnFitTextToCurve() {
    if (WQZDoc* document = GetDocument()) FitSelectedTextToPath(*document);
}
// Only the text member of the result is tested; a null text means disabled.
int WDocCommandsDS::GetFitTextToCurveEnable() {
    WQZDoc* document = GetDocument();
    return document && !SelectedTextAndPath(*document).text.IsNull() ? 1 : 0;
}
