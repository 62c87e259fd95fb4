// The document engine's interface of a document.
#pragma once

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

class IDrawDocComponent {
public:
    virtual ~IDrawDocComponent() = default;

    virtual CDrawlibDoc* GetDrawlibDoc() = 0;

    virtual QvoString GetPathName() const = 0;
    virtual QvoString GetTitle() const = 0;
    virtual bool IsModified() const = 0;
    // True once the document's content came from its file (or it was
    // initialised as a new drawing).
    virtual bool DidFileLoad() const = 0;

    // The node at the root of the object tree; null for an empty document.
    virtual WNodeHandle GetRootNode() const = 0;
    virtual bool HasAnyObject() const = 0;
    virtual int GetSelectionCount() const = 0;
};
