/*
 * Writes a document to a file at the wizard's request and puts the outcome in the record it was
 * given. The record's kind picks the native writer or the PDF engine. The texts in the record are
 * read only within their fixed size. A PDF export borrows the shared engine and its settings, so
 * all checks come before the first change to them, and the override preset and document are put
 * back afterwards.
 */
#include "datasources/AppData/PrintWizardSave.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "CommonUtil/TaskProgress.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/IDrawDocComponent.h"
#include "Pdf/PdfEngine.h"

namespace {

// The text up to its terminator; nothing when there is none within the units.
std::optional<QvoString> BoundedText(const char16_t* units, size_t count) {
    const char16_t* end = std::find(units, units + count, u'\0');
    // With 260 units the longest accepted text has 259 characters, as the last unit must hold the
    // terminator.
    if (end == units + count) return std::nullopt;
    return QvoString::FromUtf16(std::u16string_view(units, size_t(end - units)));
}

// A caller's own text: read up to the terminator, but never further than a
// wizard text may reach.
QvoString OverrideText(const char16_t* text) {
    if (!text) return {};
    // An unterminated override counts as none and the export goes on, whereas an unterminated file
    // name or preset name stops it.
    return BoundedText(text, kWizardTextUnits).value_or(QvoString());
}

CDrawlibDoc* DocumentOf(const PRNSAVEFILEINFO& record) {
    return record.document ? record.document->GetDrawlibDoc() : nullptr;
}

int SaveNative(const PRNSAVEFILEINFO& record) {
    CDrawlibDoc* document = DocumentOf(record);
    const std::optional<QvoString> path = BoundedText(record.fileName, kWizardTextUnits);
    if (!document || !path || path->IsEmpty()) return WIO_BAD_ARGUMENT;
    return WIOSaveTuzmarFile(document, *path);
}

bool SavePdf(const PRNSAVEFILEINFO& record) {
    WQZApp* app = WQZApp::Get();
    void* parent = app ? reinterpret_cast<void*>(app->GetMainWindow()) : nullptr;
    CDrawlibDoc* document = DocumentOf(record);
    if (!document || !document->GetDrawModel()) return false;
    const std::shared_ptr<IPDFEngine> engine = IPDFEngine::GetInstance();
    if (!engine || !engine->IsAvailable()) return false;
    IPDFSettings* settings = engine->GetSettings();
    if (!settings) return false;
    const std::optional<QvoString> path = BoundedText(record.fileName, kWizardTextUnits);
    const std::optional<QvoString> preset = BoundedText(record.pdfSettings, kWizardTextUnits);
    if (!path || path->IsEmpty() || !preset) return false;

    const CDocPrefs bound(*document);
    const auto* qzDocument = dynamic_cast<const WQZDoc*>(document);
    // The preferences of a WQZDoc are used directly. Those built from the document above stand in
    // for any other kind of document.
    const CDocPrefs& prefs = qzDocument ? qzDocument->GetDocPrefs() : bound;
    engine->SetParentWindow(parent);
    settings->SetSilent(true);
    engine->SetDocument(document);
    engine->SetTitle(document->GetTitle());
    engine->SetApplicationName(app ? app->GetAppTitle() : QvoString());
    engine->SetUnit(prefs.GetUnit());
    std::vector<int>& pages = engine->GetPageList();
    // The list belongs to the engine and may still hold the pages of an earlier export. Page
    // numbers start at 1, so a three-page document gives 1, 2, 3.
    pages.clear();
    for (int page = 1; page <= document->GetDrawModel()->GetPageCount(); ++page) pages.push_back(page);

    settings->SetFileName(*path);
    settings->SetPresetName(*preset);
    // Read before the override is set, so that the restore after the export brings back the
    // earlier preset and not this one.
    const QvoString savedOverride = settings->GetOverridePreset();
    const QvoString override = OverrideText(record.pdfOverride);
    if (!override.IsEmpty()) settings->SetOverridePreset(override);
    settings->SetAllPages();
    settings->SetFirstPageNumber(prefs.GetFirstPageNumber());
    settings->SetAuthor(document->GetAuthor());
    settings->SetSubject(document->GetSubject());
    settings->SetKeywords(document->GetKeywords());

    document->StartInhibitPainting();
    QvoUtl::ITaskProgressMgr& progresses = QvoUtl::ITaskProgressMgr::GetInst();
    QvoUtl::ITaskProgress* progress = progresses.Create(document, 0);
    // The result is kept rather than returned, because the clean-up below has to run after a
    // failed export too.
    const bool exported = engine->Export(progress);
    progresses.Release(progress);

    settings->SetOverridePreset(savedOverride);
    // The engine outlives this call, so it must not keep a pointer to a document that may be
    // closed later.
    engine->SetDocument(nullptr);
    document->EndInhibitPainting();
    // Views are invalidated only once painting is allowed again.
    for (const auto& view : document->GetViews())
        if (auto* shown = dynamic_cast<WQZView*>(view.get())) shown->InvalidateView();
    return exported;
}

}  // namespace

void SaveFileForWizard(PRNSAVEFILEINFO* record) {
    if (!record) return;
    // Any other kind leaves the result as the caller set it.
    if (record->kind == 0) record->result = SaveNative(*record);
    else if (record->kind == 1) record->result = SavePdf(*record) ? 1 : 0;
}
