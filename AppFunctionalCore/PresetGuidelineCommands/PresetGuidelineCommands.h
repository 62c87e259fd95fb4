// Applying a guideline preset: the document's earlier preset guidelines go
// and the new set comes, as one undo step when logged.
#pragma once

#include "DocEngine/PresetGuidelines.h"

class CDrawlibDoc;

class CDrawPresetGuidelines : public CPresetGuidelines {
public:
    // Without a document nothing happens. Logged: one step (kind 8, "Preset
    // Guidelines"); unlogged: the changes join whatever step is open.
    // The description applied is kept in the drawing (undone with the step,
    // saved in the file), so a page set-up can lay the guidelines out again.
    static void Apply(const PGINFO& description, CDrawlibDoc* document, bool logged);
};

// The description last applied to the document; false when none was (or
// what the file holds is no valid description).
bool GetDocumentPresetGuidelines(const CDrawlibDoc* document, PGINFO& description);
// After a page set-up step: the document's preset guidelines laid out again
// for the new page, as a step of their own; nothing without a description
// or when they already lie where it puts them.
void ReapplyPresetGuidelinesAfterPageSetup(CDrawlibDoc* document);

// Deletes the preset guidelines under `node` (and the node itself when it is
// one); guidelines the user drew stay. Locked ones go all the same.
void ForEachGuidelineNode(const WNodeHandle& node, CDrawlibDoc* document);
