/*
 * Drives the find-objects page on top of two shared objects, the CFindInfo search record and the
 * find engine. Editing or loading a query fills the record through a short-lived wizard, whose
 * checked items are copied to m_chosen and turned into the four summary texts. The find commands
 * all go through RunFind, which does nothing until m_queryReady is set and rebuilds the results
 * when no engine is held or a restart was asked for. m_noQuery and m_fromSelection are separate
 * flags that decide the query text and the find button.
 */
#include "find/FindDocker/FindObjectsDockerDS.h"

#include <algorithm>
#include <filesystem>

#include "Binding/DataSourceFactory.h"
#include "Framework/DataContext.h"
#include "Framework/MessageBox.h"
#include "ResourceLib/Resources.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "Utilities/UserFolders.h"
#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"
#include "find/FindDocker/FindConstants.h"
#include "find/FindDocker/FindPageFactory.h"
#include "find/Engine/CFRWFindPage.h"
#include "find/FindDocker/NamesOrStylesDS.h"
#include "find/Wizard/CriteriaFiles.h"

namespace {

using namespace CriteriaFileTexts;

constexpr const wchar_t* kFirstPreset = L"e117ab0a-92d6-40c9-a91d-8966efdf2d6c";
constexpr const wchar_t* kSecondPreset = L"c169e5f2-343b-4edb-988e-128d54974b92";
constexpr const wchar_t* kNotDefined = L"c2a99a98-c306-4115-9c10-3dee832193d5";
// Indexed by summary group, in the same order as m_summaries and kSummaryNotices. The resource
// texts behind these keys are also the keys of m_chosen, so UpdateSummary finds a group by its
// displayed name.
constexpr const wchar_t* kGroupNames[4] = {
    L"65ecf815-7413-cf99-41ab-69f9bb48ee6e",  // objects
    L"b195c6d9-419d-0a94-4f6b-57f05b1e2b7f",  // fills
    L"29489298-22d7-dcb6-49b8-fc6b08d09bcc",  // outline
    L"b9a1f707-5af4-d482-41d7-207503af22d6",  // effects
};
// Each entry names the summary property and its "is defined" flag together, since a new text can
// change both. Group 1, for example, announces FillsInformation and IsFillInfoDefined.
constexpr const wchar_t* kSummaryNotices[4] = {
    L"ObjectsInformation,IsObjectInfoDefined", L"FillsInformation,IsFillInfoDefined",
    L"OutlineInformation,IsOutlineInfoDefined", L"EffectsInformation,IsEffectsInfoDefined"};
constexpr const wchar_t* kNoQueryText = L"b72ea017-a952-9da1-480f-ada31f78864c";
constexpr const wchar_t* kQueryText = L"d8d379b6-d3cf-0c94-4aa1-f22070343759";
constexpr const wchar_t* kFindAllCaption = L"21067399-e179-9f81-41c9-f73a533f757d";
constexpr const wchar_t* kFindAllOnPageCaption = L"7c202d5c-0424-408a-aa73-b1a3e13ddc1f";

QvoString Text(const wchar_t* key) { return Framework::Resources::GetString(key); }

void ShowError(const wchar_t* key) { Framework::MessageBoxW::Show(Text(key), QvoString(), MB_OK | MB_ICONERROR); }

CFindInfo* FreshSearchRecord() {
    // The held record is deleted before another is asked for, so a reset does not start from the
    // criteria of the previous query.
    CFindInfo::DeleteFindInstance();
    return CFindInfo::GetFindInstance(0);
}

// The files of the folder by name, full paths.
std::vector<QvoString> FilesOf(const QvoString& folder) {
    std::vector<QvoString> files;
    std::error_code error;
    // Subfolders are not searched. When the folder cannot be opened, the error code overload
    // yields an end iterator and the list comes back empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder.ToUtf8(), error))
        if (entry.is_regular_file(error)) files.push_back(QvoString::FromUtf8(entry.path().string()));
    // Directory order is unspecified, so sorting gives the preset list a stable order. The
    // comparison is by character code: "B.fin" comes before "a.fin".
    std::sort(files.begin(), files.end(), [](const QvoString& a, const QvoString& b) { return a.view() < b.view(); });
    return files;
}

QvoString WithoutExtension(const QvoString& name) {
    const size_t dot = name.view().rfind(L'.');
    // Only the last dot counts: "logo.v2.fin" becomes "logo.v2". A name without a dot, or with its
    // only dot in front such as ".fin", is returned whole rather than emptied.
    return dot == std::wstring_view::npos || dot == 0 ? name : QvoString(name.view().substr(0, dot));
}

QvoString Number(int value) { return QvoString::FromUtf8(std::to_string(value)); }

}  // namespace

QvoString GetFindAndReplaceDir() {
    const QvoString data = SystemIO::UserFolders::Data();
    // An empty result means that no user data folder is known, and nothing is created then.
    if (data.IsEmpty()) return QvoString();
    const QvoString folder = SystemIO::Path::Combine(data, L"FindAndReplace");
    if (!SystemIO::Folder::Exists(folder)) SystemIO::Folder::Create(folder);
    return folder;
}

FindObjectsDockerDS* FindFindObjectsDockerDS(IDataContext* context) { return FindDataSource<FindObjectsDockerDS>(context); }

FindObjectsDockerDS::FindObjectsDockerDS() : AppEventListener(true) {
    for (QvoString& summary : m_summaries) summary = Text(kNotDefined);
    m_presetName = Text(kFirstPreset);
    m_items.LoadFromText(L"<FindObjectsDockerDS/>");
    m_container = m_items.GetRootElement().AppendChild(L"container");
    // The property table and the names-or-styles source wait for post-construction because they
    // need the data context, which is asked for here and may still be null.
    AddPostConstructCallback([this] {
        BuildTable();
        if (IDataContext* context = GetDataContext()) {
            auto* names = new NamesOrStylesDS();
            names->SetDataSourceProvider(context->GetDataSourceProvider());
            names->RunPostConstruct();
            // Once the context has accepted the source, m_namesOrStyles is a plain pointer that
            // this class does not delete. A refused source is deleted here and the member stays
            // null, which is why its users test it first.
            if (context->AddDataSource(static_cast<DataSourceImpl*>(names)))
                m_namesOrStyles = names;
            else
                delete names;
        }
        EnsureEngine();
    });
}

FindObjectsDockerDS::~FindObjectsDockerDS() = default;

// Binds the properties and commands by name. Inside this function Text is the getter type and
// hides the file's Text function, so resource strings cannot be fetched with it here.
void FindObjectsDockerDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using T = FindObjectsDockerDS;
    using Text = Binding::Getter<QvoString>;
    using SetText = Binding::Setter<QvoString>;
    auto& table = Table();
    AddIntGetter(table, this, L"IsFindPropertiesVisible", &T::GetIsFindPropertiesVisible);
    AddIntGetter(table, this, L"IsNamesOrStylesVisible", &T::GetIsNamesOrStylesVisible);
    AddIntGetter(table, this, L"IsFindButtonEnabled", &T::GetIsFindButtonEnabled);
    AddStringGetter(table, this, L"QueryText", &T::GetQueryText);
    AddStringGetter(table, this, L"FindAllCaption", &T::GetFindAllCaption);
    RegisterStringAccessors(table, L"SelectedMode", Text::FromMember(this, &T::GetSelectedMode),
                            SetText::FromMember(this, &T::SetSelectedMode));
    AddIntGetter(table, this, L"IsModeVisible", &T::GetIsModeVisible);
    AddXmlNodePropertyAlt(table, this, L"SelectedPreset", &T::GetSelectedPreset, &T::SetSelectedPreset);
    AddXmlNodePropertyAlt(table, this, L"PresetList", &T::GetPresetList);
    // Collects what one summary group needs, so that the text property and its defined flag are
    // registered together in one loop.
    struct Summary {
        const wchar_t* name;
        const wchar_t* defined;
        QvoString (T::*get)();
        void (T::*set)(const QvoString&);
        int (T::*isDefined)();
    };
    const Summary summaries[] = {
        {L"ObjectsInformation", L"IsObjectInfoDefined", &T::GetObjectsInformation, &T::SetObjectsInformation, &T::GetIsObjectInfoDefined},
        {L"FillsInformation", L"IsFillInfoDefined", &T::GetFillsInformation, &T::SetFillsInformation, &T::GetIsFillInfoDefined},
        {L"OutlineInformation", L"IsOutlineInfoDefined", &T::GetOutlineInformation, &T::SetOutlineInformation, &T::GetIsOutlineInfoDefined},
        {L"EffectsInformation", L"IsEffectsInfoDefined", &T::GetEffectsInformation, &T::SetEffectsInformation, &T::GetIsEffectsInfoDefined},
    };
    for (const Summary& s : summaries) {
        RegisterStringAccessors(table, s.name, Text::FromMember(this, s.get), SetText::FromMember(this, s.set));
        AddIntGetter(table, this, s.defined, s.isDefined);
    }
    RegisterCommand(table, L"OnSave", this, &T::OnSave);
    RegisterCommand(table, L"OnLoad", this, &T::OnLoad);
    RegisterCommand(table, L"OnEditQuery", this, &T::OnEditQuery);
    RegisterCommand(table, L"OnFromSelected", this, &T::OnFromSelected);
    RegisterCommand(table, L"OnReset", this, &T::OnReset);
    RegisterCommand(table, L"OnFindPrevious", this, &T::OnFindPrevious);
    RegisterCommand(table, L"OnFindNext", this, &T::OnFindNext);
    RegisterCommand(table, L"OnFindAll", this, &T::OnFindAll);
}

// Fetches the shared engine and turns both colour flags on. It is called again after steps that
// may have released or replaced the engine, since a new one would not have had the flags set from
// here.
void FindObjectsDockerDS::EnsureEngine() {
    std::shared_ptr<IFRWFindPage> engine = GetFindPage(false, false);
    engine->SetColourFlag(true);
    engine->SetColourModelFlag(true);
}

// In names mode a name or style criterion in the record, or a query taken from the selection,
// enables the button; a missing record counts as no criterion. In the other mode it is disabled
// only while there is no query and nothing was taken from the selection.
int FindObjectsDockerDS::GetIsFindButtonEnabled() {
    if (m_mode == kNamesOrStylesMode) {
        const CFindInfo* record = CFindInfo::FindInstance();
        const bool criterion = record && (record->namesAndStyles.byName || record->namesAndStyles.byStyle);
        return criterion || m_fromSelection ? 1 : 0;
    }
    return m_noQuery && !m_fromSelection ? 0 : 1;
}

QvoString FindObjectsDockerDS::GetQueryText() { return Text(m_noQuery ? kNoQueryText : kQueryText); }

QvoString FindObjectsDockerDS::GetFindAllCaption() {
    // Scopes 2 and 3 reach beyond the current page, while RunFind gives Step::All scope 1
    // regardless of the range; the other caption is used for them. Without a range source the
    // scope reads 0 and the plain caption is shown.
    const int scope = m_range ? m_range->GetScopeMode() : 0;
    return Text(scope == 2 || scope == 3 ? kFindAllOnPageCaption : kFindAllCaption);
}

void FindObjectsDockerDS::SetSelectedMode(const QvoString& mode) {
    if (mode == m_mode) return;
    m_mode = mode;
    if (mode == kNamesOrStylesMode) {
        // The names page has to work on the record that is current now, so its criteria are bound
        // again on entering the mode. Leaving it clears the record's namesOrStyles flag instead,
        // and the stored name criteria stay.
        if (m_namesOrStyles) m_namesOrStyles->BindCriteria();
    } else if (CFindInfo* record = CFindInfo::FindInstance()) {
        record->namesOrStyles = 0;
    }
    NotifyPropertyChanged(L"IsFindButtonEnabled");
    NotifyPropertyChanged(L"SelectedMode,IsFindPropertiesVisible,IsNamesOrStylesVisible");
}

void FindObjectsDockerDS::SetSummary(int group, const QvoString& text) {
    if (m_summaries[group] != text) m_summaries[group] = text;
    // The notice goes out even when the text is unchanged, so bound controls are refreshed on
    // every call.
    NotifyPropertyChanged(kSummaryNotices[group]);
}

// There is no separate flag: a group counts as undefined exactly when its text equals the
// localized "not defined" string, so code that clears a summary must store that string and not an
// empty one.
int FindObjectsDockerDS::IsDefined(int group) { return m_summaries[group] != Text(kNotDefined) ? 1 : 0; }

// Joins the group's chosen names with commas: "Rectangle" and "Ellipse" give "Rectangle, Ellipse".
// A group that is absent from m_chosen or has an empty list falls back to the "not defined" text.
void FindObjectsDockerDS::UpdateSummary(int group) {
    QvoString text = Text(kNotDefined);
    auto found = m_chosen.find(Text(kGroupNames[group]));
    if (found != m_chosen.end() && !found->second.empty()) {
        std::wstring joined;
        for (const QvoString& name : found->second) {
            if (!joined.empty()) joined += L", ";
            joined += name.view();
        }
        text = QvoString(joined);
    }
    SetSummary(group, text);
}

void FindObjectsDockerDS::RefreshInformation() {
    // With nothing chosen the summaries keep their present texts; clearing them is the job of
    // OnReset.
    if (!m_chosen.empty())
        for (int group = 0; group < 4; ++group) UpdateSummary(group);
    EnsureEngine();
}

void FindObjectsDockerDS::SetCheckedItems(const CheckedItemsMap& source) {
    if (source.empty()) return;
    m_chosen = source;
}

// Brings the record in line with the page's mode after the record may have been replaced. In names
// mode with neither criterion set, byName is switched on, so byName 0 and byStyle 0 become 1 and 0
// and the find button is enabled.
void FindObjectsDockerDS::SyncNamesOrStylesCriteria() {
    if (m_namesOrStyles) m_namesOrStyles->BindCriteria();
    CFindInfo* record = CFindInfo::FindInstance();
    if (!record) return;
    if (m_mode == kPropertiesMode)
        record->namesOrStyles = 0;
    else if (!record->namesAndStyles.byName && !record->namesAndStyles.byStyle)
        record->namesAndStyles.byName = 1;
}

void FindObjectsDockerDS::WithFindObjectsDS(std::function<void(IFindObjectsDS&)> callback) {
    // Under this page's context when it has one, so the wizard and its pages
    // are found from the page; else in a context of the wizard's own.
    auto* parent = dynamic_cast<Framework::DataContext*>(GetDataContext());
    // Holds the context only when the page has none to hang a child on; it is then freed on
    // return, together with what it owns.
    std::unique_ptr<Framework::DataContext> own;
    IDataContext* context = parent ? parent->CreateChildDataContext(FindObjectsDS::GetRegisteredName(), QvoString())
                                   : (own = std::make_unique<Framework::DataContext>(FindObjectsDS::GetRegisteredName(),
                                                                                     QvoString(), nullptr)).get();
    auto* wizard = new FindObjectsDS();
    wizard->SetDataSourceProvider(context->GetDataSourceProvider());
    // The wizard gets its docker before its post-construct callbacks run, so they can already
    // reach this page.
    wizard->SetDocker(this);
    wizard->RunPostConstruct();
    context->AddDataSource(static_cast<DataSourceImpl*>(wizard));
    callback(*wizard);
    // A child context belongs to the parent and must be destroyed explicitly. The callback must
    // not keep the wizard reference, which is no longer valid after this.
    if (parent) parent->DestroyChildDataContext(context);
}

void FindObjectsDockerDS::ReloadWizardState() {
    WithFindObjectsDS([](IFindObjectsDS& wizard) { wizard.Refresh(); });
}

void FindObjectsDockerDS::OnEditQuery() {
    auto edit = [this](IFindObjectsDS& wizard) {
        if (wizard.RunWizard(false)) SetCheckedItems(wizard.GetCheckedItems());
    };
    // With a query and a held engine, the current match and the engine are dropped before the
    // wizard opens, so old results are not carried over to the edited query. That query stays
    // ready even if the wizard is cancelled; without one, the flags change only on acceptance.
    if (!m_noQuery && HeldFindPage()) {
        CFRWFindPage::CurrentMatch() = WNodeHandle();
        ReleaseFindPage();
        CFindInfo::GetFindInstance(0);
        WithFindObjectsDS(edit);
        m_queryReady = true;
    } else {
        CFindInfo::GetFindInstance(0);
        bool accepted = false;
        WithFindObjectsDS([&](IFindObjectsDS& wizard) {
            accepted = wizard.RunWizard(false);
            if (accepted) SetCheckedItems(wizard.GetCheckedItems());
        });
        if (accepted) m_noQuery = false, m_queryReady = true;
    }
    RefreshInformation();
    NotifyPropertyChanged(L"IsFindButtonEnabled,QueryText");
}

void FindObjectsDockerDS::OnFromSelected() {
    // Emptied before the wizard runs, so that a non-empty map afterwards can only hold items of
    // this run; the summaries are rebuilt only in that case.
    m_chosen.clear();
    const bool accepted = FindObjectsDS::StartFindWizard(true, this);
    if (accepted) {
        m_queryReady = m_fromSelection = true;
        // An engine that is already held still has results of the earlier query; the restart flag
        // makes the next RunFind build them anew.
        if (std::shared_ptr<IFRWFindPage> engine = HeldFindPage()) engine->SetRestart(true);
    }
    m_noQuery = false;
    if (!m_chosen.empty())
        for (int group = 0; group < 4; ++group) UpdateSummary(group);
    EnsureEngine();
    SyncNamesOrStylesCriteria();
    NotifyPropertyChanged(L"IsFindButtonEnabled");
    NotifyPropertyChanged(L"SelectedPreset,QueryText");
    NotifyPropertyChanged(L"ObjectsInformation,FillsInformation");
    NotifyPropertyChanged(L"OutlineInformation,EffectsInformation");
}

void FindObjectsDockerDS::OnReset() {
    for (QvoString& summary : m_summaries) summary = Text(kNotDefined);
    m_presetName = Text(kFirstPreset);
    m_fromSelection = false;
    m_noQuery = true;
    // The record is replaced and the engine released before the names criteria are synchronised,
    // because the synchronising works on whichever record is current.
    FreshSearchRecord();
    ReleaseFindPage();
    SyncNamesOrStylesCriteria();
    const WXmlNode first = m_container.SelectSingleNode(L"//itemData");
    // The copy stays usable when the list is emptied and rebuilt. If the list has not been built
    // yet there is no first item, and the selection becomes null.
    m_selectedPreset = first ? first.Clone() : WXmlNode();
    m_chosen.clear();
    NotifyPropertyChanged(L"SelectedPreset,QueryText");
    NotifyPropertyChanged(L"IsFindButtonEnabled");
    NotifyPropertyChanged(L"ObjectsInformation,FillsInformation");
    NotifyPropertyChanged(L"OutlineInformation,EffectsInformation");
    NotifyPropertyChanged(L"IsObjectInfoDefined,IsFillInfoDefined");
    NotifyPropertyChanged(L"IsOutlineInfoDefined,IsEffectsInfoDefined");
}

void FindObjectsDockerDS::OnSave() {
    if (!CFindInfo::FindInstance()) return;
    // Proposes the current preset name with the .fin extension; the dialog may change the path,
    // and the final name is taken from it below.
    QvoString path = SystemIO::Path::Combine(GetFindAndReplaceDir(), WithoutExtension(m_presetName) + L".fin");
    if (!Framework::FileDialog::AskSaveFile(Text(kSaveTitle), path)) return;
    // A save that fails says so: the user would otherwise take the query as kept.
    if (!SaveSearchCriteriaFile(path)) {
        ShowError(kSaveFailed);
        return;
    }
    m_presetName = WithoutExtension(SystemIO::Path::GetFileName(path));
    // A list that was never built is left alone, since GetSelectedPreset builds it on first use.
    // One that exists is rebuilt, which also selects the entry whose text equals the new preset
    // name.
    if (!m_container.GetChildren().empty()) {
        for (const WXmlNode& item : m_container.GetChildren()) m_container.RemoveChild(item);
        BuildPresetList();
        NotifyPropertyChanged(L"PresetList,SelectedPreset");
    }
}

bool FindObjectsDockerDS::LoadCriteriaFile(const QvoString& path, bool* opened) {
    const CriteriaFileLoad result = LoadSearchCriteriaFile(path);
    // Tells a file that could not be read from one that was read but holds no usable query: the
    // second sets opened to true although the method returns false.
    if (opened) *opened = result != CriteriaFileLoad::NotRead;
    if (result == CriteriaFileLoad::Loaded) return true;
    // A file of another tool (a replace criteria file) is no query either.
    ShowError(kUnusableFile);
    return false;
}

void FindObjectsDockerDS::OnLoad() {
    // The reset comes before the dialog, so cancelling it or choosing an unusable file leaves the
    // page without a query.
    OnReset();
    QvoString path = GetFindAndReplaceDir();
    if (!Framework::FileDialog::AskOpenFile(Text(kLoadTitle), path)) return;
    if (!LoadCriteriaFile(path, nullptr)) return;
    WithFindObjectsDS([this](IFindObjectsDS& wizard) {
        // The order matters: the wizard is refreshed from the loaded record, then collects the
        // checked items, and only then are they copied for the summaries. The copy has to be made
        // here because the wizard is gone after the callback.
        wizard.Refresh();
        wizard.CollectCheckedItems();
        SetCheckedItems(wizard.GetCheckedItems());
        RefreshInformation();
    });
    m_noQuery = false;
    m_queryReady = true;
    NotifyPropertyChanged(L"IsFindButtonEnabled");
    const CFindInfo* record = CFindInfo::FindInstance();
    // The loaded record decides the mode: a name or style criterion opens the names page, anything
    // else, a missing record included, the properties page.
    SetSelectedMode(record && (record->namesAndStyles.byName || record->namesAndStyles.byStyle) ? kNamesOrStylesMode
                                                                                             : kPropertiesMode);
}

// Appends to the container, so callers empty it first. Two fixed entries take indexes 0 and 1 with
// an empty fullName; files follow from 2 in sorted order. A file "mine.fin" gets the text "mine"
// and the fullName "mine.fin", while a built-in file shows its resource text. When no text matches
// m_presetName the earlier selection stays.
void FindObjectsDockerDS::BuildPresetList() {
    auto add = [this](int index, const QvoString& text, const QvoString& fullName) {
        WXmlNode item = m_container.AppendChild(L"itemData");
        item.SetText(text);
        item.SetAttribute(L"index", Number(index));
        item.SetAttribute(L"text", text);
        item.SetAttribute(L"fullName", fullName);
    };
    add(0, Text(kFirstPreset), QvoString());
    add(1, Text(kSecondPreset), QvoString());
    int index = 2;
    const auto& builtIn = FindConstants::BuiltInCriteriaFiles();
    for (const QvoString& file : FilesOf(GetFindAndReplaceDir())) {
        const QvoString name = SystemIO::Path::GetFileName(file);
        auto known = builtIn.find(name);
        add(index++, known != builtIn.end() ? Framework::Resources::GetString(GuidToResourceText(known->second)) : WithoutExtension(name), name);
    }
    // The name is bound as a variable: a file name with an apostrophe stays a name.
    if (WXmlNode match = m_container.SelectSingleNode(L".//itemData[@text=$name]", {{L"name", m_presetName}}))
        m_selectedPreset = match;
}

WXmlNode FindObjectsDockerDS::GetSelectedPreset() {
    if (m_container.GetChildren().empty()) BuildPresetList();
    return m_selectedPreset;
}

WXmlNode FindObjectsDockerDS::GetPresetList() {
    // Rebuilding on every request picks up files added to or removed from the folder since the
    // last one. The caller gets a copy, so its changes do not reach m_container.
    for (const WXmlNode& item : m_container.GetChildren()) m_container.RemoveChild(item);
    BuildPresetList();
    return m_container.Clone();
}

void FindObjectsDockerDS::SetSelectedPreset(const WXmlNode& preset) {
    if (!preset || preset == m_selectedPreset) return;
    m_selectedPreset = preset;
    // The two fixed presets have an empty fullName, so for them nothing is loaded and the query
    // flags stay as they are.
    if (LoadPresetFile(preset.GetAttribute(L"fullName"))) {
        m_noQuery = false;
        m_queryReady = true;
    }
    NotifyPropertyChanged(L"SelectedPreset,IsFindButtonEnabled");
}

bool FindObjectsDockerDS::LoadPresetFile(const QvoString& name) {
    if (name.IsEmpty()) return false;
    bool found = false;
    for (const QvoString& file : FilesOf(GetFindAndReplaceDir())) {
        if (SystemIO::Path::GetFileName(file) != name) continue;
        bool opened = false;
        LoadCriteriaFile(file, &opened);
        found = found || opened;
    }
    return found;
}

void FindObjectsDockerDS::RunFind(Step step) {
    if (!m_queryReady) return;
    // Without a page-range source the scope is the current page.
    auto setPages = [&](IFRWFindPage& engine) {
        // Previous and Next follow the chosen range, but All is held to scope 1. With a range at
        // scope 3 and the text "2-4", Next searches with scope 3 and All with scope 1, though the
        // page text is passed in both cases.
        const int scope = m_range && step != Step::All ? m_range->GetScopeMode() : 1;
        engine.SetSearchPagesOfActiveDocument(scope, m_range ? m_range->GetPageText() : QvoString());
    };
    std::shared_ptr<IFRWFindPage> engine = HeldFindPage();
    // Results are built only when no engine is held or a restart was requested, so repeated Next
    // and Previous steps continue in the same results. The pages are set before building because
    // the results depend on them.
    if (!engine || engine->GetRestart()) {
        engine = GetFindPage(false, false);
        setPages(*engine);
        engine->BuildResults();
    }
    // Set on this path too, so a range changed since the last step reaches an engine that was
    // kept.
    setPages(*engine);
    switch (step) {
        case Step::Previous: engine->FindPrevious(); break;
        case Step::Next: engine->FindNext(false); break;
        case Step::All: engine->FindAll(nullptr); break;
    }
}

void FindObjectsDockerDS::OnFindPrevious() { RunFind(Step::Previous); }
void FindObjectsDockerDS::OnFindNext() { RunFind(Step::Next); }
void FindObjectsDockerDS::OnFindAll() { RunFind(Step::All); }

void FindObjectsDockerDS::InitEventMap() {
    EventRegister0<FindObjectsDockerDS>::Create(*this, L"ActiveViewChange", this, &FindObjectsDockerDS::OnActiveViewChange);
}

void FindObjectsDockerDS::OnActiveViewChange() {
    // Only marks the engine; the results are rebuilt by the next find command, not on the view
    // change itself.
    if (std::shared_ptr<IFRWFindPage> engine = HeldFindPage()) engine->SetRestart(true);
}

// Called with true when the page is left and false when it is entered. Leaving clears the criteria
// in the shared record, so they do not affect the neighbouring pages; entering binds the names
// criteria again, refreshes a wizard from the record and marks the query ready.
void FindObjectsDockerDS::OnFindAndReplacePageChanged(bool leaving) {
    if (leaving) {
        if (CFindInfo* record = CFindInfo::FindInstance()) {
            std::fill(record->kindValues.begin(), record->kindValues.end(), 0u);
            // The enum value serves as the count, so entries below AnyModelOrPalette are zeroed
            // and that entry and later ones keep their values. The outline kinds are treated the
            // same way.
            std::fill_n(record->fillKinds.kinds, FindCriteria::FillKinds::AnyModelOrPalette, 0u);
            std::fill_n(record->outlineKinds.kinds, FindCriteria::OutlineKinds::AnyModelOrPalette, 0u);
            std::fill_n(record->effects.effects, FindCriteria::SpecialEffects::Count, 0u);
            record->namesOrStyles = 0;
        }
    } else {
        if (m_mode == kNamesOrStylesMode && m_namesOrStyles) m_namesOrStyles->BindCriteria();
        ReloadWizardState();
        m_queryReady = true;
    }
    EnsureEngine();
}
