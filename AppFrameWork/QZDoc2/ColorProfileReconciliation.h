// Deciding and applying the colour contexts when objects arrive from a
// source with other colour settings, or when the user edits the document's.
//
// Modes: 0 objects imported from a file, 1 placed metafile objects, 2 a
// style sheet read from a file (never asks), 3 a further source kind, 4 the
// document's own colour settings (previewed live).
#pragma once

#include <memory>
#include <vector>

#include "Colour/ColorContext.h"
#include "DocEngine/WNodeHandle.h"
#include "DocEngine/TransactionMgr.h"

class WQZDoc;
class WCuiColorSystemDS;

enum ColorReconcileMode : int {
    kReconcileImport = 0,
    kReconcileMetafile = 1,
    kReconcileStyleSheet = 2,
    kReconcileOtherSource = 3,
    kReconcileDocumentSettings = 4,
};

// The dialog mode of the colour-settings data source for a reconciliation
// mode; -1 when the mode sets none.
int ColorDialogModeFor(int mode);

// The preview of one dialog run: at most one grouper is open at a time.
struct ColorPreviewScope {
    std::unique_ptr<CTransactionGrouper> grouper;
    WQZDoc* document = nullptr;
    WCuiColorSystemDS* source = nullptr;
    int mode = 0;
    std::vector<WNodeHandle> nodes;
};

void ApplyColorContexts(WQZDoc* document, int mode, const std::vector<WNodeHandle>& nodes,
                        const ColorContext& newContext, const ColorContext& sourceContext,
                        const ColorContext& incomingContext);
// Cancels a running preview, opens a new grouper and applies the data
// source's current choice inside it.
void BeginColorPreview(ColorPreviewScope& scope);
