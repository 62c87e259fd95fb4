// Guidelines made from a description: the node goes into the guides layer
// of the master page (or the given parent), selected, as one undoable step.
#pragma once

#include <cstdint>

#include "DocEngine/WNodeHandle.h"
#include "ToolBase/IDrawViewComponent.h"
#include "DocEngine/TransactionKinds.h"

class CDrawlibDoc;

// A guideline through two document points; with two equal points the
// orientation decides: 0 horizontal, 1 vertical.
struct GuidelineRecord {
    DocumentPoint start;
    DocumentPoint end;
    int32_t value = 0;  // the caller's, passed on
    uint8_t orientation = 0;
    uint8_t flags = 0;
    uint8_t third = 0;
    int32_t unpickAfterAdding = 0;  // AddGuidelineFromInfo leaves nothing selected
    WNodeHandle node;               // AddGuidelineFromInfo: receives the new guideline
};

// The transaction kind under which new objects are logged.
inline constexpr int kTransactionObjectCreation = TransactionKind::kObjectCreate;

// False when the document has no drawing, no guides layer (and no parent
// was given) or the transaction cannot be made; `created` receives the node.
bool CreateGuideline(CDrawlibDoc* document, const WNodeHandle& parent, const GuidelineRecord& record,
                     WNodeHandle* created);
// A guideline from the guideline page's description, in the guides layer:
// the node goes into the description, and the selection is emptied after
// when the description asks for it. False when its points are not finite
// or the guideline could not be made.
bool AddGuidelineFromInfo(CDrawlibDoc* document, GuidelineRecord& record);
