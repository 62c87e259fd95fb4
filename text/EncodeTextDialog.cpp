/*
 * Lets the user reinterpret a text object's characters in a modal dialog, then writes the result
 * back to the model as one undo step. ShowEncodeTextDialog gives the dialog a copy of the text;
 * the data source's properties set the two encodings, and its commands end the modal loop. Convert
 * serves the preview, the error and the final write alike, so what was previewed is what gets
 * written. The test runner and the open flag are shared by the whole process.
 */
#include "text/EncodeTextDialog.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/MessageBox.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "TextEngine/TextEdit.h"
#include "TextEngine/TextEncoding.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

// A function-local static, so the runner exists before its first use whatever the order of static
// initialization; while it is empty, Run enters the real modal loop.
WEncodeTextDS::DialogRunner& Runner() {
    static WEncodeTextDS::DialogRunner runner;
    return runner;
}

// Set only around Run, so that a request arriving from inside the modal loop does not open a
// second dialog.
bool s_open = false;

}  // namespace

void WEncodeTextDS::SetDialogRunner(DialogRunner runner) { Runner() = std::move(runner); }

WEncodeTextDS::WEncodeTextDS(const QvoString& text) : m_text(text) {
    DataSourceImpl::SetDataSourceName(GetRegisteredName());
    // The callback is added before RunPostConstruct is called, so that it is there to be run.
    AddPostConstructCallback([this] { BuildTable(); });
    DataSourceImpl::RunPostConstruct();
}

void WEncodeTextDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    auto& table = Table();
    RegisterStringAccessors(table, L"FromEncoding",
                            Binding::Getter<QvoString>::FromMember(this, &WEncodeTextDS::GetFromEncoding),
                            Binding::Setter<QvoString>::FromMember(this, &WEncodeTextDS::SetFromEncoding));
    RegisterStringAccessors(table, L"ToEncoding",
                            Binding::Getter<QvoString>::FromMember(this, &WEncodeTextDS::GetToEncoding),
                            Binding::Setter<QvoString>::FromMember(this, &WEncodeTextDS::SetToEncoding));
    AddStringGetter(table, this, L"Preview", &WEncodeTextDS::GetPreview);
    AddStringGetter(table, this, L"Error", &WEncodeTextDS::GetError);
    RegisterCommand(table, L"OnOK", this, &WEncodeTextDS::OnOK);
    RegisterCommand(table, L"OnCancel", this, &WEncodeTextDS::OnCancel);
}

// Starts from the text captured at construction, so trying one encoding after another does not
// pile up conversions.
bool WEncodeTextDS::Convert(QvoString& converted, QvoString& error) const {
    TextEncoding::Decoded result = TextEncoding::Reinterpret(m_text, m_from.ToUtf8(), m_to.ToUtf8());
    converted = result.text;
    error = result.error;
    return result.ok;
}

// A refused conversion previews as an empty string; GetError gives the reason.
QvoString WEncodeTextDS::GetPreview() {
    QvoString converted, error;
    return Convert(converted, error) ? converted : QvoString();
}

QvoString WEncodeTextDS::GetError() {
    QvoString converted, error;
    Convert(converted, error);
    return error;
}

void WEncodeTextDS::OnOK() { Framework::ModalDialog::End(GetRegisteredName(), true); }
void WEncodeTextDS::OnCancel() { Framework::ModalDialog::End(GetRegisteredName(), false); }

bool WEncodeTextDS::Run() {
    return Runner() ? Runner()(*this) : Framework::ModalDialog::Run(GetRegisteredName(), static_cast<DataSourceImpl*>(this));
}

int ShowEncodeTextDialog(CDrawlibDoc& document, const WNodeHandle& node) {
    CDrawModel* model = document.GetDrawModel();
    const NodeData* data = model ? model->GetData(node) : nullptr;
    if (!data || !IsTextObjectType(data->objectType) || !data->geometry.text.IsSet()) return 0;
    if (s_open) return 1;
    // The dialog changes the text in place of the canvas.
    if (IsCurrentEditTextFrame(&document, &node)) TextEditSession::End();
    WEncodeTextDS dialog(data->geometry.text.get().text);
    s_open = true;
    const bool confirmed = dialog.Run();
    s_open = false;
    if (!confirmed) return 1;
    // Fetched again because the model may have changed during the modal loop, which can leave the
    // earlier pointer stale.
    data = model->GetData(node);
    if (!data || !data->geometry.text.IsSet()) return 1;  // the dialog's lines took the text away
    QvoString converted, error;
    if (!dialog.Convert(converted, error)) {
        Framework::MessageBoxW::Show(error, L"Encode Text", MB_OK | MB_ICONERROR);
        return 1;
    }
    // Plain ASCII read from windows-1252 to UTF-8 comes out identical, for example, and ends here
    // without an undo step.
    if (converted == data->geometry.text.get().text) return 1;
    NodeData changed = *data;
    TextContent& content = changed.geometry.text.edit();
    // Spans the whole text; the replacement is made in the copy, and the model sees it only
    // through SetData.
    TextSelection all{content.text.length(), 0};
    ReplaceSelection(content, all, converted.view());
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kTextEdit, L"Encode Text");
    if (!transaction) return 1;
    if (model->SetData(node, changed)) TRALogTransaction(transaction);
    else TRACancelTransaction(transaction);
    return 1;
}
