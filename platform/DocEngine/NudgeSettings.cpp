/*
 * Reads a document's nudge settings as one value and changes them through one typed transaction.
 * SetDocumentNudgeSettings logs the wanted values, and StoreSettings, registered for the same kind
 * and identifier, writes them as properties of the drawing's root.
 */
#include "DocEngine/NudgeSettings.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionRecords.h"
#include "DocEngine/TypedLoggers.h"

namespace {

bool StoreSettings(TRANSACTION& transaction, QvoUtils::Any&& data) {
    // The pointer form of any_cast gives null for data of another type, which is refused here
    // instead of throwing.
    const auto* settings = QvoUtils::any_cast<NudgeSettings>(&data);
    CDrawlibDoc* document = transaction.manager->GetDocument();
    CDrawModel* model = transaction.manager->GetModel();
    if (!settings || !document || !model) return false;
    const NudgeSettings current = GetCurrentNudgeSettings(*document);
    using namespace NudgeSettingNames;
    // A value that already matches counts as stored and is not written: changing only the nudge
    // from 10 to 20 sets one property, to the text "20". The && chain below stops at the first
    // property that cannot be set and reports failure.
    const auto store = [&](const wchar_t* name, int now, int wanted) {
        return now == wanted || model->SetProperty(model->GetRoot(), name, QvoString::Format(L"%d", wanted));
    };
    return store(kDuplicateOffsetX, current.duplicateOffsetX, settings->duplicateOffsetX) &&
           store(kDuplicateOffsetY, current.duplicateOffsetY, settings->duplicateOffsetY) &&
           store(kNudge, current.nudge, settings->nudge) &&
           store(kSuperNudgeMultiple, current.superNudgeMultiple, settings->superNudgeMultiple) &&
           store(kMicroNudgeDivisor, current.microNudgeDivisor, settings->microNudgeDivisor);
}

}  // namespace

NudgeSettings GetCurrentNudgeSettings(CDrawlibDoc& document) {
    const CDocPrefs prefs(document);
    return {prefs.GetDuplicateOffsetX(), prefs.GetDuplicateOffsetY(), document.GetNudgeOffset(),
            document.GetSuperNudgeMultiple(), document.GetMicroNudgeDivisor()};
}

int SetDocumentNudgeSettings(CDrawlibDoc* document, const NudgeSettings& settings) {
    if (!document || !document->GetDrawModel() || GetCurrentNudgeSettings(*document) == settings) return 0;
    return LogTypedTransaction(document, TransactionKind::kNudgeSettings, 0, TransactionIid::kNudgeSettings, settings, 1)
               ? 1
               : 0;
}

void AddNudgeSettingsPerformers(const PerformerSink& add) {
    // The kind and identifier must be the pair used in SetDocumentNudgeSettings, so that its
    // transaction finds StoreSettings.
    add(TransactionKind::kNudgeSettings, TransactionIid::kNudgeSettings, StoreSettings);
}
