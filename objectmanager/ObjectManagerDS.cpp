/*
 * Publishes the object manager's rows and commands to the binding layer by name and carries them
 * out on the shown document's QZObjectManager. Commands start with CurrentModel(), which brings
 * the rows up to date; the row commands then turn m_row from a visible position into a model row.
 * After a change they announce "Rows", so that bound views read GetRows() again. m_builtModel
 * remembers the model last built with the present view and filter, and clearing it forces a build.
 * m_row and m_rowName have to be set before the commands that read them.
 */
#include "objectmanager/ObjectManagerDS.h"

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "datasources/MemberProperties.h"
#include "objectmanager/QZObjectManager.h"

using namespace ObjectManager;

namespace {

DataSourceFactory<ObjectManagerDS> s_objectManagerDSFactory(DataContextNames::Frame);

// The states a row shows: V visible, L locked, P printable (layers), each
// + or -; S selected; and > collapsed or v expanded for rows with children.
QvoString StateText(const RowRecord& record, bool expanded, bool hasChildRows) {
    // A state without STATE_SHOWN adds nothing, so "not shown" stays distinct from "off". An
    // unselected, visible, unlocked, printable layer with its children open gives "V+ L- P+ v".
    auto word = [](wchar_t letter, std::uint32_t state) {
        if (!(state & STATE_SHOWN)) return QvoString();
        return QvoString(std::wstring_view(&letter, 1)) + ((state & STATE_ON) ? L"+" : L"-") + L" ";
    };
    QvoString text = word(L'V', record.visibility) + word(L'L', record.lock) + word(L'P', record.printing);
    if (record.selected) text += L"S ";
    if (hasChildRows) text += expanded ? L"v" : L">";
    return text.Trimmed();
}

}  // namespace

ObjectManagerDS::ObjectManagerDS() : AppEventListener(true) {
    // The table is filled by a callback after construction, not in the constructor's own body.
    AddPostConstructCallback([this] { BuildTable(); });
}

void ObjectManagerDS::BuildTable() {
    using Self = ObjectManagerDS;
    auto& table = Table();
    AddMemberProperty(table, this, L"View", &Self::GetView, &Self::SetView);
    AddMemberProperty(table, this, L"FilterText", &Self::GetFilterText, &Self::SetFilterText);
    // Rows has no setter: it is worked out from the model at each read.
    AddMemberProperty(table, this, L"Rows", &Self::GetRows);
    AddMemberProperty(table, this, L"Row", &Self::GetRow, &Self::SetRow);
    DataSourcePropertyTable::RegisterCommand(table, L"OnRebuild", this, &Self::OnRebuild);
    DataSourcePropertyTable::RegisterCommand(table, L"OnClickRow", this, &Self::OnClickRow);
    DataSourcePropertyTable::RegisterCommand(table, L"OnToggleClickRow", this, &Self::OnToggleClickRow);
    DataSourcePropertyTable::RegisterCommand(table, L"OnExtendClickRow", this, &Self::OnExtendClickRow);
    DataSourcePropertyTable::RegisterCommand(table, L"OnToggleRowExpanded", this, &Self::OnToggleRowExpanded);
    AddMemberProperty(table, this, L"RowName", &Self::GetRowName, &Self::SetRowName);
    DataSourcePropertyTable::RegisterCommand(table, L"OnToggleRowVisible", this, &Self::OnToggleRowVisible);
    DataSourcePropertyTable::RegisterCommand(table, L"OnToggleRowLocked", this, &Self::OnToggleRowLocked);
    DataSourcePropertyTable::RegisterCommand(table, L"OnToggleRowPrintable", this, &Self::OnToggleRowPrintable);
    DataSourcePropertyTable::RegisterCommand(table, L"OnRenameRow", this, &Self::OnRenameRow);
    DataSourcePropertyTable::RegisterCommand(table, L"OnDeleteSelection", this, &Self::OnDeleteSelection);
    DataSourcePropertyTable::RegisterCommand(table, L"OnNewLayer", this, &Self::OnNewLayer);
    DataSourcePropertyTable::RegisterCommand(table, L"OnChooseLayerColor", this, &Self::OnChooseLayerColor);
}

void ObjectManagerDS::InitEventMap() {
    using Self = ObjectManagerDS;
    EventRegister0<Self>::Create(*this, L"SelectionChange", this, &Self::OnSelectionChange);
}

WQZDoc* ObjectManagerDS::Document() const {
    if (m_fixedDocument) return m_fixedDocument;
    WQZApp* app = WQZApp::Get();
    // The cast gives null when no document is active or the active one is not a WQZDoc; callers
    // treat both as having no model.
    return app ? dynamic_cast<WQZDoc*>(app->GetActiveDocument()) : nullptr;
}

QZObjectManager* ObjectManagerDS::CurrentModel() {
    WQZDoc* document = Document();
    QZObjectManager* model = document ? document->GetObjectManager() : nullptr;
    if (!model) return nullptr;
    // The pointers differ on first use, after a switch of document and after OnRebuild() cleared
    // m_builtModel. Only when they match is the model asked about a pending refresh, a question
    // that also resets its pending level.
    if (model != m_builtModel || model->ConsumePendingRefresh(document)) {
        // The filter must be in place before Rebuild() picks the rows, and the selection is
        // matched last because it needs the new rows to mark.
        model->SetFilterText(m_filterText);
        model->Rebuild(m_view);
        model->OnDocumentSelectionChange();
        m_builtModel = model;
    }
    return model;
}

void ObjectManagerDS::SetView(const QvoString& view) {
    if (view == m_view) return;
    // Stored before OnRebuild(), since CurrentModel() builds from m_view. The early return above
    // spares a rebuild when a binding writes back the same value.
    m_view = view;
    OnRebuild();
    NotifyPropertyChanged(L"View,Rows");
}

void ObjectManagerDS::SetFilterText(const QvoString& text) {
    if (text == m_filterText) return;
    m_filterText = text;
    OnRebuild();
    NotifyPropertyChanged(L"FilterText,Rows");
}

void ObjectManagerDS::OnRebuild() {
    // With the pointer null, CurrentModel() cannot take the rows as built. If there is no document
    // now, it stays null and the next call that finds a model builds it.
    m_builtModel = nullptr;
    CurrentModel();
}

QvoString ObjectManagerDS::GetRows() {
    QZObjectManager* model = CurrentModel();
    if (!model) return QvoString();
    QvoString text;
    for (const RowRecord* record : model->GetRowsInView(0, model->GetVisibleRowCount())) {
        // The subtree size counts the row itself, so 1 means no child rows and 2 or more means
        // there are some.
        const bool hasChildRows = model->GetSubtreeSize(record->index) > 1;
        // A level 1 layer could give "1", a tab, "Layer 1", a tab, "V+ L- P+ v" and a line feed.
        // Pseudo rows give their own text in place of a name.
        text += QvoString::Format(L"%u\t", record->level) + (record->IsPseudo() ? record->pseudoText : record->name) +
                L"\t" + StateText(*record, model->IsRowExpanded(record->index), hasChildRows) + L"\n";
    }
    return text;
}

void ObjectManagerDS::Click(bool toggle, bool extend) {
    QZObjectManager* model = CurrentModel();
    // The sign is tested before the cast, as -1 would turn into a huge unsigned position.
    if (!model || m_row < 0) return;
    const std::size_t row = model->VisibleRowToIndex(static_cast<std::size_t>(m_row));
    if (row == kNoRow) return;
    // The model hears of the selection it made once, when the click is done.
    m_clicking = true;
    // While m_clicking is set, OnSelectionChange() returns at once, so selection events raised
    // during the click do not re-enter the model halfway through it.
    model->ClickRow(row, toggle, extend, false, false);
    m_clicking = false;
    model->OnDocumentSelectionChange();
    NotifyPropertyChanged(L"Rows");
}

void ObjectManagerDS::OnToggleRowExpanded() {
    QZObjectManager* model = CurrentModel();
    if (!model || m_row < 0) return;
    const std::size_t row = model->VisibleRowToIndex(static_cast<std::size_t>(m_row));
    if (row == kNoRow) return;
    // Only this row changes, to the reverse of its present expansion; the selection plays no part.
    model->SetRowsExpanded({row}, !model->IsRowExpanded(row));
    NotifyPropertyChanged(L"Rows");
}

void ObjectManagerDS::OnSelectionChange() {
    // Before the first build there are no rows to mark, and CurrentModel() matches the selection
    // itself when it builds them.
    if (m_clicking || !m_builtModel) return;
    if (QZObjectManager* model = CurrentModel()) model->OnDocumentSelectionChange();
    NotifyPropertyChanged(L"Rows");
}

void ObjectManagerDS::Toggle(ToggleKind kind) {
    QZObjectManager* model = CurrentModel();
    if (!model || m_row < 0) return;
    const std::size_t row = model->VisibleRowToIndex(static_cast<std::size_t>(m_row));
    const RowRecord* record = model->GetRowData(row);
    if (!record) return;
    // The states are read again from the node first, because the new value is the reverse of the
    // recorded one: a lock recorded as off asks for SetRowsLocked with true.
    model->RefreshRow(row);
    switch (kind) {
        case ToggleKind::Visible: model->SetRowsVisible({row}, !(record->visibility & STATE_ON)); break;
        case ToggleKind::Locked: model->SetRowsLocked({row}, !(record->lock & STATE_ON)); break;
        case ToggleKind::Printable: model->SetRowsPrintable({row}, !(record->printing & STATE_ON)); break;
    }
    NotifyPropertyChanged(L"Rows");
}

void ObjectManagerDS::OnRenameRow() {
    // The name goes to the model's current row, the last one selected, and not to m_row. A refused
    // name leaves the views unannounced.
    if (QZObjectManager* model = CurrentModel(); model && model->RenameCurrentRow(m_rowName)) NotifyPropertyChanged(L"Rows");
}

void ObjectManagerDS::OnDeleteSelection() {
    QZObjectManager* model = CurrentModel();
    if (!model || !model->CanDeleteSelection()) return;
    model->DeleteSelection();
    NotifyPropertyChanged(L"Rows");
}

void ObjectManagerDS::OnNewLayer() {
    if (QZObjectManager* model = CurrentModel(); model && model->NewLayer()) NotifyPropertyChanged(L"Rows");
}

void ObjectManagerDS::OnChooseLayerColor() {
    QZObjectManager* model = CurrentModel();
    // Works on the whole selection, not on m_row; a cancelled selector returns false and nothing
    // is announced.
    if (model && model->ChooseLayerColor(model->GetSelectedRows())) NotifyPropertyChanged(L"Rows");
}
