// "Close All" of the Windows menu: every document closes, the modified ones
// after their save question; a document whose task runs stays open.
#pragma once

class CDrawlibApp;

// First asks each modified document whose task is not running to save (a
// cancel closes nothing and answers false), then closes every document
// whose task is not running. A document left open for its running task is
// reported once with a warning.
bool CloseAllDocuments(CDrawlibApp& app);
