// Steps on pages and the selection that only their performers make: the
// page numbering, a page's duplicate and step and repeat.
#pragma once

#include "DocEngine/EnginePerformers.h"
#include "DocEngine/TransactionRecords.h"

class CDrawlibDoc;
class CDrawModel;

// The document's page numbering (CDocPrefs) as one step; 0 when the values
// are the document's already or out of range (first number 1 to
// kMaxFirstPageNumber, start-on page 1 to the most pages, style 0 to 4).
inline constexpr int kMaxFirstPageNumber = 99999;
inline constexpr int kMaxPageNumberStyle = 4;
int LogPageNumberingTransaction(CDrawlibDoc* document, const PageNumberingValues& values);

// Copies page `page` before (or after) itself as one step, its layers with
// their names and settings, and their objects when asked; 0 for a page
// that is not there or a document that holds the most pages.
int LogDuplicatePageTransaction(CDrawlibDoc* document, int page, bool before, bool withContent);

// Makes the page the active one as one step (undo gives the page and layer
// that were active back); 0 for a node that is no page of the document.
int LogPageCleanupDesktopTransaction(CDrawlibDoc* document, const WNodeHandle& page, int number);

// Copies page `page` after page `after` (0: first) inside the open change
// set, its layers with their names and settings, and their objects when
// asked; false for a page that is not there or at the most pages.
bool CopyPageAfter(CDrawModel& model, int page, int after, bool withContent);

void AddPageStepPerformers(const PerformerSink& add);
