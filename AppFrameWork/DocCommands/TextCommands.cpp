// The document commands on the selected text: font-size steps and the
// edit-text dialog.
#include "AppFrameWork/DocCommands/DocCommandSources.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "text/EditTextDialog.h"
#include "text/FontSizeSteps.h"
#include "text/SelectionTextAttributes.h"
#include "text/TextStatistics.h"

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
    if (!texts.empty()) OpenEditTextDialog(*document, texts.front(), false, false);
}

void WDocCommandsDS::OnTextStats() {
    if (WQZDoc* document = GetDocument()) ShowTextStatisticsDialog(*document);
}

void WDocCommandsDS::OnAlignToBaseline() {
    if (WQZDoc* document = GetDocument()) ClearCharacterShifts(*document, false);
}
void WDocCommandsDS::OnStraightentext() {
    if (WQZDoc* document = GetDocument()) ClearCharacterShifts(*document, true);
}
