/*
 * Feeds the docker that switches between finding objects, replacing objects and finding and
 * replacing text. The page list is built on first use, so the methods that read or change the
 * selection first make sure it exists. The selected list item is the shared state, and the
 * visibility flags are worked out from it. Choosing a page through SetSelectedItem also resets the
 * search engine and the other pages' data sources, while SelectItemByIndex moves only the
 * selection and its flags.
 */
#include "find/FindDocker/FindAndReplaceDockerDS.h"

#include "Binding/DataSourceFactory.h"
#include "Framework/Dockers.h"
#include "ResourceLib/Resources.h"
#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"
#include "find/FindDocker/FindObjectsDockerDS.h"
#include "find/FindDocker/FindPageFactory.h"
#include "find/FindDocker/NamesOrStylesDS.h"
#include "find/Replace/WReplaceDialogDS.h"

namespace {

constexpr const wchar_t* kPageCaptions[FindAndReplaceDockerDS::PageCount] = {
    L"9db0ba06-d961-ccac-451d-a98a67bbac8f",  // find objects
    L"0f9ff1bf-bbe9-928e-43ae-47c02bde45d5",  // replace objects
    L"2f54eb4a-527a-fc9d-4364-ce8d876fa3f4",  // find and replace text
};

QvoString Caption(int page) { return Framework::Resources::GetString(kPageCaptions[page]); }

}  // namespace

const wchar_t* FindAndReplaceDockerDS::PageCaptionKey(int page) {
    // Unlike Caption, which indexes the table directly and needs a valid page, this accepts any
    // number and gives an empty key outside the range.
    return page >= 0 && page < PageCount ? kPageCaptions[page] : L"";
}

FindAndReplaceDockerDS::FindAndReplaceDockerDS() {
    m_items.LoadFromText(L"<FindAndReplaceDockerDS/>");
    m_container = m_items.GetRootElement().AppendChild(L"container");
    // The table is filled in a callback after construction, not in the constructor itself.
    AddPostConstructCallback([this] { BuildTable(); });
}

void FindAndReplaceDockerDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    auto& table = Table();
    AddXmlNodePropertyAlt(table, this, L"SelectedItem", &FindAndReplaceDockerDS::GetSelectedItem,
                          &FindAndReplaceDockerDS::SetSelectedItem);
    AddXmlNodePropertyAlt(table, this, L"FindAndReplaceList", &FindAndReplaceDockerDS::GetFindAndReplaceList);
    AddIntGetter(table, this, L"IsFindObjectsVisible", &FindAndReplaceDockerDS::GetIsFindObjectsVisible);
    AddIntGetter(table, this, L"IsReplaceObjectsVisible", &FindAndReplaceDockerDS::GetIsReplaceObjectsVisible);
    AddIntGetter(table, this, L"IsFindReplaceTextVisible", &FindAndReplaceDockerDS::GetIsFindReplaceTextVisible);
    RegisterCommand(table, L"OnFindObjects", this, &FindAndReplaceDockerDS::OnFindObjects);
    RegisterCommand(table, L"OnReplaceObjects", this, &FindAndReplaceDockerDS::OnReplaceObjects);
    RegisterCommand(table, L"OnFindReplaceText", this, &FindAndReplaceDockerDS::OnFindReplaceText);
}

void FindAndReplaceDockerDS::BuildListWhenEmpty() {
    // The items themselves mark the list as built. They are appended before the selection is made,
    // so a getter called in answer to the notification finds children here and returns instead of
    // building a second list.
    if (!m_container.GetChildren().empty()) return;
    for (int page = 0; page < PageCount; ++page) {
        WXmlNode item = m_container.AppendChild(L"itemData");
        item.SetText(Caption(page));
        item.SetAttribute(L"index", QvoString::FromUtf8(std::to_string(page)));
        item.SetAttribute(L"text", Caption(page));
    }
    SelectItemByIndex(FindObjectsPage);
}

void FindAndReplaceDockerDS::SelectItemByIndex(int index) {
    // The index attribute written when the list was built is the key for this lookup, so both must
    // use the same plain decimal text.
    m_selected = m_container.SelectSingleNode(L".//itemData[@index=$index]",
                                              {{L"index", QvoString::FromUtf8(std::to_string(index))}});
    NotifyPropertyChanged(L"IsFindObjectsVisible,IsReplaceObjectsVisible,IsFindReplaceTextVisible");
}

WXmlNode FindAndReplaceDockerDS::GetSelectedItem() {
    BuildListWhenEmpty();
    return m_selected;
}

WXmlNode FindAndReplaceDockerDS::GetFindAndReplaceList() {
    BuildListWhenEmpty();
    return m_container;
}

int FindAndReplaceDockerDS::IsPageVisible(int page) {
    BuildListWhenEmpty();
    // Pages are told apart by caption, not by node, so an item handed in from outside counts as
    // long as its text attribute agrees. With nothing selected every page reports 0.
    return m_selected && m_selected.GetAttribute(L"text") == Caption(page) ? 1 : 0;
}

void FindAndReplaceDockerDS::OpenOnPage(int page) {
    BuildListWhenEmpty();
    SelectItemByIndex(page);
    Framework::ShowDocker(kDocker);
    // SelectItemByIndex has announced only the visibility flags; the selected item and the list
    // are announced here, once the docker has been shown.
    NotifyPropertyChanged(L"SelectedItem,FindAndReplaceList");
}

void FindAndReplaceDockerDS::SetSelectedItem(const WXmlNode& item) {
    // An empty item leaves the selection and the engine as they were.
    if (!item) return;
    BuildListWhenEmpty();
    m_selected = item;
    // An engine already held must begin its search anew, as its position belongs to the page being
    // left; none is created just for this.
    if (std::shared_ptr<IFRWFindPage> engine = HeldFindPage()) engine->SetRestart(true);
    // The replace page's mode starts afresh on every change of page.
    WReplaceDialogDS* replace = FindDataSource<WReplaceDialogDS>(GetDataContext());
    if (replace && CFindInfo::FindInstance() && CFindInfo::ReplaceInstance()) {
        // The engine is obtained before the mode is applied, so that ApplyModeToFindEngine has one
        // to work on. The criteria are cleared in between, so the mode is applied in its fresh
        // state.
        if (!HeldFindPage()) GetFindPage(true, replace->GetReplaceCurrentSel() != 0);
        if (IReplaceObjectsDS* mode = replace->GetActiveReplaceDS()) mode->ClearCriteria();
        replace->ApplyModeToFindEngine();
    }
    FindObjectsDockerDS* findObjects = FindFindObjectsDockerDS(GetDataContext());
    // Both other pages take this branch, and the find objects data source is told that its page
    // was left. Returning to the find page takes the other branch, which restores the wizard and
    // marks the query ready.
    if (item.GetAttribute(L"text") != Caption(FindObjectsPage)) {
        if (findObjects) findObjects->OnFindAndReplacePageChanged(true);
    } else if (findObjects) {
        if (findObjects->GetSelectedMode() == L"NamesOrStyles" && findObjects->GetNamesOrStylesDS())
            findObjects->GetNamesOrStylesDS()->BindCriteria();
        findObjects->ReloadWizardState();
        findObjects->SetQueryReady(true);
        // This step does not depend on the find objects data source having a particular mode: the
        // engine for finding is fetched and both colour flags are switched on whenever that data
        // source exists.
        std::shared_ptr<IFRWFindPage> engine = GetFindPage(false, false);
        engine->SetColourFlag(true);
        engine->SetColourModelFlag(true);
    }
    // Sent last, so that whoever reads the properties in answer sees the engine and the pages
    // already in their new state.
    NotifyPropertyChanged(L"SelectedItem,IsFindObjectsVisible,IsReplaceObjectsVisible,IsFindReplaceTextVisible");
}
