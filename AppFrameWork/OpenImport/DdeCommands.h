// The commands another process of the same user sends to the running
// instance (open, print, print to, import, close, component source,
// watermark), by verb index.
#pragma once

#include "Strings/QvoString.h"

class WQZDoc;

// Runs one verb; 1 when done or ignored, 0 when it failed. Indices above
// 12 and 2, 4, 5, 6, 7 and 9 do nothing.
int ExecuteDdeCommand(int index, const QvoString& argument);
// Parses the command text and runs its verbs in order; 0 for a malformed text.
int ExecuteDdeCommandText(const QvoString& command);

// Shows the main window (maximised or normal when it was minimised), brings
// it to the top and puts the application under user control.
void BringMainWindowToFront();
// The open document with the path, else the file opened now (alreadyOpen
// false); the active document for an empty path. Null (after an error box)
// when there is none.
WQZDoc* FindOrOpenDocumentForCommand(const QvoString& path, bool& alreadyOpen);
// Prints the document for a command (to the printer, when one is named).
// False when the print manager does not take the document.
bool PrintDocumentForCommand(WQZDoc* document);
bool PrintDocumentToPrinterForCommand(WQZDoc* document, const QvoString& printer);

// The application's printing-for-a-command flag and its user-control state.
bool IsPrintingForCommand();
bool IsUnderUserControl();
void SetUnderUserControl(bool on);
