// The entry to the Options dialog. The settings component that draws the
// dialog is not part of this build: showing the dialog prints the page it
// opened at, so commands and scripts can see what was asked.
#pragma once

#include "Platform/QvoString.h"

// Writes the preferences back, then shows the dialog at the page. A request
// while the dialog is showing is dropped.
void OpenOptionsDialog(int page, int flag = 0);
// The same at page 14, flag 0.
void ShowOptionsDialogAtPage14();
// Shows the dialog without the guard. The three customisation pages (21,
// 22, 23) open as page 87 with their sub-page.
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
