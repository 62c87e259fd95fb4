// Applying a guideline preset: the document's earlier preset guidelines go
// and the new set comes, as one undo step when logged.
#pragma once

#include "DocEngine/PresetGuidelines.h"

class CDrawlibDoc;

class CDrawPresetGuidelines : public CPresetGuidelines {
public:
    // Without a document nothing happens. Logged: one step (kind 8, "Preset
    // Guidelines"); unlogged: the changes join whatever step is open.
    static void Apply(const PGINFO& description, CDrawlibDoc* document, bool logged);
};

// Deletes the preset guidelines under `node` (and the node itself when it is
// one); guidelines the user drew stay. Locked ones go all the same.
void ForEachGuidelineNode(const WNodeHandle& node, CDrawlibDoc* document);
