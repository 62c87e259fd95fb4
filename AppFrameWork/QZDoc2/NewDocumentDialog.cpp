#include "AppFrameWork/QZDoc2/NewDocumentDialog.h"

#include <charconv>
#include <cmath>
#include <string>
#include <memory>

#include "AppFrameWork/NewDocument/NewDocumentSource.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/FeatureUse.h"
#include "DocEngine/DrawRenderer.h"
#include "Framework/ConsoleOutput.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Framework/IAppFramework.h"
#include "Binding/DataSourceRegistrar.h"
#include "CommonUtil/PaperTypeMgr.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/IDrawMacroRecorder.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/TransactionMgr.h"
#include "Utilities/CallJournal.h"
#include "Math/Rounding.h"
#include "DocEngine/TransactionKinds.h"

namespace {

struct DialogState {
    NewDocumentDialogRunner runner;
    // The data source outside a framework run (tests, scripts without a
    // frame). It lives to the end of the process: its listener part is
    // registered with the binding layer's own statics.
    IDataSource* ownSource = nullptr;
};
DialogState& State() {
    static DialogState state;
    return state;
}

using Math::RoundHalfAway;

WNewDocumentDataSource* AsNewDocumentSource(IDataSource* source) {
    return source ? dynamic_cast<WNewDocumentDataSource*>(source->GetDataSourceBase()) : nullptr;
}

// Adds the pages beyond the first that the dialog asked for.
void CreatePages(WQZDoc& document, const CDocPrefs& prefs, int pages) {
    if (pages < 2) {
        // TODO: mark the first page orphan when facing pages start on the left,
        // once the engine lays out facing-page spreads.
        return;
    }
    pages = std::min(pages, CDrawModel::kMaxPages);
    int toCreate = pages - 1;
    if (prefs.GetFacingPages()) {
        const bool startsLeft = prefs.GetFacingPagesStartOn() == 1;
        // The engine adds one page per call here; the count follows the
        // spreads of facing pages.
        toCreate = pages / 2 - (startsLeft && pages % 2 == 0 ? 1 : 0);
    }
    WNodeHandle previous = PAGE_GetNode(&document, -1);
    for (int i = 0; i < toCreate; ++i) {
        WNodeHandle page = PAGE_CreateNode(&document, previous, 0, false);
        if (!page) break;
        previous = page;
    }
}

// A number as a script writes it, whatever the process-wide locale.
QvoString ScriptNumber(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), std::round(value * 1e6) / 1e6);
    return QvoString::FromUtf8(std::string(buffer, result.ptr));
}

}  // namespace

WNewDocumentDataSource* GetNewDocumentDataSource(IDataContext* dataContext) {
    const QvoString name = WNewDocumentDataSource::GetRegisteredName();
    if (dataContext)
        if (auto* source = AsNewDocumentSource(dataContext->FindDataSource(name))) return source;
    IAppFramework* framework = IAppFramework::GetInstance();
    if (framework && framework->IsRunning())
        if (auto* source = AsNewDocumentSource(framework->FindDataSource(name))) return source;
    DialogState& state = State();
    if (!state.ownSource) state.ownSource = IDataSourceRegistrar::GetInstance().CreateDataSource(name, nullptr);
    return AsNewDocumentSource(state.ownSource);
}

IDataSource* GetOutlinePropertiesDataSource(IDataContext* dataContext) {
    return dataContext ? dataContext->FindDataSource(L"OutlinePropertiesDS") : nullptr;
}

bool ShowNewDocumentDialog(IDataContext* dataContext) {
    WNewDocumentDataSource* source = GetNewDocumentDataSource(dataContext);
    if (!source) return false;
    // TODO: the dialog's child data context "NewDocumentDialog" with the
    // paper-type history source, once the framework makes dialog contexts.
    QvoString error;
    if (!source->LoadDestinations(DocDestinations::DefaultPath(), &error))
        Framework::PrintLine(error, Framework::OutputStream::Error);
    source->Start();
    if (!source->GetShowDialog()) return true;

    NewDocumentSettings settings;
    settings.source = source;
    const NewDocumentDialogRunner& runner = State().runner;
    if (!runner || !runner(settings)) return false;
    if (!settings.name.IsEmpty()) source->SetTitle(settings.name);
    if (!source->GetDialogResult()) source->OnOK();
    return source->GetDialogResult();
}

bool ApplyNewDocumentSettings(IDataContext* dataContext, WQZDoc* document) {
    WNewDocumentDataSource* source = GetNewDocumentDataSource(dataContext);
    if (!source || !document || !document->GetDrawModel()) return true;
    CDocPrefs& prefs = document->GetDocPrefs();
    const CDocPrefs& defaults = NewDocumentPrefs::GetDefaultDocPrefs();

    // The new document's setting up is not a step the user undoes.
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kNewDocument);
    prefs.SetPageLayoutType(defaults.GetPageLayoutType());
    prefs.SetFacingPages(defaults.GetFacingPages());
    prefs.SetFacingPagesStartOn(defaults.GetFacingPagesStartOn());
    CreatePages(*document, prefs, RoundHalfAway(source->GetNumOfPages()));

    const int paperType = CPaperTypeMgr::GetInstance().GetTypeFromInt(source->GetPaperTypeId());
    PaperInfo paper;
    CPaperTypeMgr::GetInstance().GetPaperInfoAt(paperType, paper);
    double width = RoundHalfAway(source->GetWidth()), height = RoundHalfAway(source->GetHeight());
    if (width == 0 || height == 0) width = prefs.GetPageWidth(), height = prefs.GetPageHeight();
    TrackFeature(QvoString(L"PageSize(") + paper.name + L")_[NewDoc]");
    TrackFeature(QvoString(L"PageOrientaiton(") + (width > height ? L"Landscape" : L"Portrait") + L")_[NewDoc]");

    prefs.SetResolutionX(source->GetResolution(), true);
    prefs.SetResolutionY(source->GetResolution(), true);
    document->SetTitle(source->GetTitle().IsEmpty() ? document->GetUniqueDocTitle(L"Graphic") : source->GetTitle());
    prefs.SetPaperType(paperType);
    prefs.SetPageSize(width, height);
    prefs.SetLandscape(height < width);
    const int unit = source->GetUnitId();
    prefs.SetUnit(unit);
    prefs.SetDrawingUnit(unit);
    prefs.SetPageUnit16(static_cast<short>(unit));
    if (unit == UNIT_PIXELS) {
        // TODO: snap the outline-properties target's outline width to
        // whole pixels (at least one) once OutlinePropertiesDS exists.
        prefs.SetOutlineUnit(UNIT_PIXELS);
    }
    if (prefs.GetNudgeFollowsUnit()) prefs.SetNudgeUnit16(static_cast<short>(unit));
    prefs.SetDrawingScale(source->GetScale());

    int preview = source->GetPreviewModeId();
    if (preview == -1) preview = 5;
    if (preview == 5) prefs.SetPixelPreview(true);
    prefs.SetPreviewMode(preview);
    if (WQZView* view = document->GetFirstQZView()) view->ChangeViewQuality(preview);
    // TODO: the zoom manager's call that follows the quality change.

    CDrawModel* model = document->GetDrawModel();
    if (transaction) {
        model->SetProperty(model->GetRoot(), kColorContextProperty, source->GetColorContext().Package());
        TRALogTransaction(transaction, 0, {model->GetRoot()});
    }
    if (CTransactionMgr* manager = document->GetTransactionMgr()) manager->ClearHistory();
    document->CDrawlibDoc::SetModifiedFlag(false);
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"ColourModeChange");
    return true;
}

void RecordNewDocumentCreation(IDataContext* dataContext, WQZDoc* document, bool fromDialog) {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    IDrawMacroRecorder* recorder = app ? app->GetMacroRecorder() : nullptr;
    if (!recorder || !document) return;
    WNewDocumentDataSource* source = fromDialog ? GetNewDocumentDataSource(dataContext) : nullptr;
    if (!source) {
        recorder->BeginStatement();
        recorder->MethodName(L"CreateDocument");
        recorder->EndStatement();
    } else {
        const QvoString options(L"createopt");
        recorder->CreateStructure(L"CreateStructCreateOptions", options, L"StructCreateOptions");
        if (!source->GetTitle().IsEmpty()) recorder->AssignMember(options, L"Name", source->GetTitle());
        // The automation's units are numbered as the engine's.
        const int unit = source->GetUnitId();
        recorder->AssignMember(options, L"Units", QvoString::Format(L"pxaUnit(%d)", unit));
        const double resolution = source->GetResolution();
        recorder->AssignMember(options, L"PageWidth", ScriptNumber(UNITConvertBaseToUnit(unit, resolution, source->GetWidth())));
        recorder->AssignMember(options, L"PageHeight", ScriptNumber(UNITConvertBaseToUnit(unit, resolution, source->GetHeight())));
        recorder->AssignMember(options, L"Resolution", QvoString::Format(L"%d", DpiFromResolution(resolution)));
        recorder->AssignMember(options, L"ColorContext", source->GetColorContext().Package());
        recorder->BeginStatement();
        recorder->MethodName(L"CreateDocumentEx");
        recorder->BeginArgumentList();
        recorder->VariableArgument(options);
        recorder->EndStatement();
    }
    recorder->DocumentTargeted(document);
    recorder->DocumentActivated(document);
    recorder->StatementCompleted(document);
}

void SetNewDocumentDialogRunner(NewDocumentDialogRunner runner) { State().runner = std::move(runner); }
