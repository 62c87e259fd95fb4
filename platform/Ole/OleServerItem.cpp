/*
 * Stubs that answer false to each request without looking at the class identifier.
 */
#include "Ole/OleServerItem.h"

bool OleCreateServerItem(const GUID&) { return false; }

bool OlePrepareDocumentServiceJob() { return false; }
