// The document's colour context and the undoable change that applies one.
#pragma once

#include <vector>

#include "Colour/ColorContext.h"
#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

// What one colour-profile change applies: kind 3 makes `first` the
// document's context; kinds 1 and 2 put the given objects' colours in
// `second`.
struct ColorContextPair {
    int kind = 3;
    std::vector<WNodeHandle> nodes;
    ColorContext first;
    ColorContext second;
};

// The document's colour context, kept with its drawing (empty without one).
ColorContext GetDocumentColorContext(CDrawlibDoc* document);
// The contexts the engine holds packaged for the document (empty when none).
QvoString GetPackagedColorContexts(CDrawlibDoc* document);
bool SetPackagedColorContexts(CDrawlibDoc* document, const QvoString& packed);
// An object's colour context (empty when it has none of its own).
ColorContext GetObjectColorContext(CDrawlibDoc* document, const WNodeHandle& node);

// Logs the change as transaction 368 when the two contexts are equal, else
// 369; false when the document has no drawing or the log failed.
bool LogApplyColorProfileTransaction(CDrawlibDoc* document, const ColorContextPair& pair);
