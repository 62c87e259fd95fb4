#include "AppFrameWork/QZDoc2/NewDocumentDialog.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"

namespace {
struct DialogState {
    NewDocumentSettings settings;
    NewDocumentDialogRunner runner;
};
DialogState& State() {
    static DialogState state;
    return state;
}
}  // namespace

bool ShowNewDocumentDialog(void*) {
    // TODO: show "NewDocumentDialog" with the colour-system data source.
    return State().runner ? State().runner(State().settings) : false;
}

void ApplyNewDocumentSettings(WQZDoc* document) {
    if (!document) return;
    const NewDocumentSettings& settings = State().settings;
    if (!settings.name.IsEmpty()) document->SetTitle(document->GetUniqueDocTitle(settings.name));
    // Page size, orientation and colour mode go to the document's pages,
    // which come with the engine's page model.
}

const NewDocumentSettings& GetNewDocumentSettings() { return State().settings; }

void SetNewDocumentDialogRunner(NewDocumentDialogRunner runner) { State().runner = std::move(runner); }
