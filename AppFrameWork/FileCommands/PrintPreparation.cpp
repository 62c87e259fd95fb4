/*
 * Collects what the print library needs to know about the open documents, then starts the
 * requested task. PreparePrintJob refreshes the document information, and with it the page list,
 * before it calls the library's interface; a service bureau task also gets lists of file formats
 * and PDF presets. Afterwards the output folder is copied from the print document to the
 * application's preferences, where the next FillPrintDocumentInfo picks it up.
 */
#include "AppFrameWork/FileCommands/PrintPreparation.h"

#include <algorithm>
#include <memory>

#include "AppFrameWork/DocSave/FileVersions.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageOrder.h"
#include "Math/Rounding.h"
#include "Math/Units.h"
#include "Pdf/PdfEngine.h"
#include "Print/PrnDocument.h"
#include "Print/PrnDocumentUi.h"
#include "ResourceLib/Resources.h"
#include "datasources/PageData/PageOperations.h"

namespace {

constexpr const wchar_t* kUnnamedPageText = L"62122941-d5ae-4d03-a455-0f57a068b0e9";
constexpr const wchar_t* kDrawingFormatText = L"103437b0-6517-4569-a88d-985c437adc91";
constexpr const wchar_t* kOtherFormatText = L"6d7030ed-5854-4ceb-aa8e-6b1d74589eb6";
constexpr size_t kLabelLength = 65;
constexpr size_t kFolderLength = 259;

PrnPageRect RectOf(const PageProperties& size) {
    return PrnRectOfPage(Math::RoundHalfAway(DocUnits::ToInternal(size.width)),
                         Math::RoundHalfAway(DocUnits::ToInternal(size.height)));
}

// The format identifiers of the version the application writes: the rows
// of the drawing's newest version, that one first.
std::vector<std::uint32_t> CurrentFormatIds() {
    std::vector<std::uint32_t> ids;
    const FileVersionRow* newest = DefaultVersionForKind(1);
    if (!newest) return ids;
    ids.push_back(newest->id);
    // The newest row is already in front, so it is passed over here to keep its identifier from
    // appearing twice.
    for (const FileVersionRow& row : FileVersionTable())
        if (row.version == newest->version && row.id != newest->id) ids.push_back(row.id);
    return ids;
}

std::unique_ptr<PrnFormatList> ServiceBureauFormats() {
    auto list = std::make_unique<PrnFormatList>();
    const std::vector<std::uint32_t> ids = CurrentFormatIds();
    for (std::uint32_t id : ids) {
        const auto& table = FileVersionTable();
        // The identifiers alone carry no text, so each row is found again for its kind, which
        // picks the pattern, and for the major and minor numbers that fill it.
        const auto row = std::find_if(table.begin(), table.end(), [id](const FileVersionRow& r) { return r.id == id; });
        if (row == table.end()) continue;
        const QvoString pattern = Framework::Resources::GetString(row->kind == 1 ? kDrawingFormatText : kOtherFormatText);
        list->entries.push_back({id, QvoString::Format(pattern.c_str(), int(row->major), int(row->minor))});
    }
    // The first identifier is that of the newest version, which makes it the default; 0 stands for
    // an empty list.
    list->defaultId = ids.empty() ? 0 : ids.front();
    return list;
}

// The PDF engine's presets, one entry each; none without an engine.
std::unique_ptr<PrnNameList> ServiceBureauNames() {
    auto list = std::make_unique<PrnNameList>();
    const std::shared_ptr<IPDFEngine> engine = IPDFEngine::GetInstance();
    // `settings` is a plain pointer obtained from the engine, so the shared pointer above has to
    // stay in scope while it is used.
    IPDFSettings* settings = engine && engine->IsAvailable() ? engine->GetSettings() : nullptr;
    if (!settings) return list;
    // Empty fields between separators are skipped, not taken for the end.
    for (const QvoString& name : settings->GetPresetNames().Tokenize(L"|")) list->entries.push_back({0, name});
    return list;
}

// The folder with one "/" at its end; empty stays empty.
QvoString WithTrailingSlash(QvoString folder) {
    // An empty folder must not get the slash, as "/" would name the root folder.
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != L'/') folder += L"/";
    return folder;
}

}  // namespace

// Page 3 named "Cover" gives "3: Cover"; an unnamed page gives the resource text followed by its
// number. Longer labels are cut at the end to 65 characters, so a named page keeps its number.
QvoString PrintPageLabel(int page, const QvoString& name) {
    QvoString label = name.IsEmpty()
                          ? Framework::Resources::GetString(kUnnamedPageText) + QvoString::Format(L"%d", page)
                          : QvoString::Format(L"%d: %ls", page, name.c_str());
    return label.GetLength() > kLabelLength ? label.Left(kLabelLength) : label;
}

// Answers -1 without a document or model, otherwise what SetPageList returns.
int FillPrintPageList(WQZDoc* document) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return -1;
    const CDocPrefs prefs(*document);
    PrnPageList pages;
    pages.pageRect = RectOf(model->GetPageSize(model->GetRoot()));
    pages.paperType = prefs.GetPaperType();
    pages.pageCount = model->GetPageCount();
    pages.activePage = GetActivePageNumber(document);
    // Pages are preselected only when something in the drawing is selected, and then they are
    // those of the current spread. A left page of 0 is left out, and a spread value above 0xFFFF
    // is taken to hold a right page as well.
    if (!model->GetSelection().empty()) {
        const int spread = CurrentSpread(document);
        if (SpreadLeft(spread)) pages.selectedPages.push_back(SpreadLeft(spread));
        if (spread > 0xFFFF) pages.selectedPages.push_back(SpreadRight(spread));
    }
    bool multiSize = false;
    // Pages from 2 on are compared with page 1 until one differs. Sizes are then listed for all
    // pages or for none: with sizes A, A, B all three get an entry, with A, A, A the list stays
    // empty and only the common rectangle is given.
    for (int page = 2; page <= pages.pageCount && !multiSize; ++page)
        multiSize = !(model->GetPageSize(model->GetPage(page)) == model->GetPageSize(model->GetPage(1)));
    for (int page = 1; page <= pages.pageCount; ++page) {
        const WNodeHandle node = model->GetPage(page);
        if (multiSize) pages.pageSizes.push_back({page, RectOf(model->GetPageSize(node)), prefs.GetPaperType()});
        const NodeData* data = model->GetData(node);
        // A page without node data gets an empty name and so the label of an unnamed page.
        pages.pageLabels.push_back(PrintPageLabel(page, data ? data->name : QvoString()));
    }
    pages.facingPages = prefs.GetFacingPages();
    return document->GetPrnDocument().SetPageList(pages);
}

void FillPrintDocumentInfo(WQZDoc* document, const ProofColorSettings* proof) {
    if (!document) return;
    PrnDocumentInfo info;
    // A document without a path is listed under its title.
    info.name = document->GetPathName().IsEmpty() ? document->GetTitle() : document->GetPathName();
    info.hasProofColours = proof != nullptr;
    info.proofFromCaller = proof != nullptr;
    info.author = document->GetAuthor();
    info.keywords = document->GetKeywords();
    info.subject = document->GetSubject();
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    const QvoString folder = app ? app->GetAppPrefs().GetPrintOutputFolder() : QvoString();
    info.outputFolder = folder.GetLength() > kFolderLength ? folder.Left(kFolderLength) : folder;
    document->GetPrnDocument().SetDocumentInfo(info);
    FillPrintPageList(document);
}

// Only the Print mode can return true; the other modes return false even after they have run, so
// their result says nothing about success.
bool PreparePrintJob(WQZDoc* document, PrintJobMode mode, const ProofColorSettings* proof, unsigned argument) {
    WQZApp* app = WQZApp::Get();
    if (!document || !app) return false;
    // Every open document with a view is refreshed, not just the one to print. If that one has no
    // view the loop passes it over, and the line after the loop fills it in.
    for (CDrawlibDoc* open : app->GetDocumentList())
        if (auto* each = dynamic_cast<WQZDoc*>(open); each && each->GetFirstView()) FillPrintDocumentInfo(each, proof);
    if (!document->GetFirstView()) FillPrintDocumentInfo(document, proof);
    IPrnDocument& printDocument = document->GetPrnDocument();
    IPrnDocumentUi& ui = document->GetPrnDocumentUi();
    bool result = false;
    switch (mode) {
    case PrintJobMode::Print: {
        // A print request while one is being started starts nothing.
        static bool s_starting = false;
        // Leaves only the switch: the refused request returns false but still stores the output
        // folder below.
        if (s_starting) break;
        s_starting = true;
        // The freeze and the flag are both undone by hand after the call, so any new exit from
        // this case must reset them too; a flag left set would block every later print.
        app->SetDeepFreeze(true);
        result = ui.Print(static_cast<int>(argument)) == 0;
        app->SetDeepFreeze(false);
        s_starting = false;
        break;
    }
    case PrintJobMode::Preview: ui.PrintPreview(); break;
    case PrintJobMode::Imposition: ui.Imposition(static_cast<int>(argument)); break;
    case PrintJobMode::ServiceBureau: ui.ServiceBureau(ServiceBureauFormats(), ServiceBureauNames()); break;
    }
    // Read after the task so that a folder changed while it ran is the one remembered. "/home/out"
    // is stored as "/home/out/".
    app->GetAppPrefs().SetPrintOutputFolder(WithTrailingSlash(printDocument.GetOutputFolder()));
    return result;
}
