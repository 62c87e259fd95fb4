// The start-up arguments and the initial action of the application object.
#include "AppFrameWork/DocServices/DocumentMessages.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/OpenImport/OpenFailure.h"
#include "AppFrameWork/OpenImport/SingleInstance.h"
#include "AppFrameWork/OpenImport/StartupArgumentApply.h"
#include "AppFrameWork/OpenImport/WQZOpenImport.h"
#include "AppFrameWork/QZDoc2/AutoBackupTask.h"
#include "Framework/IAppFramework.h"
#include "AppFrameWork/QZApp/EventSuppressionScope.h"
#include "AppFrameWork/QZApp/StartupArguments.h"
#include "AppFrameWork/QZApp/StartupTempFile.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZApp/DeepFreezeScope.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Framework/Warnings/WarningManager.h"
#include "Config/AppStartup.h"
#include "DocEngine/DocFileIO.h"
#include "Messaging/InProductMessaging.h"
#include "Preferences/PrefManagers.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "WelcomeScreen/WelcomeScreen.h"

namespace {

constexpr int kStartupRequestKind = 6;

QvoUtl::EventBroadcaster& Hub() { return IAppEventBroadcaster::GetInstance(); }

// The engine's file-open error for a name, as the start-up warning shows it.
QvoString FileOpenWarning(const QvoString& name) {
    return DocumentMessages::Get(DocumentMessages::kFileOpenError) + L"\n" + name;
}


// Removes the temporary file when the scope ends.
class TempFileGuard {
public:
    ~TempFileGuard() {
        if (!path.IsEmpty()) SystemIO::File::Delete(path);
    }
    QvoString path;
};

}  // namespace

void WQZApp::OnOpenWelcomeScreen() {
    const StartupCommandLine commandLine = ReadStartupCommandLine();
    // A second launch hands its files to the instance already running and ends.
    if (!commandLine.fileArguments.empty() &&
        HandOverToRunningInstance(BuildStartupRequests(commandLine.fileArguments))) {
        if (IAppFramework* framework = IAppFramework::GetInstance()) framework->CloseApplication(0);
        return;
    }
    StartRunningInstanceServices();
    // TODO: the framework manager's main data context for the welcome
    // screen and the template source.
    if (!commandLine.fileArguments.empty()) {
        RunStartupFileArguments(commandLine.fileArguments);
        return;
    }
    if (GetActiveDocument()) return;

    CAppPrefObject<int>& preference = WelcomeScreen::StartUpInitialAction();
    InitialActionInputs inputs;
    inputs.preference = preference.GetValue();
    inputs.minimizedSwitch = commandLine.minimized;
    inputs.hasDownloadParameters = !commandLine.downloadParameters.empty();
    inputs.messagingState = Messaging::LastApplicationState();
    inputs.recoveredFiles = AutoBackupTask::RecoverBackupFilesAtStartup() > 0;
    InitialActionDecision decision = DecideInitialAction(inputs);
    if (decision.resetPreference) {
        preference.SetValue(0);
        CAppPrefManager::GetInstance().SavePreferences();
    }
    QvoString welcomeText =
        commandLine.downloadParameters.empty() ? QvoString() : commandLine.downloadParameters.front();
    // TODO: the framework's recent-file list.
    RunInitialAction(decision.action, welcomeText, {});
}

void WQZApp::RunStartupFileArguments(const std::vector<QvoString>& fileArguments) {
    for (const StartupRequest& request : BuildStartupRequests(fileArguments)) {
        switch (request.kind) {
        case StartupRequestKind::ComponentSource:
            FLTTrackFileFormatUse(request.second);
            NewDocumentFromComponentSource(request.second, request.first, QvoString());
            break;
        case StartupRequestKind::Watermark:
            FLTTrackFileFormatUse(request.second);
            NewDocumentWithWatermark(request.second, request.first, QvoString());
            break;
        case StartupRequestKind::OpenFile: {
            FLTTrackFileFormatUse(request.name);
            // The reason goes to the run's errors, so the exit status shows it.
            OpenFailure::Capture failure;
            if (!OpenDocumentFile(request.name)) {
                ApplicationInfo::AppStartup::GetInstance().GetStatusSink().Close();
                const QvoString message = failure.Message().IsEmpty() ? FileOpenWarning(request.name) : failure.Message();
                if (IAppFramework* framework = IAppFramework::GetInstance()) framework->ReportError(message);
            }
            break;
        }
        }
    }
}

void WQZApp::RunInitialAction(int action, const QvoString& welcomeText, const std::vector<QvoString>& recentFiles) {
    switch (action) {
    case kInitialWelcomeScreen: WelcomeScreen::ShowWelcomeScreen(nullptr, 0, welcomeText); break;
    case kInitialNewDocument: NewDocumentFromDialog(QvoString(), QvoString()); break;
    case kInitialOpenDocument: OnFileOpen(); break;
    case kInitialOpenRecentFile:
        if (!recentFiles.empty()) Hub().NotifyListenersOnIdle<QvoString>(L"OpenRecentFile", recentFiles.front());
        break;
    case kInitialNewFromTemplate: OnNewFromTemplate(); break;
    default: break;
    }
}

void WQZApp::NewDocumentFromComponentSource(const QvoString& second, const QvoString& first,
                                            const QvoString& profileGuid) {
    if (!first.IsEmpty() && Framework::WarningManager::GetWarningEnabled(DocumentMessages::kComponentWarningName) &&
        AskUser(DocumentMessages::Get(DocumentMessages::kComponentSourceQuestion), 1,
                DocumentMessages::kComponentWarningName) != kAnswerOk)
        return;
    WQZDoc* document = CreateDocument(QvoString(), profileGuid, false);
    if (!document) return;
    if (WQZView* view = document->GetFirstQZView()) {
        StartupDocumentRequest request{second, QvoString(), first, kStartupRequestKind};
        ApplyStartupArgumentToDocument(view, request, kStartupRequestKind, 0, 0, 0, 0);
        // The file is imported at the origin with the component source on it.
        ApplyStartupArgumentToDocument(view, DroppedFileRecord{second, QvoString(), first, kStartupRequestKind}, 0,
                                       0, false, false);
    }
    // TODO: the frame-window hook and MenuBarDS::UpdateMenuBarMode.
    Hub().NotifyListeners(L"NewDocument");
}

void WQZApp::NewDocumentWithWatermark(const QvoString& second, const QvoString& first,
                                      const QvoString& profileGuid) {
    WQZDoc* document = CreateDocument(QvoString(), profileGuid, false);
    if (!document) return;
    if (WQZView* view = document->GetFirstQZView()) {
        // TODO: ask the in-product messaging system for the asset badge
        // of `first` (IPMGetAssetBadge) and tell the PASM system when there is one.
        StartupDocumentRequest request{second, first, QvoString(), kStartupRequestKind};
        ApplyStartupArgumentToDocument(view, request, kStartupRequestKind, 0, 0, 0, 0);
        ApplyStartupArgumentToDocument(view, DroppedFileRecord{second, first, QvoString(), kStartupRequestKind}, 0,
                                       0, false, false);
    }
    Hub().NotifyListeners(L"NewDocument");
}

void WQZApp::NewDocumentFromFile(const QvoString& path, bool withContents) {
    EventSuppressionScope scope(true);
    WQZDoc* document = CreateNewDocument(path.IsEmpty(), false, QvoString(), QvoString());
    if (!document) return;

    if (!path.IsEmpty()) {
        const bool zipped = TUZ_DDEIsFilePXAX(path);
        const bool drawing = zipped || TUZ_DDEIsFileADrawFile(path);
        if (!drawing) {
            // TODO: the application interface's busy state during the import.
            if (!WQZOpenImport::ImportIntoDocument(document, path)) {
                document->Close(0);
                return;
            }
        } else if (!withContents) {
            ImportStyleSheetIntoActiveDocument(path);
        } else {
            TempFileGuard temporary;
            bool opened = false;
            {
                DeepFreezeScope freeze(*this);
                QvoString source = path;
                if (zipped) {
                    // The zipped drawing is unpacked by importing it and saved
                    // as a plain native file, which is then opened.
                    source.Empty();
                    if (WQZOpenImport::ImportIntoDocument(document, path) && CreateStartupTempFile(temporary.path) &&
                        WIOSaveTuzmarFile(document, temporary.path) == WIO_OK)
                        source = temporary.path;
                }
                opened = !source.IsEmpty() && RunOpenTask(document, source, 7, 0);
            }
            if (!opened) {
                document->Close(0);
                return;
            }
            scope.SetDeliver(true);
            scope.RecordDocument(document, true);
            document->SetMarkNewDocumentDirty(true);
        }
    }
    // TODO: let the active document's page view refresh, and call the
    // application's document-opened operation (kind 7, the document, 1,
    // the path, withContents).
    Hub().NotifyListeners(L"NewDocument");
}
