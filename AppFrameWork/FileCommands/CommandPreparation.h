// What the file commands do to the active view's state machine before they
// run: the pick state is restarted so that no tool or text editing holds
// the document while it is saved, printed or exported.
#pragma once

class WQZDoc;

namespace CommandPreparation {

// True while text of the document is being edited on the canvas.
bool IsTextBeingEdited(const WQZDoc& document);
void RestartPickState();
// Unless the page sorter is shown: it stays for the commands run from it.
void RestartPickStateUnlessPageSorter();
// Only while text of the document is being edited.
void RestartPickStateWhileTextEdited(const WQZDoc& document);

}  // namespace CommandPreparation
