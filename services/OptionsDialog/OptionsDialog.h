// The entry to the Options dialog: the application hands the settings
// component (platform/Settings) the page, the active document's filters, the
// page groups and its hooks.
#pragma once

#include "Strings/QvoString.h"

// Writes the preferences back, then shows the dialog at the page. A request
// while the dialog is showing is dropped.
void OpenOptionsDialog(int page, int flag = 0);
// The same at page 14, flag 0.
void ShowOptionsDialogAtPage14();
// Shows the dialog without the guard. The three customisation pages (21,
// 22, 23) open as page 87 with their sub-page. Nothing is shown when the
// settings component cannot be had.
void ShowOptionsDialog(int page, int flag = 0);

bool IsOptionsDialogOpen();

// What the last showing opened (tests).
struct OptionsDialogShowing {
    int page = -1;
    QvoString subPage;
    int count = 0;
};
const OptionsDialogShowing& LastOptionsDialogShowing();

// The outline units of the dialogs follow the document units again.
void OUTUpdateOutlineUnits();
