// Objects made by another program's OLE server and embedded in a document.
// This system runs no such servers: every request declines, so a caller's
// failure path (tell the user, leave the document as it was) always runs.
#pragma once

#include "Win32/Guid.h"

// Asks the server of the class to create a new object; true when it did.
bool OleCreateServerItem(const GUID& clsid);

// Asks the application's document service for a job on a document; true
// when it prepared one. No such service runs here: it always declines.
bool OlePrepareDocumentServiceJob();
