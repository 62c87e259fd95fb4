// Whether node editing (the shape tool's editing of an object's nodes) is on
// for a document.
#pragma once

class CDrawlibDoc;

// No node-editing tool exists yet, so node editing is never on.
bool CRVIsNodeEditEnabled(const CDrawlibDoc* document);
