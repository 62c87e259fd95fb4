// What the application data source answers about the active document and
// view: whether a new document can be made from the selection, which nodes
// it would take, and whether the document's or the selection's colours can
// be added to the document palette.
#pragma once

#include <vector>

#include "DocEngine/WNodeHandle.h"

class WQZDoc;
class WQZView;

namespace AppDocumentStates {

// The pages selected in the page sorter while the view shows it, else the
// selected objects; empty without a document.
std::vector<WNodeHandle> NodesForDocumentFromSelection(WQZDoc* document, WQZView* activeView);
// "DocumentFromSelectionEnabled": there is something to copy.
bool IsDocumentFromSelectionEnabled(WQZDoc* document, WQZView* activeView);
// "CanAddAllDocumentColors": the document has at least one object.
bool CanAddAllDocumentColors(WQZDoc* document);
// "CanAddAllSelectedObjectsColors": at least one object is selected.
bool CanAddAllSelectedObjectsColors(WQZDoc* document);

}  // namespace AppDocumentStates
