/*
 * Carries out commands sent by another process. ExecuteDdeCommandText has the text parsed and
 * passes each verb to ExecuteDdeCommand, which picks the helper for its index. The helpers share
 * g_userControl: open and import set it through BringMainWindowToFront, and the print verbs read
 * it to decide whether the application should end after the job.
 */
#include "AppFrameWork/OpenImport/DdeCommands.h"

#include <vector>

#include "AppFrameWork/OpenImport/WQZOpenImport.h"
#include "AppFrameWork/QZApp/DocumentPaths.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Framework/IAppFramework.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "Dde/DdeCommand.h"
#include "DocEngine/DocFileIO.h"
#include "ResourceLib/Resources.h"
#include "Utilities/CallJournal.h"
#include "Win32/Messages.h"
#include "Win32/Windows.h"

namespace {

constexpr const wchar_t* kCommandDocumentMissingText = L"2d6f6662-136b-4646-a069-1076a9c03181";

bool g_userControl = false;
bool g_printingForCommand = false;

// An empty lookup result is replaced by the fallback, so a missing resource does not lead to a
// blank message.
QvoString TextOf(const wchar_t* id, const wchar_t* fallback) {
    QvoString text = Framework::Resources::GetString(id);
    return text.IsEmpty() ? QvoString(fallback) : text;
}

void PostCloseToMainWindow() {
    IAppFramework* framework = IAppFramework::GetInstance();
    HWND frame = framework ? framework->GetMainFrameWindow() : nullptr;
    // Posted, so the running command can finish and return its result before the frame handles the
    // close.
    if (frame) PostMessageW(frame, WM_CLOSE, 0, 0);
}

void ActivateDocument(WQZDoc* document) {
    WQZView* view = document ? document->GetFirstQZView() : nullptr;
    if (!view) return;
    view->ActivateFrame();
    if (CDrawlibApp* app = CDrawlibApp::GetDrawlibApp()) app->SetActiveView(view);
}

int OpenByCommand(const QvoString& path) {
    FLTTrackFileFormatUse(path);
    // This also sets g_userControl before the file is opened, so the application stays under user
    // control even if the open fails.
    BringMainWindowToFront();
    // Only a draw file is looked up among the open documents; a file of another kind is opened
    // anew each time.
    if (FLTFileIsADrawFile(path))
        if (auto* open = dynamic_cast<WQZDoc*>(FindOpenDocument(path))) {
            ActivateDocument(open);
            return 1;
        }
    WQZDoc* document = WQZOpenImport::OpenFile(path, true, 0, 0, nullptr, nullptr, QvoString());
    if (!document) return 0;
    ActivateDocument(document);
    return 1;
}

// Print and print-to: a document opened only for the print is closed
// again, and an application started only for it ends.
int PrintByCommand(const QvoString& path, const QvoString* printer) {
    // Taken before the document is looked up or opened, so a change of the flag during that work
    // cannot alter the decision at the end.
    const bool underUserControl = g_userControl;
    bool alreadyOpen = true;
    WQZDoc* document = FindOrOpenDocumentForCommand(path, alreadyOpen);
    if (document) {
        if (printer) PrintDocumentToPrinterForCommand(document, *printer);
        else PrintDocumentForCommand(document);
        // A document that was open before the command stays open, and the application stays with
        // it, whatever the user-control state.
        if (alreadyOpen) return 1;
        document->Close(0);
    }
    // Also reached when no document was found, so an application started just for this print does
    // not stay behind after a failure.
    if (!underUserControl) PostCloseToMainWindow();
    return 1;
}

int PrintToByCommand(const QvoString& argument) {
    // file,printer,driver,port: exactly three commas.
    std::vector<QvoString> parts;
    // The loop runs one step past the end so that the last part is stored too. For "a,b,c,d" the
    // commas at 1, 3 and 5 close the first three parts and i == 7 closes "d". Empty parts are
    // kept, so "a,b,," also has four.
    size_t start = 0;
    std::wstring_view text = argument.view();
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == L',') {
            parts.emplace_back(text.data() + start, i - start);
            start = i + 1;
        }
    // A path that itself contains a comma gives five parts and ends here: nothing is printed, but
    // an application not under user control is still closed.
    if (parts.size() != 4) {
        if (!g_userControl) PostCloseToMainWindow();
        return 1;
    }
    QvoString printer = parts[1];
    // The driver and port count towards the four parts but are not used further.
    return PrintByCommand(parts[0], &printer);
}

int ImportByCommand(const QvoString& path) {
    BringMainWindowToFront();
    FLTTrackFileFormatUse(path);
    int error = 0;
    // The file goes into whichever document is active when the command runs.
    return WQZOpenImport::ImportFile(GetActiveDocument(), path, 0, 0, &error) ? 1 : 0;
}

// "source;rest" split at the first ";".
void SplitAtSemicolon(const QvoString& argument, QvoString& source, QvoString& rest) {
    size_t cut = argument.view().find(L';');
    // Later semicolons stay in the rest: "a;b;c" gives "a" and "b;c". Without a semicolon the
    // whole argument is the source and the rest is empty.
    source = cut == std::wstring_view::npos ? argument : argument.Left(cut);
    rest = cut == std::wstring_view::npos ? QvoString() : argument.Mid(cut + 1);
}

}  // namespace

bool IsPrintingForCommand() { return g_printingForCommand; }
bool IsUnderUserControl() { return g_userControl; }
void SetUnderUserControl(bool on) { g_userControl = on; }

void BringMainWindowToFront() {
    IAppFramework* framework = IAppFramework::GetInstance();
    HWND frame = framework ? framework->GetMainFrameWindow() : nullptr;
    if (frame) {
        // The headless frame is never minimised: it is shown, activated and
        // brought to the top.
        ShowWindow(frame, SW_SHOW);
        SetActiveWindow(frame);
        SetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    // Set even when there is no frame window. From here on, a print command no longer closes the
    // application.
    g_userControl = true;
}

WQZDoc* FindOrOpenDocumentForCommand(const QvoString& path, bool& alreadyOpen) {
    // Stays true for the active document as well, so PrintByCommand does not close it. It turns
    // false as soon as an open is tried, even one that fails.
    alreadyOpen = true;
    WQZDoc* document = nullptr;
    if (!path.IsEmpty()) {
        // An open document that is not a WQZDoc counts as not found, and the file is then opened.
        document = dynamic_cast<WQZDoc*>(FindOpenDocument(path));
        if (!document) {
            alreadyOpen = false;
            document = WQZOpenImport::OpenFile(path, false, 0, 0, nullptr, nullptr, QvoString());
        }
    } else {
        document = GetActiveDocument();
    }
    if (!document)
        ShowUserError(
            TextOf(kCommandDocumentMissingText, L"The document named in the command could not be opened."));
    return document;
}

bool PrintDocumentForCommand(WQZDoc* document) {
    QvoUtils::JournalStep("PrintDocumentForCommand");
    // TODO: the print library's print manager, settings source and job
    // factory; until the application has them no print manager takes the
    // document, so nothing is printed.
    (void)document;
    return false;
}

bool PrintDocumentToPrinterForCommand(WQZDoc* document, const QvoString& printer) {
    QvoUtils::JournalStep("PrintDocumentToPrinterForCommand");
    // TODO: as PrintDocumentForCommand, with the named printer.
    (void)document;
    (void)printer;
    return false;
}

int ExecuteDdeCommand(int index, const QvoString& argument) {
    QvoUtils::JournalStep("ExecuteDdeCommand." + std::to_string(index));
    switch (index) {
    case QvoDde::kDdeOpen: return OpenByCommand(argument);
    case QvoDde::kDdePrint: return PrintByCommand(argument, nullptr);
    case QvoDde::kDdeImport: return ImportByCommand(argument);
    case QvoDde::kDdeClose:
        g_printingForCommand = false;
        // Unlike the print verbs, this posts the close without looking at g_userControl.
        PostCloseToMainWindow();
        return 1;
    case QvoDde::kDdePrintTo: return PrintToByCommand(argument);
    case QvoDde::kDdeComponentSource:
    case QvoDde::kDdeWatermark: {
        QvoString source, rest;
        SplitAtSemicolon(argument, source, rest);
        // Only the part before the semicolon is a file, so the split has to come before its format
        // is tracked.
        FLTTrackFileFormatUse(source);
        if (WQZApp* app = WQZApp::Get()) {
            if (index == QvoDde::kDdeComponentSource) app->NewDocumentFromComponentSource(source, rest, QvoString());
            else app->NewDocumentWithWatermark(source, rest, QvoString());
        }
        return 0;
    }
    default: return 1;
    }
}

int ExecuteDdeCommandText(const QvoString& command) {
    return QvoDde::DDEServerExecuteCommand(command, [](int index, const QvoString& argument) {
        return ExecuteDdeCommand(index, argument);
    });
}
