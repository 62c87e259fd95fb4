/*
 * Lets the user edit a text object's characters in a modal dialog and writes the result back as
 * one undo step. The dialog works on its own copy of the text, so the document stays untouched
 * until Run returns. The node is then looked up again and is deleted, changed or left alone,
 * depending on the answer.
 */
#include "text/EditTextDialog.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/MessageBox.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "TextEngine/TextEdit.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

CTextEditDialog::DialogRunner& Runner() {
    static CTextEditDialog::DialogRunner runner;
    return runner;
}

// Set while a dialog runs, so that a command arriving during its modal loop cannot open a second
// one.
bool s_open = false;

// "\n" written in a value is a paragraph break; "\\" a backslash.
QvoString Unescaped(const QvoString& value) {
    QvoString text;
    const std::wstring_view view = value.view();
    for (size_t i = 0; i < view.size(); ++i) {
        // A backslash, "n" and "b" become a line break and "b"; two backslashes and "n" become one
        // backslash and "n". A backslash before any other character, or at the end, stays as it
        // is.
        if (view[i] == L'\\' && i + 1 < view.size() && (view[i + 1] == L'n' || view[i + 1] == L'\\')) {
            text += view[++i] == L'n' ? L'\n' : L'\\';
            continue;
        }
        text += view[i];
    }
    return text;
}

// Deletes the text object as one step.
void Remove(CDrawlibDoc& document, const WNodeHandle& node) {
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kDelete, L"Delete Empty Text");
    if (!transaction) return;
    if (document.GetDrawModel()->DeleteNode(node)) TRALogTransaction(transaction);
    else TRACancelTransaction(transaction);
}

}  // namespace

void CTextEditDialog::SetDialogRunner(DialogRunner runner) { Runner() = std::move(runner); }

CTextEditDialog::CTextEditDialog(const QvoString& text) : m_text(text) {
    DataSourceImpl::SetDataSourceName(GetRegisteredName());
    AddPostConstructCallback([this] { BuildTable(); });
    DataSourceImpl::RunPostConstruct();
}

void CTextEditDialog::BuildTable() {
    using namespace DataSourcePropertyTable;
    auto& table = Table();
    RegisterStringAccessors(table, L"Text", Binding::Getter<QvoString>::FromMember(this, &CTextEditDialog::GetText),
                            Binding::Setter<QvoString>::FromMember(this, &CTextEditDialog::SetText));
    RegisterCommand(table, L"OnOK", this, &CTextEditDialog::OnOK);
    RegisterCommand(table, L"OnCancel", this, &CTextEditDialog::OnCancel);
}

// Values set through the binding are unescaped, but the constructor takes the document's text as
// it is, so backslashes already in it survive.
void CTextEditDialog::SetText(const QvoString& text) { m_text = Unescaped(text); }
void CTextEditDialog::OnOK() { Framework::ModalDialog::End(GetRegisteredName(), true); }
void CTextEditDialog::OnCancel() { Framework::ModalDialog::End(GetRegisteredName(), false); }

bool CTextEditDialog::Run() {
    return Runner() ? Runner()(*this) : Framework::ModalDialog::Run(GetRegisteredName(), static_cast<DataSourceImpl*>(this));
}

int OpenEditTextDialog(CDrawlibDoc& document, const WNodeHandle& node, bool created, bool keep) {
    CDrawModel* model = document.GetDrawModel();
    const NodeData* data = model ? model->GetData(node) : nullptr;
    // 0 means that no dialog was shown; every later return gives 1, even after a cancel.
    if (s_open || !data || !IsTextObjectType(data->objectType) || !data->geometry.text.IsSet()) return 0;
    // The dialog edits the text in place of the canvas.
    if (IsCurrentEditTextFrame(&document, &node)) TextEditSession::End();
    const bool artistic = data->objectType == OBJ_ARTISTIC_TEXT;
    CTextEditDialog dialog(data->geometry.text.get().text);
    s_open = true;
    const bool accepted = dialog.Run();
    s_open = false;
    // Commands run during the dialog may have changed the model, so the earlier pointer is not
    // used again.
    data = model->GetData(node);
    if (!data) return 1;  // the dialog's lines took the text away
    const QvoString& before = data->geometry.text.get().text;
    // Artistic text confirmed empty is removed, while an emptied paragraph frame stays. Cancelling
    // removes just a newly created object, and not even that when `keep` is set.
    if ((accepted && artistic && dialog.Text().empty()) || (!accepted && created && !keep)) {
        Remove(document, node);
        return 1;
    }
    // Confirming without a change must not leave a step in the history.
    if (!accepted || dialog.Text() == before) return 1;
    NodeData changed = *data;
    TextContent& content = changed.geometry.text.edit();
    // Runs from the end back to 0, so the new text replaces everything.
    TextSelection all{content.text.length(), 0};
    ReplaceSelection(content, all, dialog.Text().view());
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kTextEdit, L"Edit Text");
    if (!transaction) return 1;
    if (model->SetData(node, changed)) TRALogTransaction(transaction);
    else TRACancelTransaction(transaction);
    return 1;
}
