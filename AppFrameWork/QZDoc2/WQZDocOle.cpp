// What an embedding client asks of the document: its commands and the
// application's document service.
#include <cstdint>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Binding/DataSourceAccess.h"
#include "Framework/DataContext.h"
#include "Ole/OleServerItem.h"

namespace {

// Runs a command of the document commands as the menu would.
void RunDocCommand(const wchar_t* command) {
    Framework::DataContext context(L"Frame", L"frame", nullptr);
    if (IDataSource* source = context.GetOrCreateDataSource(L"WDocCommandsDS"))
        Binding::InvokeCommand(*source, command);
}

}  // namespace

void WQZDoc::OnExecOleCmd(uint32_t command) {
    switch (command) {
        case 1:  // open: the application's open dialog
            if (WQZApp* app = WQZApp::Get()) app->OnFileOpen();
            break;
        case 4:
        case 5: DoSaveAs(true); break;
        case 6: RunDocCommand(L"OnPrint"); break;
        case 8: RunDocCommand(L"OnPageSetup"); break;
        default: break;
    }
}

bool WQZDoc::RunDocumentService() {
    // A declined job leaves the document as it was; the caller must not
    // take the service as run.
    return OlePrepareDocumentServiceJob();
}

int WQZDoc::ReportDocumentProgress(int, int64_t, WQZDoc*) {
    // Only a running service job gives the document a progress display.
    return 0;
}
