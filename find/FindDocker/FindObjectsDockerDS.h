// The find-objects page: search the active document by a query of
// properties (made in the find wizard, loaded from a criteria file, taken
// from the selected object) or by object name and style. Keeps the page's
// mode, the query's summaries, the stored queries (the criteria files of
// the find-and-replace folder) and drives the shared search record and
// find engine.
#pragma once

#include <functional>

#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"
#include "Xml/WXmlDoc.h"
#include "find/Wizard/FindObjectsDS.h"

class IDataContext;
class NamesOrStylesDS;

// The page-range data source of the text find-and-replace dialog: the
// scope (1 current page, 2 all pages, 3 a page list) and the page text.
class IFindPageRangeDS {
public:
    virtual ~IFindPageRangeDS() = default;
    virtual QvoString GetPageText() const = 0;
    virtual int GetScopeMode() const = 0;
};

class FindObjectsDockerDS : public DataSource<FindObjectsDockerDS>, public AppEventListener {
public:
    static constexpr const wchar_t* kPropertiesMode = L"Properties";
    static constexpr const wchar_t* kNamesOrStylesMode = L"NamesOrStyles";

    FindObjectsDockerDS();
    ~FindObjectsDockerDS() override;

    int GetIsFindPropertiesVisible() { return m_mode == kPropertiesMode ? 1 : 0; }
    int GetIsNamesOrStylesVisible() { return m_mode == kNamesOrStylesMode ? 1 : 0; }
    int GetIsFindButtonEnabled();
    QvoString GetQueryText();
    QvoString GetFindAllCaption();
    QvoString GetSelectedMode() { return m_mode; }
    void SetSelectedMode(const QvoString& mode);
    int GetIsModeVisible() { return 1; }
    WXmlNode GetSelectedPreset();
    void SetSelectedPreset(const WXmlNode& preset);
    WXmlNode GetPresetList();
    QvoString GetObjectsInformation() { return m_summaries[0]; }
    void SetObjectsInformation(const QvoString& text) { SetSummary(0, text); }
    QvoString GetFillsInformation() { return m_summaries[1]; }
    void SetFillsInformation(const QvoString& text) { SetSummary(1, text); }
    QvoString GetOutlineInformation() { return m_summaries[2]; }
    void SetOutlineInformation(const QvoString& text) { SetSummary(2, text); }
    QvoString GetEffectsInformation() { return m_summaries[3]; }
    void SetEffectsInformation(const QvoString& text) { SetSummary(3, text); }
    int GetIsObjectInfoDefined() { return IsDefined(0); }
    int GetIsFillInfoDefined() { return IsDefined(1); }
    int GetIsOutlineInfoDefined() { return IsDefined(2); }
    int GetIsEffectsInfoDefined() { return IsDefined(3); }

    void OnSave();
    void OnLoad();
    void OnEditQuery();
    void OnFromSelected();
    void OnReset();
    void OnFindPrevious();
    void OnFindNext();
    void OnFindAll();

    // For the neighbouring pages.
    void OnFindAndReplacePageChanged(bool leaving);
    // Runs the callback with a new wizard in a data context of its own (made
    // under this page's context), which goes with the wizard and its pages.
    void WithFindObjectsDS(std::function<void(IFindObjectsDS&)> callback);
    // Rebuilds the wizard's property tree and reloads this page's state.
    void ReloadWizardState();
    // An empty map leaves the page's query as it was.
    void SetCheckedItems(const CheckedItemsMap& items);
    const CheckedItemsMap& GetCheckedItems() const noexcept { return m_chosen; }
    void RefreshInformation();
    bool IsQueryReady() const noexcept { return m_queryReady; }
    void SetQueryReady(bool ready) noexcept { m_queryReady = ready; }
    NamesOrStylesDS* GetNamesOrStylesDS() const noexcept { return m_namesOrStyles; }
    // The page-range source the find commands take their pages from; null
    // keeps the engine's pages.
    void SetFindPageRangeDS(IFindPageRangeDS* range) noexcept { m_range = range; }
    IFindPageRangeDS* GetFindPageRangeDS() const noexcept { return m_range; }
    // A new active view makes the results out of date.
    void InitEventMap() override;
    void OnActiveViewChange();
    // Loads the preset file of that name from the find-and-replace folder;
    // true when a file was found and opened.
    bool LoadPresetFile(const QvoString& name);

private:
    void BuildTable();
    void SetSummary(int group, const QvoString& text);
    int IsDefined(int group);
    void UpdateSummary(int group);
    void BuildPresetList();
    void SyncNamesOrStylesCriteria();
    void EnsureEngine();
    // Loads the file into a fresh search record; false (with a fresh record
    // and the error shown) when it cannot be used.
    bool LoadCriteriaFile(const QvoString& path, bool* opened);
    enum class Step { Previous, Next, All };
    void RunFind(Step step);

    QvoString m_mode = kPropertiesMode;
    QvoString m_presetName;
    QvoString m_summaries[4];
    NamesOrStylesDS* m_namesOrStyles = nullptr;
    WXmlDoc m_items;
    WXmlNode m_container;
    WXmlNode m_selectedPreset;
    bool m_queryReady = false;
    bool m_fromSelection = false;
    bool m_noQuery = true;
    CheckedItemsMap m_chosen;
    IFindPageRangeDS* m_range = nullptr;
};

// The data context's FindObjectsDockerDS, looked up outwards; null when none.
FindObjectsDockerDS* FindFindObjectsDockerDS(IDataContext* context);
// The folder of the find-and-replace criteria files (made when missing).
QvoString GetFindAndReplaceDir();
