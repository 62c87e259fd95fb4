// The document commands that step the font size of the selected text.
#include "AppFrameWork/DocCommands/DocCommandSources.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "text/FontSizeSteps.h"

// The constant alone chooses the step; as in the handlers after it, nothing happens when there is
// no document.
void WDocCommandsDS::OnTxtOptFontIncrease() {
    if (WQZDoc* document = GetDocument()) StepSelectedTextSize(*document, kFontIncrease);
}
void WDocCommandsDS::OnTxtOptFontDecrease() {
    if (WQZDoc* document = GetDocument()) StepSelectedTextSize(*document, kFontDecrease);
}
// Takes the same path as the two handlers above, with a constant of its own.
void WDocCommandsDS::OnTxtFontComboIncrease() {
    if (WQZDoc* document = GetDocument()) StepSelectedTextSize(*document, kFontComboIncrease);
}
void WDocCommandsDS::OnTxtFontComboDecrease() {
    if (WQZDoc* document = GetDocument()) StepSelectedTextSize(*document, kFontComboDecrease);
}
