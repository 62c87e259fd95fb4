// Selecting the masters of selected clones and the clones of selected
// masters, in the view's document. Both answer 1 (the commands' result).
#pragma once

class WQZDoc;
class WQZView;

// The selection becomes the masters of the selected clones that lie on the
// page of the first clone's master; the view goes to that page first. A
// master inside an effect is represented by the outermost effect control
// around it. Without selected clones the selection empties.
int SelectCloneMasters(WQZView* view);
// The selection becomes the clones, shown on the current page, of the
// selected masters. An empty selection stays as it is.
int SelectCloneDependents(WQZView* view);
// Whether a selected master has a clone shown on the current page.
bool HasCloneDependentsOnCurrentPage(WQZDoc* document);
