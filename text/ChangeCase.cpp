/*
 * Finds the text to change, either in the on-screen edit session of this document or in its
 * selected objects, and applies the chosen case to it. The dialog object lives just for one run:
 * Run waits until OnOK or OnCancel ends the modal dialog under its registered name, and the caller
 * then reads the case from the object.
 */
#include "text/ChangeCase.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "Framework/MessageBox.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "datasources/DataSourcePropertyTable.h"
#include "text/SelectionTextAttributes.h"

namespace {

constexpr const wchar_t* kStepName = L"Change Case";

// A session that belongs to another document or has no content does not count; the callers then
// turn to the selected objects.
TextEditSession* SessionOf(CDrawlibDoc& document) {
    TextEditSession* session = TextEditSession::Current();
    return session && &session->Document() == &document && session->Content() ? session : nullptr;
}

WChangeCaseDS::DialogRunner& Runner() {
    static WChangeCaseDS::DialogRunner runner;
    return runner;
}

}  // namespace

bool CanChangeSelectedTextCase(CDrawlibDoc& document) {
    return SessionOf(document) || !SelectedTextObjects(document).empty();
}

bool ChangeSelectedTextCase(CDrawlibDoc& document, TextCase textCase) {
    if (TextEditSession* session = SessionOf(document))
        return session->Edit(kStepName, [textCase](TextContent& content, TextSelection& selection) {
            // With just a caret in "abc def" the range is 0 to 7, the whole text; with "def"
            // selected it is 4 to 7.
            const bool whole = selection.Empty();
            return ChangeCaseInRange(content.text, whole ? 0 : selection.Start(),
                                     whole ? content.text.length() : selection.End(), textCase);
        });
    return ChangeSelectedTextObjects(document, TransactionKind::kTextEdit, kStepName, [textCase](NodeData& data) {
        TextContent& content = data.geometry.text.edit();
        return ChangeCaseInRange(content.text, 0, content.text.length(), textCase);
    });
}

void WChangeCaseDS::SetDialogRunner(DialogRunner runner) { Runner() = std::move(runner); }

WChangeCaseDS::WChangeCaseDS() {
    DataSourceImpl::SetDataSourceName(GetRegisteredName());
    AddPostConstructCallback([this] { BuildTable(); });
    DataSourceImpl::RunPostConstruct();
}

void WChangeCaseDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    auto& table = Table();
    RegisterIntAccessors(table, L"Case", Binding::Getter<int>::FromMember(this, &WChangeCaseDS::GetCase),
                         Binding::Setter<int>::FromMember(this, &WChangeCaseDS::SetCase));
    RegisterCommand(table, L"OnOK", this, &WChangeCaseDS::OnOK);
    RegisterCommand(table, L"OnCancel", this, &WChangeCaseDS::OnCancel);
}

void WChangeCaseDS::SetCase(const int& value) {
    // A refused value such as 9 leaves the previous case in place.
    if (IsTextCase(value)) m_case = TextCase(value);
}
void WChangeCaseDS::OnOK() { Framework::ModalDialog::End(GetRegisteredName(), true); }
void WChangeCaseDS::OnCancel() { Framework::ModalDialog::End(GetRegisteredName(), false); }

bool WChangeCaseDS::Run() {
    // An empty runner, the initial state, means the modal dialog.
    return Runner() ? Runner()(*this) : Framework::ModalDialog::Run(GetRegisteredName(), static_cast<DataSourceImpl*>(this));
}

bool RunChangeCaseDialog(CDrawlibDoc& document) {
    // Checked first so that no dialog appears when there is nothing to change.
    if (!CanChangeSelectedTextCase(document)) return false;
    WChangeCaseDS dialog;
    return dialog.Run() && ChangeSelectedTextCase(document, dialog.Case());
}
