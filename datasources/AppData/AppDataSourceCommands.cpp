// The application data source's pixel alignment, preview colours, content
// docker, image map, file drops and new-document command.
#include "AppFrameWork/OpenImport/WQZOpenImport.h"
#include "AppFrameWork/QZApp/AppMembers.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectAttributeLoggers.h"
#include "DocEngine/ObjectCalls.h"
#include "Framework/Dockers.h"
#include "Framework/Events/EventBroadcaster.h"
#include "TransientDraw/PenStyle.h"
#include "datasources/AppData/AppDataSource.h"
#include "datasources/Preferences/AssetManagerPreferences.h"

namespace {

constexpr const wchar_t* kContentDocker = L"de52917e-e529-456c-a9c0-dbb13838ef85";
constexpr const wchar_t* kContentDetailsDocker = L"83f56d75-2bdd-4fb7-91db-b38894f5684d";
const bool kContentDockersRegistered = (Framework::RegisterDocker(kContentDocker, L"Content"),
                                        Framework::RegisterDocker(kContentDetailsDocker, L"Content Details"), true);

CDrawlibDoc* ActiveDocument() {
    WQZApp* app = WQZApp::Get();
    return app ? app->GetActiveDocument() : nullptr;
}

// The holder's data when it carries files of which one can be imported.
std::vector<QvoString> ImportableDrop(const Framework::DropDataPtr& holder) {
    if (!holder || !holder->data.HasMimeDataView() || !holder->data.GetDataObject()) return {};
    std::vector<QvoString> files = QvoClip::GetDroppedFiles(*holder->data.GetDataObject());
    for (const QvoString& file : files)
        if (WQZOpenImport::IsFileImportable(file)) return files;
    return {};
}

Framework::DropDataPtr HolderOf(const QvoUtils::Any& value) {
    const auto* holder = QvoUtils::any_cast<Framework::DropDataPtr>(&value);
    return holder ? *holder : nullptr;
}

}  // namespace

void WAppDataSource::OnSelectionChange() {
    m_pixelAlignmentStale = true;
    NotifyPropertyChanged(L"AlignToPixel,AlignToPixelEnable");
}

void WAppDataSource::RefreshPixelAlignment() {
    CDrawlibDoc* document = ActiveDocument();
    if (m_pixelAlignmentStale && document && document->GetDrawModel()) {
        m_alignToPixel = m_alignToPixelEnable = 0;
        for (const WNodeHandle& node : document->GetDrawModel()->GetSelection()) {
            if (IsTextObjectType(OBJGetObjectType(node))) continue;
            m_alignToPixelEnable = 1;
            m_alignToPixel = OBJGetRenderAlignedToPixel(node) ? 1 : 0;
            break;
        }
    }
    m_pixelAlignmentStale = false;
}

int WAppDataSource::GetAlignToPixel() {
    RefreshPixelAlignment();
    return m_alignToPixel;
}

int WAppDataSource::GetAlignToPixelEnable() {
    RefreshPixelAlignment();
    return m_alignToPixelEnable;
}

void WAppDataSource::SetAlignToPixel(const int& on) {
    CDrawlibDoc* document = ActiveDocument();
    if (!document) return;
    LogSetRenderPixelAligned(document, on != 0);
    m_pixelAlignmentStale = true;
    NotifyPropertyChanged(L"AlignToPixel");
}

void WAppDataSource::OnTogglePreviewColors() {
    Transient::ToggleActiveNodeColor();
    NotifyPropertyChanged(L"TogglePreviewColors");
    NotifyPropertyChanged(L"TogglePreviewColorsIconState");
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"NodeColorSchemeChange");
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"ColorDisplayChange");
}

QvoString WAppDataSource::GetTogglePreviewColorsIconState() {
    return Transient::GetActiveNodeColorState() ? L"ext://TouchBar/SecondaryNode.png" : L"ext://TouchBar/PrimaryNode.png";
}

// The headless frame has no customisation mode.
int WAppDataSource::GetCustomizingUI() { return 0; }

int WAppDataSource::GetIsPatternDocument() {
    CDrawlibDoc* document = ActiveDocument();
    return document && document->IsPatternDocument() ? 1 : 0;
}

int WAppDataSource::GetDisplayNonPrintingChars() {
    WQZApp* app = WQZApp::Get();
    return app && app->GetAppPrefs().GetShowNonPrintingChars() ? 1 : 0;
}

void WAppDataSource::OnSearchMavikContent() {
    if (QZPrefs::AssetManagerFirstOpen.GetValue()) {
        QZPrefs::AssetManagerFirstOpen.SetValue(false);
        Framework::ShowDocker(kContentDocker);
        Framework::ShowDocker(kContentDetailsDocker);
        return;
    }
    if (Framework::IsDockerShown(kContentDocker)) Framework::HideDocker(kContentDocker);
    else Framework::ShowDocker(kContentDocker);
}

int WAppDataSource::GetShowImageMap() {
    WQZApp* app = WQZApp::Get();
    return app && app->GetAppPrefs().GetShowImageMap() ? 1 : 0;
}

void WAppDataSource::SetShowImageMap(const int& on) {
    WQZApp* app = WQZApp::Get();
    if (!app || app->GetAppPrefs().GetShowImageMap() == (on != 0)) return;
    app->GetAppPrefs().SetShowImageMap(on != 0);
    for (CDrawlibDoc* document : app->GetDocumentList())
        for (const auto& view : document->GetViews())
            if (auto* shown = dynamic_cast<WQZView*>(view.get())) shown->InvalidateView();
    if (WTBItemsMgr* items = app->GetTBItemsMgr()) items->ApplyItemEdits(nullptr);
    NotifyPropertyChanged(L"ShowImageMap");
}

int WAppDataSource::GetVerifyInternetLinks() {
    WQZApp* app = WQZApp::Get();
    return app && app->GetAppPrefs().GetVerifyInternetLinks() ? 1 : 0;
}

void WAppDataSource::SetVerifyInternetLinks(const int& on) {
    WQZApp* app = WQZApp::Get();
    if (!app || app->GetAppPrefs().GetVerifyInternetLinks() == (on != 0)) return;
    app->GetAppPrefs().SetVerifyInternetLinks(on != 0);
    NotifyPropertyChanged(L"VerifyInternetLinks");
}

QvoUtils::Any WAppDataSource::GetDropHolder() { return std::make_shared<Framework::DropData>(); }

void WAppDataSource::SetOnDragOver(const QvoUtils::Any& value) {
    if (Framework::DropDataPtr holder = HolderOf(value)) holder->accept = ImportableDrop(holder).empty() ? 0 : 1;
}

void WAppDataSource::SetOnDrop(const QvoUtils::Any& value) {
    Framework::DropDataPtr holder = HolderOf(value);
    if (!holder) return;
    const std::vector<QvoString> files = ImportableDrop(holder);
    WQZApp* app = WQZApp::Get();
    if (files.empty() || !app) {
        holder->accept = 0;
        return;
    }
    for (const QvoString& file : files) {
        if (!WQZOpenImport::IsFileImportable(file)) continue;
        FLTTrackFileFormatUse(file);
        app->OpenDocumentFile(file);
    }
}

void WAppDataSource::OnNewDocument() {
    if (GetCustomizingUI()) return;
    if (WQZApp* app = WQZApp::Get()) app->NewDocumentFromDialog(QvoString(), QvoString());
}
