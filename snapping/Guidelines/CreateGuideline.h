// Guidelines made from a description: the node goes into the guides layer
// of the master page (or the given parent), selected, as one undoable step.
#pragma once

#include <cstdint>

#include "DocEngine/WNodeHandle.h"
#include "ToolBase/IDrawViewComponent.h"
#include "DocEngine/TransactionKinds.h"

class CDrawlibDoc;

// A guideline through two document points; orientation 0 horizontal, 1 vertical.
struct GuidelineRecord {
    DocumentPoint start;
    DocumentPoint end;
    uint16_t reserved = 0;
    uint8_t orientation = 0;
    uint8_t flags = 0;
};

// The transaction kind under which new objects are logged.
inline constexpr int kTransactionObjectCreation = TransactionKind::kObjectCreate;

// False when the document has no drawing, no guides layer (and no parent
// was given) or the transaction cannot be made; `created` receives the node.
bool CreateGuideline(CDrawlibDoc* document, const WNodeHandle& parent, const GuidelineRecord& record,
                     WNodeHandle* created);
