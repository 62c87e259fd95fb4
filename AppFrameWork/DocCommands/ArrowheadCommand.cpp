/*
 * Passes the current document on to arrowhead creation; without a document nothing happens.
 */
#include "AppFrameWork/DocCommands/DocCommandSources.h"
#include "AppFrameWork/DocServices/CreateArrowhead.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"

void WDocCommandsDS::OnCreateArrow() {
    if (WQZDoc* document = GetDocument()) CreateArrowheadFromSelection(document, false);
}
