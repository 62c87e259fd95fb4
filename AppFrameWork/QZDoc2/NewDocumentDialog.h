// The New Document dialog's run and the settings it leaves for the new
// document: `WQZApp::CreateNewDocument` shows it (stopping when it returns
// false), creates the document and applies the choices.
#pragma once

#include <functional>

#include "Binding/IDataSource.h"
#include "Strings/QvoString.h"

class WQZDoc;
class WNewDocumentDataSource;

// What the dialog's runner works on: the data source the dialog binds to
// (its properties and commands), and a title to give the document.
struct NewDocumentSettings {
    WNewDocumentDataSource* source = nullptr;
    QvoString name;
};

// Loads the destinations, starts the data source and shows the dialog when
// the application shows it; true when a new document is to be made. Without
// a data context the application's framework (or, outside a run, the
// library's own instance) supplies the data source.
bool ShowNewDocumentDialog(IDataContext* dataContext);
// Sets up pages, paper, orientation, units, resolution, scale, preview and
// colour context of the new document from the dialog's choices, as one
// setting-up step that leaves no undo history.
bool ApplyNewDocumentSettings(IDataContext* dataContext, WQZDoc* document);
inline void ApplyNewDocumentSettings(WQZDoc* document) { ApplyNewDocumentSettings(nullptr, document); }
// Records the creation in the macro recorder (when one records): with the
// dialog's options as a structure, else the plain creation call.
void RecordNewDocumentCreation(IDataContext* dataContext, WQZDoc* document, bool fromDialog);
// The New Document data source reached from the context (see ShowNewDocumentDialog).
WNewDocumentDataSource* GetNewDocumentDataSource(IDataContext* dataContext);
// The outline-properties data source of a data context, or null.
IDataSource* GetOutlinePropertiesDataSource(IDataContext* dataContext);

// Who answers the dialog: the framework, the console or a test. It may work
// on the data source; its answer is whether the user chose OK (the data
// source's OnOK runs then, unless the runner ran it).
using NewDocumentDialogRunner = std::function<bool(NewDocumentSettings&)>;
void SetNewDocumentDialogRunner(NewDocumentDialogRunner runner);
