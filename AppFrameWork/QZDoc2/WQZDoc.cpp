#include "AppFrameWork/QZDoc2/WQZDoc.h"

#include <memory>

#include "AppFrameWork/QZDoc2/DocumentKinds.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/OpenImport/FileErrorReport.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFramework/DataContext.h"
#include "AppFramework/Events/EventBroadcaster.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/DocFileIO.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"

namespace {

bool IsInFolder(const QvoString& path, const QvoString& folder) {
    if (folder.IsEmpty()) return false;
    QvoString prefix = SystemIO::Path::AddBackslash(folder);
    return path.StartsWith(prefix.view());
}

}  // namespace

WQZDoc::WQZDoc() { SetDataSourceName(GetRegisteredName()); }
WQZDoc::~WQZDoc() = default;

void WQZDoc::OnCloseDocument() {
    auto* parent = dynamic_cast<Framework::DataContext*>(m_parentContext);
    IDataContext* own = m_ownContext;
    if (!parent || !own) {
        CDrawlibDoc::OnCloseDocument();
        return;
    }
    if (CDrawlibApp* app = CDrawlibApp::GetDrawlibApp()) app->RemoveDocument(this);
    // The context owns the document: destroying it deletes this object.
    parent->DestroyChildDataContext(own);
}

void WQZDoc::SetPathName(const QvoString& path, bool addToRecent) {
    if (m_openedAsNew) return;
    if (IsInFolder(path, SystemIO::Path::GetTempFolder())) {
        SetTitle(GetUniqueDocTitle(L"Graphic"));
        return;
    }
    if (!path.IsEmpty() && !FLTFileIsADrawFile(path) && !DoesFileTypeMatch(path, kExchangeFilePattern) &&
        !DoesFileTypeMatch(path, L"*" + GetNativeExtension()))
        return;
    CDrawlibDoc::SetPathName(path, addToRecent);
}

void WQZDoc::SetModifiedFlag(bool modified) {
    bool changed = modified != IsModified();
    CDrawlibDoc::SetModifiedFlag(modified);
    if (changed) IAppEventBroadcaster::GetInstance().NotifyListeners<bool>(L"DocModifiedFlagChange", modified);
}

bool WQZDoc::InitNewDocument() {
    if (!OnNewDocument()) return false;
    if (GetTitle().IsEmpty()) SetTitle(GetUniqueDocTitle(L"Graphic"));
    return true;
}

bool WQZDoc::OpenFile(const QvoString& path, bool addToRecent, bool quiet) {
    if (!RunOpenTask(this, path, 7, 0)) {
        // A quiet open runs without the user; otherwise the user learns why
        // nothing opened.
        if (!quiet) ReportFileError(SystemIO::File::Exists(path) ? 2 : 1, path);
        return false;
    }
    SetPathName(path, addToRecent);
    return true;
}

bool WQZDoc::AskToSaveChanges() {
    if (!IsModified()) return true;
    // Nobody answering counts as Cancel: the document stays open with its changes.
    int answer = AskUser(QvoString::Format(L"Save changes to %ls?", GetTitle().c_str()), 3);
    if (answer == kAnswerNo) return true;
    if (answer != kAnswerYes) return false;
    // Saving needs a path and the native writer; a failed save keeps the
    // document open with its changes.
    if (GetPathName().IsEmpty()) return false;
    if (WIOSaveTuzmarFile(this, GetPathName()) != WIO_OK) return false;
    CDrawlibDoc::SetModifiedFlag(false);
    return true;
}

bool WQZDoc::Close(int mode) {
    if (mode == 1 && !AskToSaveChanges()) return false;
    OnCloseDocument();
    return true;
}

bool WQZDoc::RefusesClose(int) const { return false; }

bool WQZDoc::OpenFirstView(const QvoString& viewGuid) {
    auto* view = static_cast<WQZView*>(AddView(std::make_unique<WQZView>(this, viewGuid)));
    if (CDrawlibApp* app = CDrawlibApp::GetDrawlibApp()) app->SetActiveView(view);
    return view != nullptr;
}

WQZView* WQZDoc::GetFirstQZView() const { return dynamic_cast<WQZView*>(GetFirstView()); }

void WQZDoc::RepaintNode(const WNodeHandle&, int, bool setModified) {
    if (setModified) SetModifiedFlag(true);
}

void WQZDoc::FireAutomationDocumentEvent(long eventId) {
    if (CDrawlibApp* app = CDrawlibApp::GetDrawlibApp()) app->FireDocEvent(this, eventId, {});
}

bool WQZDoc::ReloadFromOpenImport(WQZDoc* document, int) {
    if (!document) return false;
    auto& hub = IAppEventBroadcaster::GetInstance();
    hub.DisableAllEvents();
    bool reloaded = RunOpenTask(document, document->GetPathName(), 7, 0);
    hub.EnableAllEvents(true);
    if (reloaded) document->SetModifiedFlag(false);
    return reloaded;
}
