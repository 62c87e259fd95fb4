// Document services the application calls: the active document, file
// recovery at start-up, start-up requests, style-sheet import and the open
// task.
#pragma once

#include "Strings/QvoString.h"

class WQZDoc;
class WQZView;
struct StartupDocumentRequest;

// The document of the active view when it is one of this program's views.
WQZDoc* GetActiveDocument();

// Offers the backups an earlier run left for recovery; true when one was
// recovered.
bool RecoverBackupFilesAtStartup();

// Applies a component source or watermark request (kind 6 for start-up
// arguments) to the view's document.
void ApplyStartupArgumentToDocument(WQZView* view, const StartupDocumentRequest& request, int kind, int flag1,
                                    int flag2, int flag3, int flag4);

// Imports the file's style sheet into the active document; false when there
// is no active document or the file cannot be read.
bool ImportStyleSheetIntoActiveDocument(const QvoString& path);

// Opens the file into the document after checking that it exists; true on
// success. Fails cleanly (document unchanged) for files the engine cannot read.
bool RunOpenTask(WQZDoc* document, const QvoString& path, int readFlags, int noUserControl);
