/*
 * Runs the object-data steps that act on the active document. Opening the spreadsheet and clearing
 * both look up that document first and do nothing without it. The clearing commands then ask the
 * user before a transaction is logged, so a refusal changes nothing. Copying hands control to the
 * state machine instead.
 */
#include "AppFunctionalCore/ObjectData/ObjectDataCommands.h"

#include "AppFunctionalCore/ObjectData/ObjectDataItems.h"
#include "AppFunctionalCore/ObjectData/ObjectDataSpreadsheet.h"
#include "Component/MessageMgr.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectDataLoggers.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Win32/Guid.h"

namespace ObjectDataCommands {

namespace {

constexpr const wchar_t* kGuidelineWarning = L"7330a4f7-b130-47ef-93fe-bddfc7739d0c";
constexpr const wchar_t* kClearAllQuestion = L"4a1f2cd5-3f1b-4c3e-9466-7e2e3a38086c";
constexpr const wchar_t* kClearFieldQuestion = L"c76c29a1-62ac-4b58-b315-cfc6150bb6f2";
constexpr GUID kCopyDataFromState{0x5F85CCAC, 0x041C, 0x11D4, {0xB3, 0x2E, 0x00, 0xA0, 0xC9, 0xE8, 0xA8, 0x37}};
constexpr std::uint64_t kCopyDataFromCommand = 34660;
constexpr int kAnswerOk = 1;

// Takes the id of a text, which ObjectDataItems::Text turns into the shown question. Any answer
// other than kAnswerOk counts as a refusal.
bool Confirmed(const wchar_t* question) {
    return QvoComponent::MessageMgr::ShowConfirmation(ObjectDataItems::Text(question), MB_OKCANCEL) == kAnswerOk;
}

}  // namespace

void OpenSpreadsheet() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    CDrawlibDoc* document = ObjectDataItems::ActiveDocument();
    CDrawlibView* view = app ? app->GetActiveView() : nullptr;
    const WNodeHandle first = document ? document->GetDrawModel()->GetFirstSelected() : WNodeHandle();
    // A valid first node also proves that document is set, since it stays empty without one; the
    // lines below rely on that.
    if (!view || !first) return;
    if (document->GetDrawModel()->GetData(first)->objectType == OBJ_GUIDELINE) {
        QvoComponent::MessageMgr::ShowWarning(ObjectDataItems::Text(kGuidelineWarning));
        return;
    }
    OpenObjectDataSpreadsheet(view);
}

void CopyDataFrom() { StateMachine::PushState(kCopyDataFromState, kCopyDataFromCommand, kCopyDataFromCommand); }

bool ClearField(std::uint16_t key) {
    CDrawlibDoc* document = ObjectDataItems::ActiveDocument();
    // The operands run left to right and stop at the first false one, so a zero key ends here
    // before the user is asked.
    return document && key && Confirmed(kClearFieldQuestion) && LogObjectDataClearDataTransaction(document, 0, key);
}

bool ClearAll() {
    CDrawlibDoc* document = ObjectDataItems::ActiveDocument();
    return document && Confirmed(kClearAllQuestion) && LogObjectDataClearAllTransaction(document);
}

}  // namespace ObjectDataCommands
