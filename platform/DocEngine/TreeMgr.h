// The engine's tree manager of a document: its ordered selection, asked by
// level (the level is kept for callers; the one selection serves them all).
#pragma once

#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

class CTreeMgr {
public:
    explicit CTreeMgr(CDrawlibDoc* document) : m_document(document) {}

    WNodeHandle GetFirstSelected(int level = 0) const;
    int GetSelectedCount(int level = 0) const;
    bool SelectNode(const WNodeHandle& node, int level = 0);
    bool DeselectNode(const WNodeHandle& node);
    bool IsSelected(const WNodeHandle& node) const;

private:
    CDrawlibDoc* m_document;
};
