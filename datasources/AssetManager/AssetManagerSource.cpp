/*
 * Links the asset manager to the active document through bound properties and application events.
 * Text put to an import property is parsed as an asset list, confirmed item by item where needed
 * and handed to the document as one import. The events keep two flags current: whether a document
 * is active and whether the selection can take a fill. A request to open an asset source becomes
 * command text in the "InvokeCommand" property for its bindings to pick up.
 */
#include "datasources/AssetManager/AssetManagerSource.h"

#include <memory>

#include "AppFrameWork/ImportPlacement/ImportPlacement.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "AppFrameWork/Registrations/WarningNames.h"
#include "Binding/DataSourceFactory.h"
#include "Framework/MessageBox.h"
#include "ResourceLib/Resources.h"
#include "AppFunctionalCore/SelectionInfo/WSelectionInfo.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

DataSourceFactory<WDrawAssetManagerDS> s_wDrawAssetManagerDSFactory(DataContextNames::Frame);

constexpr const wchar_t* kAssetSourceQuestion = L"f8595523-9cf4-4a26-bb64-23b2c8b23fdf";

}  // namespace

WDrawAssetManagerDS::WDrawAssetManagerDS() : AppEventListener(true) {
    // Sets the field directly, without a notification, because the property table is not filled
    // until the callback below runs.
    m_documentActive = GetActiveDocument() ? 1 : 0;
    AddPostConstructCallback([this] {
        BuildTable();
        RefreshCanSelectionAcceptFill();
    });
}

void WDrawAssetManagerDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using Self = WDrawAssetManagerDS;
    auto& table = Table();
    RegisterIntAccessors(table, L"DocumentActive", Binding::Getter<int>::FromMember(this, &Self::GetDocumentActive),
                         Binding::Setter<int>::FromMember(this, &Self::SetDocumentActive));
    RegisterIntAccessors(table, L"CanSelectionAcceptFill",
                         Binding::Getter<int>::FromMember(this, &Self::GetCanSelectionAcceptFill),
                         Binding::Setter<int>::FromMember(this, &Self::SetCanSelectionAcceptFill));
    // Each registration keeps a pointer to its element, so m_imports must not move or drop
    // elements while the table is in use.
    for (ImportProperty& property : m_imports) RegisterImport(property);
    RegisterStringAccessors(table, L"InvokeCommand", Binding::Getter<QvoString>::FromMember(this, &Self::GetInvokeCommand),
                            Binding::Setter<QvoString>::FromMember(this, &Self::SetInvokeCommand));
}

namespace {

// One import property's accessors, kept alive by the table.
struct ImportAccessor {
    // Neither pointer is owned. The data source and its import property must both outlive the
    // accessor.
    WDrawAssetManagerDS* owner;
    WDrawAssetManagerDS::ImportProperty* property;
    QvoString Get() { return property->text; }
    void Set(const QvoString& text) { owner->WriteImport(*property, text); }
};

}  // namespace

void WDrawAssetManagerDS::RegisterImport(ImportProperty& property) {
    auto accessor = std::make_shared<ImportAccessor>(ImportAccessor{this, &property});
    // The getter and setter below are made from the bare pointer, so the table has to share
    // ownership of the accessor. Without this it would be destroyed when the function returns.
    Table()._KeepAlive(accessor);
    DataSourcePropertyTable::RegisterStringAccessors(
        Table(), property.name, Binding::Getter<QvoString>::FromMember(accessor.get(), &ImportAccessor::Get),
        Binding::Setter<QvoString>::FromMember(accessor.get(), &ImportAccessor::Set));
}

void WDrawAssetManagerDS::InitEventMap() {
    using Self = WDrawAssetManagerDS;
    EventRegister0<Self>::Create(*this, L"NewDocument", this, &Self::OnNewDocument);
    EventRegister0<Self>::Create(*this, L"CloseDocument", this, &Self::OnCloseDocument);
    EventRegister1<Self, QvoString>::Create(*this, L"OpenCompSource", this, &Self::OnOpenCompSource);
    EventRegister0<Self>::Create(*this, L"SelectionChange", this, &Self::RefreshCanSelectionAcceptFill);
}

void WDrawAssetManagerDS::SetDocumentActive(int value) {
    m_documentActive = value;
    NotifyPropertyChanged(L"DocumentActive");
}

void WDrawAssetManagerDS::SetCanSelectionAcceptFill(int value) {
    m_canSelectionAcceptFill = value;
    NotifyPropertyChanged(L"CanSelectionAcceptFill");
}

void WDrawAssetManagerDS::SetInvokeCommand(QvoString text) {
    m_invokeCommand = std::move(text);
    NotifyPropertyChanged(L"InvokeCommand");
}

// Returns the items to import in list order. It is empty when the list is too long, after a
// warning, or when the user turns down every item.
std::vector<AssetListItem> WDrawAssetManagerDS::ConfirmedItems(const QvoString& list) {
    std::vector<AssetListItem> items, confirmed;
    QvoString error;
    if (!ParseAssetList(list.view(), items, error)) {
        Framework::MessageBoxW::Show(error, QvoString(), MB_OK | MB_ICONWARNING);
        return confirmed;
    }
    for (AssetListItem& item : items) {
        // Cancel drops this one item and the loop goes on. In "COMPSOURCE=Lib;a.png;b.png" the
        // user is asked about a.png only, since b.png is a plain path. Watermarked items and
        // markers with an empty source pass without a question.
        if (item.AsksFirst() && Framework::MessageBoxW::Show(Framework::Resources::GetString(kAssetSourceQuestion),
                                                             QvoString(), MB_OKCANCEL, WarningNames::CompWarning) ==
                                    IDCANCEL)
            continue;
        confirmed.push_back(std::move(item));
    }
    return confirmed;
}

void WDrawAssetManagerDS::WriteImport(ImportProperty& property, const QvoString& text) {
    property.text = text;
    // The list is parsed, and the user asked, only when there is a document to import into.
    // Without one the text is just stored.
    if (WQZDoc* document = GetActiveDocument()) {
        const std::vector<AssetListItem> items = ConfirmedItems(text);
        // When nothing is left after the questions, the import is not started at all.
        if (!items.empty()) {
            std::vector<QvoString> paths;
            for (const AssetListItem& item : items) paths.push_back(item.path);
            // The placement takes paths only: linking, the original position
            // and the watermark and source marks are not carried to it yet.
            document->Import(0, [&](ImportPlacement& placement) {
                placement.SetFiles(paths);
                return true;
            });
        }
    }
    // Sent even when nothing was imported, because the stored text was replaced in any case.
    NotifyPropertyChanged(property.name);
}

// The fill flag is worked out again as well, since it depends on which document is active.
void WDrawAssetManagerDS::OnNewDocument() {
    SetDocumentActive(1);
    RefreshCanSelectionAcceptFill();
}

void WDrawAssetManagerDS::OnCloseDocument() {
    const WQZApp* app = WQZApp::Get();
    // Two or more documents in the list count as active even when none is the active one at that
    // moment. With no active document, a list of two gives 1 and a list of one gives 0.
    SetDocumentActive(GetActiveDocument() || (app && app->GetDocumentList().size() >= 2) ? 1 : 0);
}

void WDrawAssetManagerDS::OnOpenCompSource(QvoString assetId) {
    // The identifier is appended unchanged, so "42" gives "SearchByAssetID:42".
    QvoString command(L"SearchByAssetID:");
    command += assetId;
    SetInvokeCommand(std::move(command));
}

// Called at construction, on a new document and on each selection change. No document, no
// selection information and a selection without a fill all give 0, and the bindings are notified
// even if the flag stays the same.
void WDrawAssetManagerDS::RefreshCanSelectionAcceptFill() {
    WQZDoc* document = GetActiveDocument();
    WSelectionInfo* info = document ? document->GetSelectionInfo() : nullptr;
    SetCanSelectionAcceptFill(info && info->HasFillSelection() ? 1 : 0);
}
