// What a drawing's model tells its document as it changes (kept apart from
// the model, so a document's header needs no model types).
#pragma once

#include "DocEngine/WNodeHandle.h"
#include "Win32/Guid.h"

class IDrawModelListener {
public:
    virtual ~IDrawModelListener() = default;
    virtual void ModelNodeAdded(const WNodeHandle&) {}
    virtual void ModelNodeDeleted(const WNodeHandle&, bool /*undoing*/) {}
    virtual void ModelPagesChanged() {}
    virtual void ModelLayerChanged(const GUID& /*layer*/, bool /*removed*/) {}
    virtual void ModelPageCountChanged(int /*before*/, int /*after*/, int /*count*/) {}
    virtual void ModelSelectionChanged() {}
};
