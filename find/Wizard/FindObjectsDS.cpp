/*
 * Runs the find wizard over the one search record: it builds tree items with a page behind them,
 * mirrors them as XML for the dialog, and reports the checked items by their texts.
 * StartFindWizard prepares the record, then RunWizard builds items and pages, applies the docker's
 * checked items and only then writes the XML, because each step reads what the one before made.
 * Pages are reached by GUID through m_pages. A changed check box goes from the XML node to its
 * page; OnLoad goes the other way, from the pages to the XML.
 */
#include "find/Wizard/FindObjectsDS.h"

#include <algorithm>

#include "AppFrameWork/QZApp/RecentStringLists.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "Component/FindCriteriaComponent.h"
#include "Component/MessageMgr.h"
#include "Framework/MessageBox.h"
#include "Help/HelpUtils.h"
#include "ResourceLib/Resources.h"
#include "Utilities/Path.h"
#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"
#include "find/FindDocker/FindObjectsDockerDS.h"
#include "find/Wizard/CriteriaFiles.h"
#include "find/Wizard/SelectionCapture.h"

namespace {

using namespace CriteriaFileTexts;

constexpr const wchar_t* kFromSelectionCaption = L"ad0027f0-3c5f-4c81-40a2-4704f37ea39f";
constexpr const wchar_t* kNothingToCapture = L"8bbe31e5-2244-4985-800a-b6cb4292039c";
constexpr const wchar_t* kHelpTopic = L"IDDH_FRWIZARDNAME";
constexpr unsigned kHelpContext = 15;

QvoString Text(const wchar_t* key) { return Framework::Resources::GetString(key); }

bool IsTrue(const QvoString& value) { return value == L"true" || value == L"1"; }
// The spelling matters: GetSaveFindEnable selects nodes by check='true', and IsTrue compares
// exactly, so "True" would count as unchecked.
const wchar_t* BoolText(bool value) { return value ? L"true" : L"false"; }

// Null when there is no application object; both callers test for it.
CFRWFileList* RecentCriteriaFiles() {
    WQZApp* app = WQZApp::Instance();
    return app ? app->GetFileList(0) : nullptr;
}

}  // namespace

// m_tree and m_pageList are nodes inside m_document, which starts with these two empty containers.
// Nothing is bound yet: the property table is filled when the post-construct callback runs.
FindObjectsDS::FindObjectsDS() {
    m_document.LoadFromText(L"<FindObjectsDS/>");
    m_tree = m_document.GetRootElement().AppendChild(L"container");
    m_pageList = m_document.GetRootElement().AppendChild(L"uiConfigData");
    AddPostConstructCallback([this] { BuildTable(); });
}

void FindObjectsDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    auto& table = Table();
    AddXmlNodePropertyAlt(table, this, L"PropertiesTreeList", &FindObjectsDS::GetPropertiesTreeList);
    AddXmlNodePropertyAlt(table, this, L"PropertiesTreeSelection", &FindObjectsDS::GetPropertiesTreeSelection,
                          &FindObjectsDS::SetPropertiesTreeSelection);
    // The two directions differ: reading gives a copy of the whole tree, writing takes a single
    // node.
    AddXmlNodePropertyAlt(table, this, L"CheckedTreeItems", &FindObjectsDS::GetCheckedTreeItems,
                          &FindObjectsDS::SetCheckedTreeItems);
    RegisterIntAccessors(table, L"SpecialEffectsSearchType",
                         Binding::Getter<int>::FromMember(this, &FindObjectsDS::GetSpecialEffectsSearchType),
                         Binding::Setter<int>::FromMember(this, &FindObjectsDS::SetSpecialEffectsSearchType));
    AddXmlNodePropertyAlt(table, this, L"PropertiesPageList", &FindObjectsDS::GetPropertiesPageList);
    AddGuidProperty(table, this, L"SelectedPageGuid", &FindObjectsDS::GetSelectedPageGuid);
    AddStringGetter(table, this, L"FindObjectsCaption", &FindObjectsDS::GetFindObjectsCaption);
    AddIntGetter(table, this, L"SaveFindEnable", &FindObjectsDS::GetSaveFindEnable);
    RegisterCommand(table, L"OnLoad", this, &FindObjectsDS::OnLoad);
    RegisterCommand(table, L"OnSave", this, &FindObjectsDS::OnSave);
    RegisterCommand(table, L"OnFind", this, &FindObjectsDS::OnFind);
    RegisterCommand(table, L"OnHelp", this, &FindObjectsDS::OnHelp);
}

// ---- the tree and its pages ----

IPageHandler* FindObjectsDS::MakePage(const CataloguePage& page) {
    // The data context owns the page, so m_pages holds plain pointers that must not be deleted
    // here. For a repeated GUID the new page is returned, yet FindPage goes on giving the first.
    IDataContext* context = GetDataContext();
    if (!context || !page.make) return nullptr;
    IPageHandler* handler = page.make(*context);
    // A page GUID met twice keeps its first page.
    if (handler) m_pages.emplace(PropertyTreeCatalogue::PageGuid(page.pageGuid), handler);
    return handler;
}

void FindObjectsDS::BuildPropertiesTree() {
    std::vector<PropertyTreeItem> groups;
    // All group items share this one page GUID, so FillPageList makes a single container for them
    // together.
    const GUID groupGuid = PropertyTreeCatalogue::PageGuid(PropertyTreeCatalogue::kGroupPageGuid);
    bool objectKinds = true;
    for (const CatalogueGroup& group : PropertyTreeCatalogue::Groups()) {
        std::vector<PropertyTreeItem> children;
        // Only the first group goes through BuildObjectKindItems, because add-on kinds found in
        // the record are appended to its fixed pages.
        if (objectKinds) {
            children = BuildObjectKindItems();
            objectKinds = false;
        } else {
            for (const CataloguePage& page : group.pages) {
                // The result can be ignored: MakePage has already filed the page, and an item
                // without a page is still listed, simply unchecked.
                MakePage(page);
                children.emplace_back(page.textGuid, PropertyTreeCatalogue::PageGuid(page.pageGuid));
            }
        }
        groups.emplace_back(group.textGuid, groupGuid, std::move(children));
    }
    m_items = std::move(groups);
}

std::vector<PropertyTreeItem> FindObjectsDS::BuildObjectKindItems() {
    std::vector<PropertyTreeItem> items;
    for (const CataloguePage& page : PropertyTreeCatalogue::Groups().front().pages) {
        MakePage(page);
        items.emplace_back(page.textGuid, PropertyTreeCatalogue::PageGuid(page.pageGuid));
    }
    CFindInfo* record = CFindInfo::GetFindInstance(0);
    // This must come before the loop, which reads the component criteria it collects.
    record->CollectComponentCriteria();
    for (const auto& [kindId, entry] : record->componentCriteria) {
        if (!entry.criteria) continue;
        const std::vector<QvoString> names = entry.criteria->GetCriteriaNames();
        // The index picks this entry's name from its component's list; with three names, index 3
        // or more adds no item.
        if (entry.index < names.size()) AddAddonKindItem(items, kindId, names[entry.index]);
    }
    return items;
}

void FindObjectsDS::AddAddonKindItem(std::vector<PropertyTreeItem>& items, int kindId, const QvoString& name) {
    for (const CatalogueAddOnPage& addOn : PropertyTreeCatalogue::AddOnPages()) {
        // The kind is recognised by its resource text, not by an id, so the component's name must
        // equal that text exactly. The first match ends the search.
        if (Text(addOn.nameGuid) != name) continue;
        IDataContext* context = GetDataContext();
        IPageHandler* handler = context && addOn.page.make ? addOn.page.make(*context) : nullptr;
        // The kind is set before the page is filed, since an add-on flag page finds its state word
        // through the kind number and would otherwise read entry 0.
        if (auto* kindPage = dynamic_cast<IAddOnKindPage*>(handler)) kindPage->SetKind(kindId, name);
        const GUID pageGuid = PropertyTreeCatalogue::PageGuid(addOn.page.pageGuid);
        if (handler) m_pages.emplace(pageGuid, handler);
        items.emplace_back(addOn.page.textGuid, pageGuid);
        return;
    }
}

IPageHandler* FindObjectsDS::FindPage(const GUID& pageGuid) const {
    auto found = m_pages.find(pageGuid);
    return found == m_pages.end() ? nullptr : found->second;
}

// Walks the items depth first, each node's children going inside it. The check is read from the
// page at this moment, so page states must be loaded beforehand.
void FindObjectsDS::FillTreeXml(WXmlNode parent, const std::vector<PropertyTreeItem>& items) {
    for (const PropertyTreeItem& item : items) {
        IPageHandler* page = FindPage(item.pageGuid);
        WXmlNode node = parent.AppendChild(L"itemData");
        node.SetAttribute(L"type", L"checkButton");
        // Every node gets a GUID of its own, because page-guid can be shared, as it is among the
        // groups.
        node.SetAttribute(L"guid", GuidToResourceText(NewGuid()));
        node.SetAttribute(L"check", BoolText(page && page->IsEnabled()));
        node.SetAttribute(L"text", item.text);
        node.SetAttribute(L"page-guid", GuidToResourceText(item.pageGuid));
        FillTreeXml(node, item.children);
    }
}

// The list of seen GUIDs is passed through the whole recursion, so a page GUID gets one container
// wherever it recurs: three groups with the same GUID add one, not three. Each container shows
// itself only while SelectedPageGuid equals its GUID.
void FindObjectsDS::FillPageList(WXmlNode container, const std::vector<PropertyTreeItem>& items,
                                 std::vector<QvoString>& seen) {
    for (const PropertyTreeItem& item : items) {
        const QvoString guid = GuidToResourceText(item.pageGuid);
        if (std::find(seen.begin(), seen.end(), guid) == seen.end()) {
            seen.push_back(guid);
            WXmlNode page = container.AppendChild(L"container");
            page.SetAttribute(L"visible",
                              L"*EqGuid(*Bind(DataSource=FindObjectsDS;Path=SelectedPageGuid),'" + guid + L"')");
            page.SetAttribute(L"backgroundColour", L"optionspage");
            page.AppendChild(L"container").SetAttribute(L"guid", guid);
        }
        FillPageList(container, item.children, seen);
    }
}

// ---- the wizard's run ----

bool FindObjectsDS::RunWizard(bool fromSelection) {
    // A wizard is meant for one run: the two fill steps below append to their containers and
    // nothing empties them, so a second run would list the items twice.
    BuildPropertiesTree();
    LoadStateFromDocker();
    FillTreeXml(m_tree, m_items);
    std::vector<QvoString> seen;
    FillPageList(m_pageList.AppendChild(L"container"), m_items, seen);
    SetPropertiesTreeSelection(m_tree.GetFirstChild(L"itemData"));
    // Cleared before the dialog opens, because OnFind sets it while the dialog is running.
    m_findConfirmed = false;
    m_fromSelection = fromSelection;
    // The dialog's confirming button is Find: an accepted dialog is a Find.
    if (fromSelection || Framework::ModalDialog::Run(kWizardDialog, static_cast<DataSourceImpl*>(this)))
        m_findConfirmed = true;
    if (m_findConfirmed) {
        // Pages settle first, so that the collected items reflect their final states. The map
        // holds no null pages, as both places that fill it test the handler.
        for (const auto& [guid, page] : m_pages) page->UpdateState();
        CollectCheckedItems();
    }
    return m_findConfirmed;
}

// Builds items and pages without writing the tree XML, which stays as it was.
void FindObjectsDS::Refresh() {
    BuildPropertiesTree();
    LoadStateFromDocker();
}

// Each group text gets an entry even with nothing enabled: a group of four children with two
// enabled stores two texts, one with none stores an empty list. Texts are the keys
// LoadStateFromDocker later matches on.
void FindObjectsDS::CollectCheckedItems() {
    m_checked.clear();
    for (const PropertyTreeItem& group : m_items) {
        std::vector<QvoString> texts;
        for (const PropertyTreeItem& child : group.children)
            if (IPageHandler* page = FindPage(child.pageGuid); page && page->IsEnabled()) texts.push_back(child.text);
        m_checked.emplace(group.text, std::move(texts));
    }
}

FindObjectsDockerDS* FindObjectsDS::Docker() const {
    return m_docker ? m_docker : FindFindObjectsDockerDS(GetDataContext());
}

// Only switches pages on. A page the docker does not list keeps the state it already has in the
// search record.
void FindObjectsDS::LoadStateFromDocker() {
    FindObjectsDockerDS* docker = Docker();
    if (!docker) return;
    const CheckedItemsMap checked = docker->GetCheckedItems();
    for (const PropertyTreeItem& group : m_items) {
        auto found = checked.find(group.text);
        if (found == checked.end() || found->second.empty()) continue;
        for (const PropertyTreeItem& child : group.children)
            for (const QvoString& text : found->second) {
                if (text != child.text) continue;
                if (IPageHandler* page = FindPage(child.pageGuid)) {
                    // Enabling comes first because settling leaves a state that is off untouched;
                    // the other order would leave the page at Any even with particular criteria
                    // set.
                    page->SetEnabled(true);
                    page->UpdateState();
                }
                break;
            }
    }
}

// ---- properties ----

WXmlNode FindObjectsDS::GetPropertiesTreeList() { return m_tree.Clone(true); }

void FindObjectsDS::SetPropertiesTreeSelection(const WXmlNode& node) {
    if (!node.IsValid()) return;
    // The node may come from the copy handed out by GetPropertiesTreeList; that is enough, since
    // only its page-guid attribute is read later.
    m_selected = node;
    // SelectedPageGuid is announced too, as the visibility of the page containers is bound to it.
    NotifyPropertyChanged(L"PropertiesTreeSelection,SelectedPageGuid");
}

void FindObjectsDS::SetCheckedTreeItems(const WXmlNode& node) {
    const bool check = IsTrue(node.GetAttribute(L"check"));
    const QvoString pageGuid = node.GetAttribute(L"page-guid");
    // The GUID is bound as a variable: a node's text never becomes part of the query.
    if (WXmlNode mine = m_tree.SelectSingleNode(L".//itemData[@page-guid=$guid]", {{L"guid", pageGuid}}))
        mine.SetAttribute(L"check", BoolText(check));
    // A text that is not a GUID switches no page.
    if (const std::optional<GUID> guid = GuidFromString(pageGuid.view()))
        if (IPageHandler* page = FindPage(*guid)) page->SetEnabled(check);
    NotifyPropertyChanged(L"SaveFindEnable");
}

int FindObjectsDS::GetSpecialEffectsSearchType() {
    // The property is the reverse of the stored value: stored 0 reads as 1, anything else as 0.
    // The setter reverses it again, so writing 1 stores 0 and reads back as 1.
    return CFindInfo::GetFindInstance(0)->effects.searchType == 0 ? 1 : 0;
}

void FindObjectsDS::SetSpecialEffectsSearchType(const int& value) {
    CFindInfo::GetFindInstance(0)->effects.searchType = value == 0 ? 1 : 0;
    NotifyPropertyChanged(L"SpecialEffectsSearchType");
}

GUID FindObjectsDS::GetSelectedPageGuid() {
    if (!m_selected.IsValid()) return GUID{};
    return GuidFromString(m_selected.GetAttribute(L"page-guid").view()).value_or(GUID{});
}

QvoString FindObjectsDS::GetFindObjectsCaption() {
    return Text(m_fromSelection ? kFromSelectionCaption : kWizardDialog);
}

int FindObjectsDS::GetSaveFindEnable() {
    if (m_tree.SelectSingleNode(L"//itemData[@check='true']")) return 1;
    // The pages are asked as well because after Refresh alone the tree XML has no nodes to find.
    for (const auto& [guid, page] : m_pages)
        if (page->IsEnabled()) return 1;
    return 0;
}

// ---- commands ----

QvoString FindObjectsDS::InitialFolder() const {
    const CFRWFileList* recent = RecentCriteriaFiles();
    // A missing list, an empty list and an empty first entry all lead to the default folder.
    if (recent && !recent->Items().empty() && !recent->Items().front().IsEmpty())
        return SystemIO::Path::GetFolderName(recent->Items().front());
    return GetFindAndReplaceDir();
}

void FindObjectsDS::AddRecentFile(const QvoString& path) {
    CFRWFileList* recent = RecentCriteriaFiles();
    if (!recent) return;
    // The new path is added after clearing and reading; added earlier, it would be cleared away
    // before the list is written.
    recent->ClearEntries();
    recent->ReadList();
    recent->AddFile(path);
    recent->WriteList();
}

void FindObjectsDS::OnLoad() {
    if (!WQZApp::Instance()) return;
    // Goes into the dialog as the starting folder and comes back as the chosen file.
    QvoString path = InitialFolder();
    if (!Framework::FileDialog::AskOpenFile(Text(kLoadTitle), path)) return;
    // Only a file that gave a search record is worth offering again.
    if (LoadSearchCriteriaFile(path) == CriteriaFileLoad::Loaded)
        AddRecentFile(path);
    else
        QvoComponent::MessageMgr::ShowError(Text(kUnusableFile));
    // Runs after a failed load too, so pages and tree show whatever the record now holds.
    for (const auto& [guid, page] : m_pages)
        if (auto* source = dynamic_cast<DataSourceImpl*>(page)) source->NotifyPropertyChanged(L"*");
    bool selected = false;
    for (WXmlNode node : m_tree.SelectNodes(L".//itemData")) {
        const std::optional<GUID> guid = GuidFromString(node.GetAttribute(L"page-guid").view());
        IPageHandler* page = guid ? FindPage(*guid) : nullptr;
        if (!page) continue;
        const bool enabled = page->IsEnabled();
        node.SetAttribute(L"check", BoolText(enabled));
        // The first enabled page in tree order becomes the selection; with none enabled the old
        // selection stays.
        if (!selected && enabled) {
            selected = true;
            m_selected = node;
            NotifyPropertyChanged(L"PropertiesTreeSelection,SelectedPageGuid");
        }
        if (WXmlNode parent = node.GetParent(); parent.IsValid() && parent.GetName() == L"itemData")
            parent.SetAttribute(L"check", BoolText(enabled));
    }
    NotifyPropertyChanged(L"*");
}

void FindObjectsDS::OnSave() {
    // FindInstance is used for the test since GetFindInstance would make a record, and there would
    // then always be something to save.
    if (!WQZApp::Instance() || !CFindInfo::FindInstance()) return;
    QvoString path = InitialFolder();
    if (!Framework::FileDialog::AskSaveFile(Text(kSaveTitle), path)) return;
    // A file that was not written is neither kept in the list nor taken as saved.
    if (!SaveSearchCriteriaFile(path)) {
        QvoComponent::MessageMgr::ShowError(Text(kSaveFailed));
        return;
    }
    AddRecentFile(path);
}

void FindObjectsDS::OnFind() {
    // Set here as well, so a Find counts whatever the dialog's own result is.
    m_findConfirmed = true;
    Framework::ModalDialog::End(kWizardDialog, true);
}

void FindObjectsDS::OnHelp() { HelpUtils::ShowHelp(kHelpContext, kHelpTopic); }

bool FindObjectsDS::StartFindWizard(bool fromSelection, FindObjectsDockerDS* docker) {
    if (fromSelection) {
        // Deleting first keeps criteria of an earlier search out of the captured ones. Any pointer
        // to the old record is invalid from here on.
        CFindInfo::DeleteFindInstance();
        CFindInfo* record = CFindInfo::GetFindInstance(0);
        record->CollectComponentCriteria();
        if (!CaptureSelectionCriteria(*record)) QvoComponent::MessageMgr::ShowWarning(Text(kNothingToCapture));
    } else {
        // Called only so that the record exists before the pages are made.
        CFindInfo::GetFindInstance(0);
    }
    // Without a docker the record is still prepared, but no wizard runs.
    if (!docker) return false;
    bool accepted = false;
    docker->WithFindObjectsDS([&](IFindObjectsDS& wizard) {
        if (!wizard.RunWizard(fromSelection)) return;
        // The checked items are handed over inside the callback, while the wizard that holds them
        // still exists.
        docker->SetCheckedItems(wizard.GetCheckedItems());
        accepted = true;
    });
    return accepted;
}
