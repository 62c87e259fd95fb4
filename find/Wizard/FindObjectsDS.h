// The find wizard: a tree of object kinds, fills, outlines and effects, each
// item backed by a criteria page that edits the search record in place. One
// wizard lives for one call of the find-objects page, in a data context of
// its own that also holds its pages.
#pragma once

#include <map>
#include <vector>

#include "Binding/DataSourceImpl.h"
#include "Xml/WXmlDoc.h"
#include "find/Wizard/PageHandler.h"
#include "find/Wizard/PropertyTree.h"

class FindObjectsDockerDS;

class IFindObjectsDS {
public:
    virtual ~IFindObjectsDS() = default;
    // Shows the wizard unless `fromSelection`; true when it ended with Find
    // (always from the selection): then every page settles its state and
    // the checked items are collected.
    virtual bool RunWizard(bool fromSelection) = 0;
    // Builds the tree and its pages and takes the page's checked items.
    virtual void Refresh() = 0;
    virtual const CheckedItemsMap& GetCheckedItems() const = 0;
    virtual void CollectCheckedItems() = 0;
};

class FindObjectsDS : public DataSource<FindObjectsDS>, public IFindObjectsDS {
public:
    static constexpr const wchar_t* kWizardDialog = L"81298c25-3724-0791-4949-c3f9588220ef";

    FindObjectsDS();

    // Without a docker given, the find-objects page is looked up.
    void SetDocker(FindObjectsDockerDS* docker) noexcept { m_docker = docker; }

    bool RunWizard(bool fromSelection) override;
    void Refresh() override;
    const CheckedItemsMap& GetCheckedItems() const override { return m_checked; }
    void CollectCheckedItems() override;

    // Makes every page (in this wizard's data context) and the tree items.
    void BuildPropertiesTree();
    std::vector<PropertyTreeItem> BuildObjectKindItems();
    // Appends the item of the add-on kind of that name; nothing for a name
    // no page serves.
    void AddAddonKindItem(std::vector<PropertyTreeItem>& items, int kindId, const QvoString& name);
    void LoadStateFromDocker();
    IPageHandler* FindPage(const GUID& pageGuid) const;
    const std::vector<PropertyTreeItem>& GetTreeItems() const noexcept { return m_items; }
    const std::map<GUID, IPageHandler*>& GetPages() const noexcept { return m_pages; }

    // Properties.
    WXmlNode GetPropertiesTreeList();
    WXmlNode GetPropertiesTreeSelection() { return m_selected; }
    void SetPropertiesTreeSelection(const WXmlNode& node);
    WXmlNode GetCheckedTreeItems() { return GetPropertiesTreeList(); }
    // The node whose check box changed: its tree node and its page follow.
    void SetCheckedTreeItems(const WXmlNode& node);
    int GetSpecialEffectsSearchType();
    void SetSpecialEffectsSearchType(const int& value);
    WXmlNode GetPropertiesPageList() { return m_pageList; }
    GUID GetSelectedPageGuid();
    QvoString GetFindObjectsCaption();
    int GetSaveFindEnable();

    // Commands.
    void OnLoad();
    void OnSave();
    void OnFind();
    void OnHelp();

    // From the selection: a fresh search record with the selected object's
    // properties (a warning when there is none), then the wizard without its
    // dialog. Otherwise the record is made when needed and the wizard shown.
    // Accepted checked items go to the docker; true when the wizard ended
    // with Find.
    static bool StartFindWizard(bool fromSelection, FindObjectsDockerDS* docker);

private:
    void BuildTable();
    IPageHandler* MakePage(const CataloguePage& page);
    void FillTreeXml(WXmlNode parent, const std::vector<PropertyTreeItem>& items);
    void FillPageList(WXmlNode container, const std::vector<PropertyTreeItem>& items, std::vector<QvoString>& seen);
    FindObjectsDockerDS* Docker() const;
    // The folder the file dialogs open in: that of the most recent criteria
    // file, else the find-and-replace folder.
    QvoString InitialFolder() const;
    void AddRecentFile(const QvoString& path);

    bool m_findConfirmed = false;
    bool m_fromSelection = false;
    WXmlDoc m_document;
    WXmlNode m_pageList;
    WXmlNode m_tree;
    WXmlNode m_selected;
    std::vector<PropertyTreeItem> m_items;
    CheckedItemsMap m_checked;
    std::map<GUID, IPageHandler*> m_pages;
    FindObjectsDockerDS* m_docker = nullptr;
};
