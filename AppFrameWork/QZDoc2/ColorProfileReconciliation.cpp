/*
 * Settles which colour contexts apply when objects arrive or the document's colour settings are
 * edited, and logs the outcome as colour-profile transactions. ReconcileColorProfiles tries the
 * packaged contexts first, then the fixed rule for style sheets, and otherwise the settings source
 * with its dialog. On that last path a ColorPreviewScope carries the open transaction grouper
 * between preview, commit and cancel. Whichever route applies a change does so through
 * ApplyColorContexts.
 */
#include "AppFrameWork/QZDoc2/ColorProfileReconciliation.h"

#include "AppFrameWork/DocServices/ColorProfileTransaction.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "CustomUi/WCuiColorSystemDS.h"
#include "DocEngine/DrawModel.h"
#include "Utilities/CallJournal.h"

namespace {

constexpr int kChangeObjects = 1;
constexpr int kChangeSourceObjects = 2;
constexpr int kChangeDocument = 3;

// True for modes 1 to 3. Import (0) and document settings (4) are logged as changes of the
// document and carry no nodes.
bool ObjectMode(int mode) { return mode >= kReconcileMetafile && mode <= kReconcileOtherSource; }

// Which colour models the objects use. This engine keeps every fill and
// outline colour as RGB.
void TellColorModelsInUse(WQZDoc* document, const std::vector<WNodeHandle>* nodes, WCuiColorSystemDS& source) {
    // With a node list, one node that has data in the model is enough, so an empty list gives
    // false; without a list the whole document is asked.
    bool any = false;
    CDrawModel* model = document->GetDrawModel();
    if (model && nodes) {
        for (const WNodeHandle& node : *nodes)
            if (model->GetData(node)) any = true;
    } else {
        any = document->HasAnyObject();
    }
    source.SetObjectsExist(any, false, false);
}

void CancelPreview(ColorPreviewScope& scope) {
    if (scope.grouper) {
        scope.grouper->Cancel();
        scope.grouper.reset();
    }
    if (scope.source) scope.source->ClearSourceProfileNames();
}

}  // namespace

int ColorDialogModeFor(int mode) {
    switch (mode) {
    case kReconcileImport: return 1;
    case kReconcileMetafile: return 2;
    case kReconcileOtherSource: return 10;
    case kReconcileDocumentSettings: return 3;
    default: return -1;
    }
}

// Logs at most two transactions and leaves out those that would change nothing. Example: a style
// sheet passes the current context as both new and incoming, so the first is skipped, and the
// second is logged only when the source context differs from the current one.
void ApplyColorContexts(WQZDoc* document, int mode, const std::vector<WNodeHandle>& nodes,
                        const ColorContext& newContext, const ColorContext& sourceContext,
                        const ColorContext& incomingContext) {
    if (!document) return;
    const bool batch = mode != kReconcileDocumentSettings;
    if (batch) QvoUtils::JournalStep("ColorService.BeginBatch");
    // Read once, before anything is logged, so both tests below compare with the context the
    // document had on entry.
    const ColorContext current = GetDocumentColorContext(document);
    ColorContextPair pair;
    pair.kind = ObjectMode(mode) ? kChangeObjects : kChangeDocument;
    if (ObjectMode(mode)) pair.nodes = nodes;
    pair.first = newContext;
    pair.second = incomingContext;
    if (!(current == newContext) || !(current == incomingContext)) LogApplyColorProfileTransaction(document, pair);
    if (ObjectMode(mode) && (!(sourceContext == current) || !(incomingContext == current))) {
        ColorContextPair second{kChangeSourceObjects, nodes, sourceContext, incomingContext};
        LogApplyColorProfileTransaction(document, second);
    }
    if (batch) QvoUtils::JournalStep("ColorService.EndBatch");
}

void BeginColorPreview(ColorPreviewScope& scope) {
    if (!scope.document || !scope.source) return;
    // Each new choice replaces the one previewed before; without the cancel, its changes would be
    // added to those of the earlier group.
    if (scope.grouper) {
        scope.grouper->Cancel();
        scope.grouper.reset();
    }
    // The choice survives the source's names being cleared.
    ColorContext chosenDocument = scope.source->GetChosenDocumentContext();
    ColorContext chosenIncoming = scope.source->GetChosenIncomingContext();
    ColorContext sourceContext = scope.source->GetSourceContext();
    scope.source->ClearSourceProfileNames();
    CTransactionMgr* manager = scope.document->GetTransactionMgr();
    if (!manager) return;
    scope.grouper = std::make_unique<CTransactionGrouper>(manager, L"Color Settings");
    // A group that does not start is dropped, so a grouper left in the scope always means a
    // started one that must be committed or cancelled.
    if (!scope.grouper->Start()) {
        scope.grouper.reset();
        return;
    }
    ApplyColorContexts(scope.document, scope.mode, scope.nodes, chosenDocument, sourceContext, chosenIncoming);
}

bool WQZDoc::ReconcileColorProfiles(int mode, const QvoString& sourceName, const ColorContext* sourceContext,
                                    const std::vector<WNodeHandle>* nodes) {
    const ColorContext current = GetDocumentColorContext(this);
    const std::vector<WNodeHandle> noNodes;
    const std::vector<WNodeHandle>& affected = nodes ? *nodes : noNodes;
    ColorContext source = sourceContext ? *sourceContext : current;

    // Contexts the engine kept packaged for the document apply without asking.
    ColorContext packedNew, packedIncoming;
    if (WCuiColorSystemDS::UnpackageColorContexts(GetPackagedColorContexts(this), packedNew, packedIncoming)) {
        ApplyColorContexts(this, kReconcileImport, affected, packedNew, source, packedIncoming);
        return true;
    }
    // TODO: a colour-source interface of the engine (with its profile
    // provider) decides without the dialog once the engine offers one.

    bool cancelled = false;
    if (mode == kReconcileStyleSheet) {
        // A policy without warnings that converts RGB, CMYK and greyscale
        // into the document's context.
        ApplyColorContexts(this, kReconcileStyleSheet, affected, current, source, current);
    } else {
        QvoUtils::JournalStep("WQZDoc.OpenColorProfileDialogContext");
        WCuiColorSystemDS settings;
        if (int dialogMode = ColorDialogModeFor(mode); dialogMode >= 0) settings.SetDialogMode(dialogMode);
        settings.Init();
        settings.SetObjectsExist(true, true, true);
        settings.SetSourceContext(source);
        settings.SetDocumentContext(current);
        settings.SetDocumentFileName(sourceName);

        ColorPreviewScope scope;
        scope.document = this;
        scope.source = &settings;
        scope.mode = mode;
        scope.nodes = affected;
        if (mode == kReconcileDocumentSettings) settings.SetPreviewDelegate([&scope] { BeginColorPreview(scope); });

        bool ok = true;
        // Asked twice: first with all three colour models assumed present, then with what the
        // objects really use, so the objects are examined only if a dialog is possible at all.
        // When no dialog is shown, ok stays true and the source's own choice is applied.
        if (settings.WantsToShowDialog()) {
            if (mode != kReconcileDocumentSettings) TellColorModelsInUse(this, nodes, settings);
            if (settings.WantsToShowDialog()) {
                if (mode != kReconcileDocumentSettings) QvoUtils::JournalStep("WQZDoc.DisableViews");
                ok = settings.DoModal();
                QvoUtils::JournalStep("WQZDoc.EnableViews");
            }
        }
        // The delegate refers to scope, which is declared after settings and so destroyed before
        // it; clearing it here leaves no reference to a dead scope.
        if (mode == kReconcileDocumentSettings) settings.SetPreviewDelegate({});
        if (!ok) {
            CancelPreview(scope);
            cancelled = true;
        } else {
            // An open grouper already holds the previewed choice and only needs the commit. Modes
            // without a preview, or a dialog that never previewed, apply the choice now.
            if (!scope.grouper) BeginColorPreview(scope);
            if (scope.grouper) {
                scope.grouper->Commit(0);
                scope.grouper.reset();
            }
        }
        QvoUtils::JournalStep("WQZDoc.CloseColorProfileDialogContext");
    }
    // TODO: WStyleList::CleanUpLastLoadedInStyles once the document has a style list.
    return !cancelled;
}
