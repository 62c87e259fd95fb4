/*
 * Serves the merge-field and page-number controls of one document and runs the merge to a PDF file
 * or to a new document. The field list is an XML copy of the document's merge fields, refilled by
 * RebuildFieldList after the field dialog and on base state changes; the chosen item leads back to
 * its field through an index. All insert commands end in InsertField, which writes into text being
 * edited or makes a new text object. Both merges go through MergeInto, which either keeps the
 * merged pages or cancels them after use.
 */
#include "datasources/DataMerge/DataMergeSources.h"

#include <functional>

#include "AppFrameWork/DocSave/SaveRecord.h"
#include "AppFrameWork/DocSave/SaveTargetChecks.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/FileCommands/CommandPreparation.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "AppFunctionalCore/PrintMerge/PrintMergeDialogDS.h"
#include "Binding/DataSourceFactory.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/DrawRenderer.h"
#include "DocEngine/LayerAppearanceLoggers.h"
#include "DocEngine/TransactionMgr.h"
#include "Filter/FilterIds.h"
#include "Framework/MessageBox.h"
#include "Help/HelpUtils.h"
#include "ResourceLib/Resources.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/NewObjects/NewObjectLog.h"
#include "TextEngine/TextFields.h"
#include "Utilities/Path.h"
#include "Utilities/PrivateTempFolder.h"
#include "datasources/DataMerge/PromoteFields.h"
#include "datasources/DataSourcePropertyTable.h"
#include "datasources/MemberProperties.h"
#include "datasources/ServedDocument.h"

namespace {

DataSourceFactory<WDataMergeDS> s_wDataMergeDSFactory(DataContextNames::SdiDoc);
DataSourceFactory<WDataMergeQueryOnPrintDlgDS> s_wDataMergeQueryOnPrintDlgDSFactory(DataContextNames::SdiDoc);

constexpr const wchar_t* kPdfFileTitle = L"PDF";
constexpr const wchar_t* kTooManyPagesText = L"Merging gives more pages than a document can hold.";

// A new page-number or merge field sits 10 mm above the page's bottom edge.
constexpr double kPageNumberRise = 100000;

constexpr const wchar_t* kMasterLayerEnables =
    L"EnableInsertPageNumberAllMasterLayer,EnableInsertPageNumberEvenMasterLayer,EnableInsertPageNumberOddMasterLayer";

// A session on another document does not count, so text edited there leaves this document's
// page-number commands enabled.
bool EditsTextOnCanvas(const WQZDoc& document) {
    const TextEditSession* session = TextEditSession::Current();
    return session && &session->Document() == &document;
}

// Merge data without a field counts as none. The const_cast is there only because GetPrintMerge is
// not const; nothing is changed here.
bool HasMergeData(const WQZDoc& document) {
    const DocumentPrintMerge& merge = const_cast<WQZDoc&>(document).GetPrintMerge();
    return merge.data && !merge.data->fields.empty();
}

// The text a field goes into: the text edited on the canvas (at its
// caret), else a new artistic text on the active layer.
bool InsertField(WQZDoc& document, std::uint32_t kind, const QvoString& name, double x, double y) {
    // An edit session is used only when it belongs to this document and has content; x and y are
    // then ignored, as the caret sets the place.
    if (TextEditSession* session = TextEditSession::Current(); session && &session->Document() == &document && session->Content())
        return session->Edit(L"Insert Field", [&](TextContent& content, TextSelection& selection) {
            return InsertTextField(content, selection, kind, name);
        });
    CDrawModel* model = document.GetDrawModel();
    if (!model || model->GetActiveLayer().IsNull()) return false;
    NodeData text;
    text.objectType = OBJ_ARTISTIC_TEXT;
    text.geometry.x = x, text.geometry.y = y;
    TextContent content;
    TextSelection selection;
    // The field is put into a detached content first, so a failure here returns before anything is
    // logged to the document.
    if (!InsertTextField(content, selection, kind, name)) return false;
    text.geometry.text = content;
    return !LogNewObject(document, model->GetActiveLayer(), text, true).IsNull();
}

}  // namespace

WDataMergeDS::WDataMergeDS() : AppEventListener(true) {
    m_container = m_items.GetRootElement().AppendChild(L"FieldsContainer");
    AddPostConstructCallback([this] {
        using Self = WDataMergeDS;
        auto& table = Table();
        AddMemberProperty(table, this, L"AddFieldsEnabled", &Self::GetAddFieldsEnabled);
        AddMemberProperty(table, this, L"FieldsExist", &Self::GetFieldsExist);
        AddMemberProperty(table, this, L"FieldListLabel", &Self::GetFieldListLabel);
        AddMemberProperty(table, this, L"FieldList", &Self::GetFieldList);
        AddMemberProperty(table, this, L"CurrentInsertField", &Self::GetCurrentInsertField, &Self::SetCurrentInsertField);
        AddMemberProperty(table, this, L"EnableInsertPageNumberCurrLayer", &Self::GetEnableInsertPageNumberCurrLayer);
        AddMemberProperty(table, this, L"EnableInsertPageNumberAllMasterLayer", &Self::GetEnableAllMasterLayer);
        AddMemberProperty(table, this, L"EnableInsertPageNumberEvenMasterLayer", &Self::GetEnableEvenMasterLayer);
        AddMemberProperty(table, this, L"EnableInsertPageNumberOddMasterLayer", &Self::GetEnableOddMasterLayer);
        const struct {
            const wchar_t* name;
            void (Self::*command)();
        } commands[] = {
            {L"CreateFields", &Self::CreateFields},
            {L"EditFields", &Self::EditFields},
            {L"InsertFieldInDoc", &Self::InsertFieldInDoc},
            {L"MergeToPrinter", &Self::PreparePrint},
            {L"MergeToNewDoc", &Self::MergeToNewDoc},
            {L"InsertPageNumberCurrLayer", &Self::InsertPageNumberCurrLayer},
            {L"InsertPageNumberAllMasterLayer", &Self::InsertPageNumberAllMasterLayer},
            {L"InsertPageNumberEvenMasterLayer", &Self::InsertPageNumberEvenMasterLayer},
            {L"InsertPageNumberOddMasterLayer", &Self::InsertPageNumberOddMasterLayer},
        };
        for (const auto& c : commands) DataSourcePropertyTable::RegisterCommand(table, c.name, this, c.command);
        RebuildFieldList();
    });
}

void WDataMergeDS::InitEventMap() {
    using Self = WDataMergeDS;
    for (const wchar_t* event : {L"SelectionChange", L"NewDocument", L"CloseDocument"})
        EventRegister0<Self>::Create(*this, event, this, &Self::RefreshAll);
    EventRegister0<Self>::Create(*this, L"BaseStateChange", this, &Self::OnBaseStateChange);
    for (const wchar_t* event : {L"BeginCradletEdit", L"EndCradletEdit"})
        EventRegister0<Self>::Create(*this, event, this, &Self::OnCradletEdit);
}

void WDataMergeDS::OnBaseStateChange() {
    RebuildFieldList();
    NotifyPropertyChanged(kMasterLayerEnables);
}

void WDataMergeDS::OnCradletEdit() {
    NotifyPropertyChanged(QvoString(L"EnableInsertPageNumberCurrLayer,") + kMasterLayerEnables);
}

WQZDoc* WDataMergeDS::Document() const { return ServedDocument(*this); }

bool WDataMergeDS::HasMergeFields() const {
    const WQZDoc* document = Document();
    return document && HasMergeData(*document);
}

void WDataMergeDS::RefreshAll() { NotifyPropertyChanged(L"*"); }

// Empties and refills the same container, so m_container stays valid. Fields Name and City give
// two items, City with xpath @City and fieldIndex 1. The current field falls back to the first
// item, dropping an earlier choice, since that node has just been removed; without fields it
// becomes null.
void WDataMergeDS::RebuildFieldList() {
    while (WXmlNode child = m_container.GetFirstChild()) m_container.RemoveChild(child);
    if (HasMergeFields()) {
        const auto& fields = Document()->GetPrintMerge().data->fields;
        for (size_t i = 0; i < fields.size(); ++i) {
            WXmlNode item = m_container.AppendChild(L"itemData");
            item.SetText(fields[i].name);
            item.SetAttribute(L"xpath", QvoString(L"@") + fields[i].name);
            item.SetAttribute(L"fieldIndex", QvoString::Format(L"%d", int(i)));
        }
    }
    m_currentInsertField = m_container.GetFirstChild();
}

int WDataMergeDS::GetAddFieldsEnabled() { return Document() && !HasMergeFields() ? 1 : 0; }

QvoString WDataMergeDS::GetFieldListLabel() { return Framework::Resources::GetString(kFieldListLabel); }

WXmlNode WDataMergeDS::GetFieldList() {
    // Callers get an element in either case: an empty container without fields, else a deep copy
    // that a later rebuild does not alter.
    if (!HasMergeFields()) return WXmlDoc::FromText(L"<FieldsContainer/>").GetRootElement();
    return m_container.Clone(true);
}

WXmlNode WDataMergeDS::GetCurrentInsertField() {
    if (m_currentInsertField) return m_currentInsertField;
    return WXmlDoc::FromText(L"<itemData/>").GetRootElement();
}

void WDataMergeDS::SetCurrentInsertField(const WXmlNode& node) {
    // A null node keeps the earlier choice, but the property is announced all the same, so the
    // control can show that choice again.
    if (node) m_currentInsertField = node;
    NotifyPropertyChanged(L"CurrentInsertField");
}

int WDataMergeDS::GetEnableInsertPageNumberCurrLayer() { return Document() ? 1 : 0; }

// Create starts from new data and edit from a copy of the stored data, so the document's own data
// is replaced only when the dialog finishes; otherwise the local data is dropped. The result is
// read as soon as SetData returns. Edit returns early without fields, which also guards the
// dereference of merge.data.
void WDataMergeDS::RunDialog(bool edit) {
    WQZDoc* document = Document();
    PrintMergeDialogDS* dialog = PrintMergeDialogDS::Get();
    if (!document || !dialog) return;
    if (edit && !HasMergeFields()) return;
    CommandPreparation::RestartPickStateWhileTextEdited(*document);
    DocumentPrintMerge& merge = document->GetPrintMerge();
    auto data = edit ? std::make_unique<PrintMergeData>(*merge.data) : std::make_unique<PrintMergeData>(document);
    CDrawModel* model = document->GetDrawModel();
    const std::vector<WNodeHandle> selected = model ? model->GetSelection() : std::vector<WNodeHandle>{};
    // The selection is cleared for the dialog in both cases, but this method puts it back only
    // after an edit.
    if (model) model->DeselectAll();
    // The dialog gets a bare pointer; the data stays owned here until a finished dialog lets it
    // move to the document.
    dialog->SetData(data.get(), edit ? merge.checkedRecords : std::set<int>{});
    if (dialog->IsFinished()) {
        merge.data = std::move(data);
        merge.checkedRecords = dialog->CheckedRecords();
    }
    if (edit && model) model->ReplaceSelection(selected);
    RebuildFieldList();
    RefreshAll();
}

void WDataMergeDS::CreateFields() { RunDialog(false); }
void WDataMergeDS::EditFields() { RunDialog(true); }

void WDataMergeDS::InsertFieldInDoc() {
    WQZDoc* document = Document();
    if (!document || !HasMergeFields() || !m_currentInsertField) return;
    const std::string text = m_currentInsertField.GetAttribute(L"fieldIndex").ToUtf8();
    char* end = nullptr;
    const long index = std::strtol(text.c_str(), &end, 10);
    const auto& fields = document->GetPrintMerge().data->fields;
    // strtol gives 0 for an empty text, which would pass as the first field, hence the separate
    // test. 12 parses, 3x fails at the leftover character, and an index past the current fields is
    // refused, as an item may be older than the field list.
    if (text.empty() || *end || index < 0 || size_t(index) >= fields.size()) return;
    const PageArea area = GetPageArea(*document->GetDrawModel(), document->GetDrawModel()->GetActivePage());
    // Without an edit session the new text goes to the page's centre: edges at 0 and 2100000 give
    // x 1050000.
    InsertField(*document, kMergeFieldKind, fields[size_t(index)].name, (area.left + area.right) / 2,
                (area.bottom + area.top) / 2);
}

void WDataMergeDS::InsertPageNumberCurrLayer() {
    WQZDoc* document = Document();
    if (!document) return;
    const PageArea area = GetPageArea(*document->GetDrawModel(), document->GetDrawModel()->GetActivePage());
    // Centred at the foot of the page: y counts upwards, so a bottom edge at -1485000 gives
    // -1385000.
    InsertField(*document, kPageNumberFieldKind, QvoString(), (area.left + area.right) / 2, area.bottom + kPageNumberRise);
}

// Editing text on this document's canvas disables all three choices, since InsertField would then
// write into that text instead of the new master layer. The all-pages case needs nothing more than
// a model. Even and odd also need facing pages off and an active page of that parity: page 4
// enables even and disables odd.
int WDataMergeDS::GetEnableInsertPageNumberMasterLayer(int pages) {
    WQZDoc* document = Document();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || EditsTextOnCanvas(*document)) return 0;
    if (pages == MASTER_ALL_PAGES) return 1;
    if (document->GetDocPrefs().GetFacingPages()) return 0;
    const int page = model->GetPageIndex(model->GetActivePage());
    return page > 0 && (page % 2 == 0) == (pages == MASTER_EVEN_PAGES) ? 1 : 0;
}

void WDataMergeDS::InsertPageNumberMasterLayer(int pages) {
    if (!GetEnableInsertPageNumberMasterLayer(pages)) return;
    WQZDoc* document = Document();
    CDrawModel* model = document->GetDrawModel();
    // Kept so that the active layer can be put back afterwards; InsertField writes to the active
    // layer, which is why it is switched at all.
    const WNodeHandle active = model->GetActiveLayer();
    const PageArea area = GetPageArea(*model, model->GetActivePage());
    CTransactionGrouper step(document->GetTransactionMgr());
    // Layer, visibility and field form one step; each return before Commit leaves it uncommitted.
    if (!step.Start()) return;
    const WNodeHandle master = model->GetMasterPage();
    if (!document->CreateLayer(master, nullptr, true, true, true, nullptr)) return;
    // CreateLayer reports only success, so the new layer is fetched as the master page's last
    // child; this relies on new layers being added at the end.
    const WNodeHandle layer = model->GetLastChild(master);
    if (pages != MASTER_ALL_PAGES && !LogMasterLayerVisibilityTransaction(document, layer, pages)) return;
    // Master objects stand where they would on each page: one field, at the
    // foot of every page it shows on, left or right of a spread alike.
    if (!document->SetActiveLayer(layer, true) ||
        !InsertField(*document, kPageNumberFieldKind, QvoString(), (area.left + area.right) / 2,
                     area.bottom + kPageNumberRise))
        return;
    document->SetActiveLayer(active, true);
    step.Commit();
}

void WDataMergeDS::InsertPageNumberAllMasterLayer() { InsertPageNumberMasterLayer(MASTER_ALL_PAGES); }
void WDataMergeDS::InsertPageNumberEvenMasterLayer() { InsertPageNumberMasterLayer(MASTER_EVEN_PAGES); }
void WDataMergeDS::InsertPageNumberOddMasterLayer() { InsertPageNumberMasterLayer(MASTER_ODD_PAGES); }
int WDataMergeDS::GetEnableAllMasterLayer() { return GetEnableInsertPageNumberMasterLayer(MASTER_ALL_PAGES); }
int WDataMergeDS::GetEnableEvenMasterLayer() { return GetEnableInsertPageNumberMasterLayer(MASTER_EVEN_PAGES); }
int WDataMergeDS::GetEnableOddMasterLayer() { return GetEnableInsertPageNumberMasterLayer(MASTER_ODD_PAGES); }

namespace {

// Promotes the document's fields into the target's model in a change set
// of its own. With `keep` the result stays without an undo step (a new
// document's history starts after the merge); otherwise `use` sees the
// merged pages and everything is given back afterwards.
bool MergeInto(const WQZDoc& source, CDrawModel& target, bool keep, const std::function<bool()>& use = {}) {
    if (!target.BeginChanges()) return false;
    const PromoteResult result = PromoteFields(const_cast<WQZDoc&>(source).GetPrintMerge(), target);
    // Only these two results end the merge; any other goes on to keep or use the pages. The
    // changes are cancelled before the message appears, so the target is not left in an open
    // change set while it shows.
    if (result == PromoteResult::TooManyPages || result == PromoteResult::Failed) {
        target.CancelChanges();
        if (result == PromoteResult::TooManyPages) ShowUserError(QvoString(kTooManyPagesText));
        return false;
    }
    bool used = true;
    if (keep) target.EndChanges();
    else {
        // The function must be set when keep is false, as calling an empty std::function throws.
        // The changes are cancelled whether it answers true or false.
        used = use();
        target.CancelChanges();
    }
    return used;
}

}  // namespace

void WDataMergeDS::PreparePrint() {
    WQZDoc* document = Document();
    if (!document) return;
    // The query gets its answer before the test for fields, so it is set also for a document that
    // has none.
    if (IDataContext* context = document->GetOwnDataContext())
        if (IDataSource* found = context->FindDataSource(L"WDataMergeQueryOnPrintDlgDS"))
            if (auto* query = dynamic_cast<WDataMergeQueryOnPrintDlgDS*>(found->GetDataSourceBase())) query->SetAnswer(1);
    if (!HasMergeFields()) return;
    CommandPreparation::RestartPickStateWhileTextEdited(*document);
    QvoString path;
    if (!Framework::FileDialog::AskSaveFile(QvoString(kPdfFileTitle), path) || path.IsEmpty()) return;
    CDrawModel* model = document->GetDrawModel();
    if (!model) return;
    const bool modified = document->IsModified();
    // Without a checked record the template prints as it is, fields and all.
    MergeInto(*document, *model, false, [&] { return ExportDocumentToFile(document, path, FILTER_PDF, false, true); });
    // The export merges pages into the live model and then cancels them, so the modified flag is
    // put back to the value read before.
    document->SetModifiedFlag(modified);
}

void WDataMergeDS::MergeToNewDoc() {
    WQZDoc* document = Document();
    WQZApp* app = WQZApp::Get();
    if (!document || !app || !HasMergeFields()) return;
    CommandPreparation::RestartPickStateWhileTextEdited(*document);
    // The merge's copy of the document goes into a folder of its own.
    const SystemIO::PrivateTempFolder folder(SystemIO::Path::GetTempFolder(), "merge-");
    // An unmodified document with a revert file is opened from that file directly; a modified one,
    // or one without such a name, is first written to the temporary folder. The folder object is
    // declared outside the branch so that it still exists when the file is opened below.
    QvoString file = document->GetRevertFileName();
    if (document->IsModified() || file.IsEmpty()) {
        if (!folder.Made()) return;
        file = folder.File(L"source." + FLTGetDefaultExtension(FILTER_DRAWING));
        StringPairWithList record;
        record.targetPath = file;
        record.previousPath = document->GetPathName();
        record.saveCopy = true;
        if (!document->WriteNativeFile(record)) return;
    }
    WQZDoc* merged = app->OpenFileAsNewDocument(file, Framework::Resources::GetString(kMergedTitle), nullptr);
    // The pages go into the new document's model, but the merge data and checked records come from
    // the original document. With keep true the changes stay, and no function to use them is
    // needed.
    if (merged && merged->GetDrawModel()) MergeInto(*document, *merged->GetDrawModel(), true);
}

WDataMergeQueryOnPrintDlgDS::WDataMergeQueryOnPrintDlgDS() {
    AddPostConstructCallback([this] {
        using Self = WDataMergeQueryOnPrintDlgDS;
        auto& table = Table();
        AddMemberProperty(table, this, L"PrintType", &Self::GetPrintType, &Self::SetPrintType);
        DataSourcePropertyTable::RegisterCommand(table, L"OnOK", this, &Self::OnOK);
        DataSourcePropertyTable::RegisterCommand(table, L"OnCancel", this, &Self::OnCancel);
        DataSourcePropertyTable::RegisterCommand(table, L"OnHelp", this, &Self::OnHelp);
    });
}

// The text is stored as given, with no check against known types, and announced even when
// unchanged.
void WDataMergeQueryOnPrintDlgDS::SetPrintType(const QvoString& type) {
    m_printType = type;
    NotifyPropertyChanged(L"PrintType");
}

void WDataMergeQueryOnPrintDlgDS::OnHelp() { UTLShowHelp(L"IDDH_PRINT_MERGEQUERY"); }
