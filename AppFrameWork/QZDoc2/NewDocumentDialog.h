// The New Document dialog: page size, orientation and colour mode of a new
// document, and the settings it leaves for the document.
#pragma once

#include <functional>

#include "Platform/QvoString.h"

class WQZDoc;

struct NewDocumentSettings {
    double pageWidth = 8.5 * 254000;   // internal units (254000 to the inch)
    double pageHeight = 11.0 * 254000;
    bool landscape = false;
    int colorMode = 0;                 // 0 CMYK, 1 RGB
    QvoString name;
};

// Shows "NewDocumentDialog"; false when cancelled. Nobody answering cancels.
bool ShowNewDocumentDialog(void* dataContext);
// Applies the settings the dialog left to the document.
void ApplyNewDocumentSettings(WQZDoc* document);
const NewDocumentSettings& GetNewDocumentSettings();

// Who answers the dialog: the framework, the console or a test. It may
// change the settings; its answer is whether the user chose OK.
using NewDocumentDialogRunner = std::function<bool(NewDocumentSettings&)>;
void SetNewDocumentDialogRunner(NewDocumentDialogRunner runner);
