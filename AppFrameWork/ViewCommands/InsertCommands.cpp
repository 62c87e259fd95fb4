// Inserting objects made by other programs' servers. No such server runs on
// this system, so each insertion ends on its failure path: the user is told
// and the document, its selection and its undo list stay as they were.
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/ViewCommands/ViewCommandSources.h"
#include "Framework/MessageBox.h"
#include "Ole/OleServerItem.h"

namespace {

// The equation editor's server.
constexpr GUID kEquationClsid{0x0002CE01, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

bool HasActiveDocument() {
    WQZView* view = GetActiveQZView();
    return view && view->GetQZDoc();
}

}  // namespace

void WViewCommandsDS::InsertServerObject(const GUID& clsid) {
    if (OleCreateServerItem(clsid)) return;
    Framework::MessageBoxW::Show(L"The object could not be inserted.", QvoString(), MB_OK | MB_ICONERROR);
}

void WViewCommandsDS::OnInsertObject() {
    if (!HasActiveDocument() || !Framework::ModalDialog::Run(L"CDrawOleInsertDlg")) return;
    InsertServerObject(GUID_NULL);
}

void WViewCommandsDS::OnInsertBarcode() {
    // The barcode server's class is never registered here.
    if (HasActiveDocument()) InsertServerObject(GUID_NULL);
}

void WViewCommandsDS::OnInsertEquation() {
    if (HasActiveDocument()) InsertServerObject(kEquationClsid);
}
