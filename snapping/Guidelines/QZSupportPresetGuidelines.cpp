/*
 * Carries out guideline work on whichever document is active when each call arrives. Presets,
 * listing, deletion and adding are handed on to the guideline and preset functions. A temporary
 * transaction spans two calls, begin and then end, with no pointer kept between them, so the same
 * document must be active at both.
 */
#include "snapping/Guidelines/QZSupportPresetGuidelines.h"

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFunctionalCore/PresetGuidelineCommands/PresetGuidelineCommands.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PresetGuidelines.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TransactionKinds.h"
#include "snapping/Guidelines/GuidelineCommands.h"

void QZSupportPresetGuidelines::ApplyPreset(const PGINFO* description) {
    if (description) CDrawPresetGuidelines::Apply(*description, GetActiveDocument(), true);
}

bool QZSupportPresetGuidelines::BeginTempTransaction() {
    WQZDoc* document = GetActiveDocument();
    // False means no document or no transaction created, so there is nothing to end.
    return document && TRACreateTransaction(document, TransactionKind::kImportStart, L"Guidelines") != nullptr;
}

void QZSupportPresetGuidelines::EndTempTransaction(bool commit) {
    WQZDoc* document = GetActiveDocument();
    CTransactionMgr* manager = document ? document->GetTransactionMgr() : nullptr;
    TRANSACTION* open = manager ? manager->GetCurrent() : nullptr;
    // The type alone identifies the transaction begun earlier; a current one of another type is
    // neither logged nor cancelled.
    if (!open || open->type != TransactionKind::kImportStart) return;
    if (commit)
        TRALogTransaction(open);
    else
        TRACancelTransaction(open);
}

std::vector<Settings::ListedGuideline> QZSupportPresetGuidelines::GetGuidelines() {
    return ListedGuidelines(GetActiveDocument());
}

void QZSupportPresetGuidelines::DoGuidelineCommand(int code, const Settings::GUIDELINE& guideline) {
    if (WQZDoc* document = GetActiveDocument()) DeleteGuidelines(document, code, guideline);
}

void QZSupportPresetGuidelines::ReplaceGuideline(const Settings::GUIDELINE& old, const Settings::GUIDELINE& replacement) {
    WQZDoc* document = GetActiveDocument();
    if (!document) return;
    // Deletion goes first: in the other order, equal descriptions could make it take the
    // replacement too.
    DeleteGuidelines(document, Settings::GuidelineDelete, old);
    AddGuidelineFromDescription(document, replacement);
}
