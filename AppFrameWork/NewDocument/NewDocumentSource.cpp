/*
 * Backs the new-document dialog: it offers named properties and commands for the dialog to bind
 * to, and turns the user's choices into stored presets and document defaults. LoadDestinations has
 * to run before Start, because Start looks up its first preset in the loaded map and copies it
 * into the working fields. Setters for page values change those fields, call SelectCustom and
 * announce the affected property names. The lists on show are XML nodes under the root of m_items,
 * and the selected node's guid leads back to the preset map. OnOK copies the fields into the
 * selected preset, saves the file and then releases it.
 */
#include "AppFrameWork/NewDocument/NewDocumentSource.h"

#include <cmath>

#include "AppFrameWork/DocPreferences/DocumentPreferences.h"
#include "AppFrameWork/DocServices/GuidText.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Framework/MessageBox.h"
#include "Binding/DataSourceAccess.h"
#include "Binding/DataSourceFactory.h"
#include "Colour/ColorProfiles.h"
#include "CommonUtil/PaperTypeMgr.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocPrefs.h"
#include "ResourceLib/Resources.h"
#include "Utilities/CallJournal.h"
#include "Preferences/PrefObject.h"
#include "datasources/DataSourcePropertyTable.h"
#include "Math/Rounding.h"

namespace {

// Constructed during static initialisation, which ties the class to the Frame data context name
// without a call from this code.
DataSourceFactory<WNewDocumentDataSource> s_wNewDocumentDataSourceFactory(DataContextNames::Frame);

// Whether File > New asks with the dialog first; kept in the preferences.
CAppPrefObject<bool> ShowNewDocumentDialog(L"New Documents Settings Dialog", L"ShowDialog", true);

// Process settings of the dialog.
struct DialogSettings {
    // Switches the name and the hint of the built-in default preset together. It lives in process
    // memory, not in the preferences.
    bool alternateDefaultPresetTexts = false;
};
// The function-local static is built on first use, so a call during another file's static
// initialisation still finds it ready.
DialogSettings& Settings() {
    static DialogSettings settings;
    return settings;
}

// In each pair the first id is the usual text and the second the one taken while
// alternateDefaultPresetTexts is set.
constexpr int kDefaultPresetNameId = 32448, kAlternateDefaultPresetNameId = 4441;
constexpr int kDefaultPresetHintId = 32456, kAlternateDefaultPresetHintId = 4442;
const wchar_t* const kCustomNameText = L"67f579ae-43c2-492c-9339-568e76252e0f";
const wchar_t* const kInitialHintText = L"7e493c85-98d5-4b34-8408-8d9ac244ebc4";
const wchar_t* const kNewPresetNameText = L"5220c654-fdf6-40f1-b087-0695726e3de1";
// The two colour mode GUIDs are not looked up as text here. GetColorMode hands them out as the
// property's value, and SetColorMode compares the incoming text with the CMYK one.
const wchar_t* const kColorModeCmykText = L"8f23cf35-0bf1-6c83-afb9-4ae6c2903383";
const wchar_t* const kColorModeRgbText = L"c2903383-0bf1-6c83-4ae6-8f23cf354678";

// Item GUIDs whose hint depends on the destination under the pointer.
const wchar_t* const kDestinationHintItems[] = {L"eb960315-510b-4407-b72e-9eefd15e4aa9",
                                                L"f134a593-fb02-4e16-9499-a72c34458eb4",
                                                L"cbeeef0e-30f9-425b-b474-db8b289d6058"};

// Hint text resource, then the items it is the hint of.
struct HintRow {
    const wchar_t* text;
    std::initializer_list<const wchar_t*> items;
};
// The inner brace lists keep their backing arrays as long as this table lives, because they
// initialise its members directly. A HintRow filled from a shorter-lived initializer_list would be
// left pointing at a dead array.
const HintRow kHints[] = {
    {L"d3eb3b0e-24a8-4ddc-9bae-dd4793ce3a54",
     {L"33cee148-7a94-48f3-a1a7-43900746dc2f", L"bfbaa155-918a-4723-aa0a-84b8fd2b97ed"}},
    {L"c8fdb8b0-d4e4-49b7-8e26-c025fe1aed2c", {L"43d4d16b-cc38-488e-8ca3-d25da439af1a"}},
    {L"128a1fd2-aaf6-4466-9fb6-08cee721072a", {L"a23bc6cf-d2e5-42af-af91-9d3005082e87"}},
    {L"614b5520-be4d-42eb-b649-9c74bdbecbf7", {L"44ca9be9-38dd-4566-a2bc-2394860254bc"}},
    {L"2f7e0bbf-dc61-404a-86f8-c929ac4d918a",
     {L"71341a9d-5907-4500-852a-49def3efda97", L"53ab60e1-8050-4021-a137-a9a6e1fcfa68"}},
    {L"bf240c91-2275-474e-9427-5b97e4cf8b04",
     {L"68e2c0d9-ed5b-4d29-b1a5-82e2cc091bda", L"8c8757cd-af90-4fda-bd5d-f34fb899ae2f"}},
    {L"9c877bff-df35-4105-ad60-35024b72f3ee", {L"7f39bf3c-e5a7-41fb-83dc-631c34f37e4e"}},
    {L"5d619ecb-f035-43ff-a10a-46c6958c7327",
     {L"34850bc5-2f8f-4b7d-b2c1-87c3f91bf633", L"fce4d93a-c684-44c7-914b-f470df0c1bb8"}},
    {L"8d817671-e3cc-4fd0-8dd2-49bfdeb5b6ce", {L"7f36b23d-7fb3-41de-bc6a-19227e1f94d8"}},
    {L"d555c71a-4a55-40e5-9e5f-e08307340a2f", {L"a215e457-a72c-4d22-92b4-73414ca95549"}},
    {L"794e4280-4007-43b0-8b57-582b03d0534a",
     {L"7845e64d-1e10-4dc7-afb9-23aa3ca71ad3", L"360544c0-0d92-477c-a8af-3459c667ce9e"}},
    {L"3beeb650-071b-44f5-bf4a-40e66c50271c",
     {L"576ca7c8-4c6e-4ea7-8b19-81eb850e6c2c", L"aae9d98e-581d-4149-9d18-db770278a250",
      L"88fea649-d0d3-4f9f-bcad-13f57096f255"}},
    {L"088a0634-514f-4e77-a3a9-b6382691d00e",
     {L"aa752015-7e51-4fd7-ad9b-d0afaf2c803c", L"fbbce943-ef0e-16a4-491b-8d144c25872c"}},
    {L"3bc776d3-fee8-49ca-9dcb-eb7ebec60cdf",
     {L"49f3b8c2-c253-4ae1-8f58-11c6e2442765", L"4826e6e3-6ba0-2284-4699-6069f647b47f"}},
    {L"fb4963d6-4b36-4688-9ae3-4b008cb1dd0d",
     {L"1348a96f-7d82-4058-bb87-f9dd101cbbe1", L"bda5d151-d844-f195-4fce-aaad6f6c9284"}},
    {L"ec6a1e43-1542-4dc1-a55e-7e168658c6d6",
     {L"5bd607df-a076-4daf-438b-67df62c65869", L"a727b963-a41d-c09a-4cf5-6bfe214eafe1"}},
    {L"9685ab34-d729-4c74-af0e-bce0a42f5e09",
     {L"dbf2c09f-0107-4f5b-9c83-b81b3954b552", L"3d74538b-4847-465f-99a8-8e71f9c807d6"}},
    {L"2b4e3a30-696a-4002-aec2-32d6e21d2cc1", {L"40dbbdf6-11eb-3396-4500-5ff9cf184d2f"}},
    {L"8685c907-374b-41f7-b00d-b4b959c14ca9",
     {L"da834f47-0463-4B62-ae8b-cc3f665c2245", L"d06ae625-e803-43e8-8b0e-4ae6c2903736"}},
};

using Math::RoundHalfAway;

// An empty resource counts as a missing one, so a list entry still gets readable text when the
// string table lacks it.
QvoString Text(const wchar_t* guid, const wchar_t* fallback) {
    QvoString text = Framework::Resources::GetString(guid);
    return text.IsEmpty() ? QvoString(fallback) : text;
}

// Accepts the attribute only when its whole trimmed text is a decimal number: " 12 " gives 12,
// while "12px" and "0x10" stop at the letter and give the fallback.
int IntAttributeOr(const WXmlNode& node, const wchar_t* name, int fallback) {
    if (!node || !node.HasAttribute(name)) return fallback;
    const QvoString text = node.GetAttribute(name).Trimmed();
    wchar_t* end = nullptr;
    const long value = std::wcstol(text.c_str(), &end, 10);
    // The test for empty text is needed because wcstol reads it as 0 and leaves `end` on the
    // terminator, which would pass for a valid zero.
    return !text.IsEmpty() && end && *end == L'\0' ? static_cast<int>(value) : fallback;
}

// The first element below `root` (itself included) named `name` whose
// attribute `attribute` is `value`. Values are compared, never put into a
// query, so any text from the file is safe.
WXmlNode FindByAttribute(const WXmlNode& root, const QvoString& name, const QvoString& attribute,
                         const QvoString& value) {
    if (!root) return WXmlNode();
    // HasAttribute is asked first so that an element lacking the attribute is not taken for a
    // match on an empty value.
    if (root.GetName() == name && root.HasAttribute(attribute) && root.GetAttribute(attribute) == value) return root;
    // Depth first in document order, so a match deep inside an early child wins over a later
    // sibling.
    for (const WXmlNode& child : root.GetChildren())
        if (WXmlNode found = FindByAttribute(child, name, attribute, value)) return found;
    // The empty node tests false, which is how the callers recognise that nothing was found.
    return WXmlNode();
}

// The first free untitled name, as the next new document would take it.
QvoString NextUntitledTitle() {
    const QvoString base(L"Graphic");
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    auto inUse = [&](const QvoString& title) {
        // Without an application object no title counts as used, so the answer is plain "Graphic".
        if (!app) return false;
        for (CDrawlibDoc* document : app->GetDocumentList())
            if (document->GetTitle() == title) return true;
        return false;
    };
    if (!inUse(base)) return base;
    // The first gap is taken: with "Graphic" and "Graphic3" open the result is "Graphic2". The
    // loop ends because the candidates differ and the open documents are finite in number. The
    // name is merely proposed, not reserved.
    for (int n = 2;; ++n) {
        QvoString candidate = base + QvoString::Format(L"%d", n);
        if (!inUse(candidate)) return candidate;
    }
}

}  // namespace

namespace NewDocumentPrefs {
// One shared object for the whole process, returned for writing as well. MakeDefaultPreset reads
// it and OnOK writes it, so settings stored on OK turn up in the default preset when
// LoadDestinations next runs.
CDocPrefs& GetDefaultDocPrefs() {
    static CDocPrefs prefs;
    return prefs;
}
bool GetShowDialog() { return ShowNewDocumentDialog.GetValue(); }
void SetShowDialog(bool show) { ShowNewDocumentDialog.SetValue(show); }
bool GetAlternateDefaultPresetTexts() { return Settings().alternateDefaultPresetTexts; }
// The hint follows when it is next read, but a default preset that is already built keeps its old
// name until LoadDestinations makes it again.
void SetAlternateDefaultPresetTexts(bool on) { Settings().alternateDefaultPresetTexts = on; }
}  // namespace NewDocumentPrefs

// ---- construction ----

WNewDocumentDataSource::WNewDocumentDataSource() {
    // The root element has to exist before anything else is built, since the list containers and
    // the size item are appended to it.
    m_items.LoadFromText(L"<WNewDocumentDataSource/>");
    // A starting value until Start copies in a preset; 300 is also the record's own default.
    m_resolution = ResolutionFromDpi(300);
    // Turns the table around into a lookup from item to hint. emplace does not overwrite, so
    // adding an item to a second row would not replace its first hint.
    for (const HintRow& row : kHints)
        for (const wchar_t* item : row.items) m_hintMap.emplace(item, row.text);
    BuildLists();
    RegisterProperties();
}

// Each list item pairs the shown text with the number the engine fields hold; setters store that
// number and ignore the text. The resolutions are not filled here but in Start.
void WNewDocumentDataSource::BuildLists() {
    for (int id : UNITGetUnitArray(64)) {
        // -1 ends the list early; entries of the array after it are not added.
        if (id == -1) break;
        m_units.items.push_back({UNITGetUnitAsString(id, 4), id});
    }
    // These items serve the ColorModes list. The ColorMode property itself travels as one of the
    // two GUID texts instead.
    m_colorModes.items = {{Text(L"3b8f5850-81af-4fcf-8ab6-7a8a1db1c17d", L"RGB"), kColorModeRgb},
                          {Text(L"02cb4e5b-b5c2-4174-ae75-326e4e0e7378", L"CMYK"), kColorModeCmyk}};
    // The numbers are those of DocumentPresetRecord::previewMode. SetUnit relies on 5 and 4 being
    // present here when it switches the mode along with the unit.
    m_previewModes.items = {{Text(L"94aa5b5f-2ff2-4dba-aca6-16a61ba4b5df", L"Wireframe"), 1},
                            {Text(L"64d4479b-bcd9-483c-9d1d-05dc0837bc32", L"Normal"), 3},
                            {Text(L"0685ef12-0200-43bb-8ced-5241d0863d0a", L"Enhanced"), 4},
                            {Text(L"8408ba3a-9b83-4ad2-921c-2a3f5e4de6f7", L"Pixels"), 5}};
}

// The names registered here have to agree with the texts passed to NotifyPropertyChanged. If one
// side is renamed alone, the property can still be read but its changes are no longer announced
// under its name. The accessors are bound to this very object.
void WNewDocumentDataSource::RegisterProperties() {
    namespace T = DataSourcePropertyTable;
    using Self = WNewDocumentDataSource;
    auto& t = DataSourceImpl::GetReflectionTable();
    // A null setter becomes an empty Setter, which marks the property as read-only; the number and
    // integer helpers below do the same.
    auto xml = [&](const wchar_t* name, WXmlNode (Self::*get)(), void (Self::*set)(const WXmlNode&)) {
        T::RegisterXmlNodeAccessors(t, name, Binding::Getter<WXmlNode>::FromMember(this, get),
                                    set ? Binding::Setter<WXmlNode>::FromMember(this, set) : Binding::Setter<WXmlNode>());
    };
    auto number = [&](const wchar_t* name, double (Self::*get)(), void (Self::*set)(const double&)) {
        T::RegisterDoubleAccessors(t, name, Binding::Getter<double>::FromMember(this, get),
                                   set ? Binding::Setter<double>::FromMember(this, set) : Binding::Setter<double>());
    };
    // Unlike its neighbours this helper does not test for a null setter, so it has to be given
    // one.
    auto item = [&](const wchar_t* name, WCmnUI_ListItem (Self::*get)(), void (Self::*set)(const WCmnUI_ListItem&)) {
        T::RegisterListItemAccessors(t, name, Binding::Getter<WCmnUI_ListItem>::FromMember(this, get),
                                     Binding::Setter<WCmnUI_ListItem>::FromMember(this, set));
    };
    auto list = [&](const wchar_t* name, WCmnUI_List (Self::*get)()) {
        T::RegisterListAccessors(t, name, Binding::Getter<WCmnUI_List>::FromMember(this, get));
    };
    auto integer = [&](const wchar_t* name, int (Self::*get)(), void (Self::*set)(const int&)) {
        T::RegisterIntAccessors(t, name, Binding::Getter<int>::FromMember(this, get),
                                set ? Binding::Setter<int>::FromMember(this, set) : Binding::Setter<int>());
    };
    auto command = [&](const wchar_t* name, void (Self::*handler)()) { T::RegisterCommand(t, name, this, handler); };

    T::RegisterStringAccessors(t, L"Title", Binding::Getter<QvoString>::FromMember(this, &Self::GetTitleText),
                               Binding::Setter<QvoString>::FromMember(this, &Self::SetTitle));
    xml(L"Destination", &Self::GetDestination, &Self::SetDestination);
    xml(L"DestinationHotTrack", &Self::GetDestinationHotTrack, &Self::SetDestinationHotTrack);
    xml(L"Size", &Self::GetSize, &Self::SetSize);
    number(L"Width", &Self::GetWidthValue, &Self::SetWidth);
    number(L"Height", &Self::GetHeightValue, &Self::SetHeight);
    item(L"Unit", &Self::GetUnit, &Self::SetUnitItem);
    T::RegisterStringAccessors(t, L"ColorMode", Binding::Getter<QvoString>::FromMember(this, &Self::GetColorMode),
                               Binding::Setter<QvoString>::FromMember(this, &Self::SetColorMode));
    integer(L"PortraitMode", &Self::GetPortraitMode, &Self::SetPortraitMode);
    item(L"Resolution", &Self::GetResolutionItem, &Self::SetResolutionItem);
    item(L"PreviewMode", &Self::GetPreviewMode, &Self::SetPreviewModeItem);
    item(L"AddPresetName", &Self::GetAddPresetName, &Self::SetAddPresetName);
    integer(L"UseTheseSettings", &Self::GetUseTheseSettings, &Self::SetUseTheseSettings);
    number(L"NumOfPages", &Self::GetNumOfPagesValue, &Self::SetNumOfPages);
    // The lists have no setters: the dialog picks an entry by setting Destination or Size and then
    // sending the matching command.
    xml(L"MRUDestinations", &Self::GetMRUDestinations, nullptr);
    xml(L"Destinations", &Self::GetDestinations, nullptr);
    integer(L"RemovePresetEnable", &Self::GetRemovePresetEnable, nullptr);
    xml(L"MRUSizes", &Self::GetMRUSizes, nullptr);
    list(L"Units", &Self::GetUnits);
    list(L"ColorModes", &Self::GetColorModes);
    list(L"Resolutions", &Self::GetResolutions);
    list(L"PreviewModes", &Self::GetPreviewModes);
    list(L"AddPresetNames", &Self::GetAddPresetNames);
    // RealResolution is the engine's value and Resolution the dpi item shown for it; a change of
    // m_resolution has to reach both.
    number(L"RealResolution", &Self::GetResolutionValue, nullptr);
    integer(L"PreviewModeEnable", &Self::GetPreviewModeEnable, nullptr);
    number(L"Scale", &Self::GetScaleValue, nullptr);
    T::RegisterStringAccessors(t, L"HintString", Binding::Getter<QvoString>::FromMember(this, &Self::GetHintString));

    // The commands take no arguments and work on what the setters left behind. Destination, for
    // instance, has to be set before OnDestinationSelected runs, and Size before OnSizeSelected.
    command(L"OnDestinationSelected", &Self::OnDestinationSelected);
    command(L"OnAddPreset", &Self::OnAddPreset);
    command(L"OnRemovePreset", &Self::OnRemovePreset);
    command(L"OnSizeSelected", &Self::OnSizeSelected);
    command(L"OnOK", &Self::OnOK);
    command(L"OnCancel", &Self::OnCancel);
    command(L"OnHelp", &Self::OnHelp);
    command(L"OnAddPresetOK", &Self::OnAddPresetOK);
}

// ---- presets ----

QvoString WNewDocumentDataSource::CustomPresetName() { return Text(kCustomNameText, L"Custom"); }

// The alternate flag is read anew on each call, so OnAddPreset, which compares preset names with
// this text, sees the setting in force at that moment.
QvoString WNewDocumentDataSource::DefaultPresetName() {
    const int id = Settings().alternateDefaultPresetTexts ? kAlternateDefaultPresetNameId : kDefaultPresetNameId;
    QvoString name = Framework::Resources::GetLegacyString(L"QZCoreIntl", id);
    return name.IsEmpty() ? QvoString(L"Default") : name;
}

DocumentPresetRecord WNewDocumentDataSource::MakeDefaultPreset() {
    // The engine's default document: the application's default settings.
    // TODO: its default style sheet, once the style library loads style sheets.
    const CDocPrefs& prefs = NewDocumentPrefs::GetDefaultDocPrefs();
    // Page, unit, preview, scale, resolution and paper come from the shared default preferences,
    // so this preset repeats whatever OnOK last stored there. Colour mode and rendering intent are
    // fixed below.
    DocumentPresetRecord preset;
    preset.id = 1;
    preset.guid = DocDestinationNames::DefaultPresetGuid;
    preset.name = DefaultPresetName();
    // The preferences hold the page size as a real number, while the record keeps whole internal
    // units.
    preset.width = RoundHalfAway(prefs.GetPageWidth());
    preset.height = RoundHalfAway(prefs.GetPageHeight());
    // The landscape flag wins over the stored order of the sides. With 2100000 by 2970000 and
    // landscape set, width > height is false, so the sides are swapped to 2970000 by 2100000. For
    // a square page the swap changes nothing.
    if (prefs.GetLandscape() != (preset.width > preset.height)) std::swap(preset.width, preset.height);
    preset.unit = prefs.GetUnit();
    preset.previewMode = prefs.GetPreviewMode();
    preset.scale = prefs.GetDrawingScale();
    // The record has a single dpi, and the horizontal resolution supplies it.
    preset.dpi = DpiFromResolution(prefs.GetResolutionX());
    preset.colorMode = kColorModeCmyk;
    preset.rgbProfile = ColorSystem::GetDefaultProfileName(ColorSystem::ProfileKind::Rgb);
    preset.cmykProfile = ColorSystem::GetDefaultProfileName(ColorSystem::ProfileKind::Cmyk);
    preset.grayProfile = ColorSystem::GetDefaultProfileName(ColorSystem::ProfileKind::Gray);
    preset.renderingIntent = 1;
    // A one-entry list, so the recent sizes of this preset begin with the paper of the
    // preferences.
    preset.preferredPaperTypes = {prefs.GetPaperType()};
    return preset;
}

bool WNewDocumentDataSource::LoadDestinations(const QvoString& path, QvoString* error) {
    // Built afresh before each load, because Load puts this record into the map in place of
    // anything the file says about id 1.
    m_defaultPreset = MakeDefaultPreset();
    // The result is held back so that both lists are rebuilt from the map even when reading
    // failed; the caller still gets false and the reason.
    const bool ok = m_destinations.Load(path, m_defaultPreset, CustomPresetName(), error);
    m_destinationsValid = false;
    RebuildDestinations();
    m_recentDestinationsValid = false;
    RebuildRecentDestinations();
    return ok;
}

// ---- item lists ----

WXmlNode WNewDocumentDataSource::MakeItem(WXmlNode parent, const QvoString& guid, const QvoString& text, int colId) {
    WXmlNode item = parent.AppendChild(L"itemData");
    item.SetAttribute(L"type", L"statusText");
    item.SetAttribute(L"guid", guid);
    item.SetAttribute(L"text", text);
    // colId carries the preset id in the destination lists and the paper index in the size list.
    // GetHintString and GetPaperTypeId read it back as a number.
    item.SetAttribute(L"colId", QvoString::Format(L"%d", colId));
    return item;
}

void WNewDocumentDataSource::RebuildDestinations() {
    WXmlNode root = m_items.GetRootElement();
    // The old container goes as a whole. m_destination may still refer to one of its nodes, so the
    // selection has to be made again afterwards, as OnAddPresetOK does through SelectDestination
    // and OnRemovePreset through Start.
    if (m_destinationsList) root.RemoveChild(m_destinationsList);
    m_destinationsList = root.AppendChild(L"dest-container");
    const DocumentPresetRecord* custom = nullptr;
    // The map is ordered by GUID, and so is the list, except that the custom entry is held back
    // and appended last.
    for (const auto& [guid, preset] : m_destinations.Presets()) {
        if (preset.id == 0) {
            custom = &preset;
            continue;
        }
        // A hidden preset gets no item but stays in the map, so it is still there when the presets
        // are written.
        if (!preset.hidden) MakeItem(m_destinationsList, preset.guid, preset.name, preset.id);
    }
    // Without an id 0 record in the map an entry is made from the fixed GUID and name, so the list
    // ends with a custom entry either way.
    if (custom)
        MakeItem(m_destinationsList, custom->guid, custom->name, 0);
    else
        MakeItem(m_destinationsList, DocDestinationNames::CustomGuid, CustomPresetName(), 0);
    m_destinationsValid = true;
    NotifyPropertyChanged(L"Destinations");
}

void WNewDocumentDataSource::RebuildRecentDestinations() {
    WXmlNode root = m_items.GetRootElement();
    if (m_recentDestinations) root.RemoveChild(m_recentDestinations);
    m_recentDestinations = root.AppendChild(L"dest-mru-container");
    // GUIDs with no preset in the map are skipped. The hidden flag is not tested here;
    // OnRemovePreset takes the GUID out of the recent list instead.
    for (const QvoString& guid : m_destinations.RecentlyUsed())
        if (const DocumentPresetRecord* preset = m_destinations.Find(guid))
            MakeItem(m_recentDestinations, preset->guid, preset->name, preset->id);
    m_recentDestinationsValid = true;
    NotifyPropertyChanged(L"MRUDestinations");
}

void WNewDocumentDataSource::RebuildRecentSizes() {
    // With nothing selected the old list stays and the valid flag is left alone, so a list not yet
    // built is tried again on the next GetMRUSizes.
    if (!m_destination) return;
    WXmlNode root = m_items.GetRootElement();
    if (m_recentSizes) root.RemoveChild(m_recentSizes);
    m_recentSizes = root.AppendChild(L"size-mru-container");
    const QvoString guid = m_destination.GetAttribute(L"guid");
    // An empty or unknown GUID leaves the new container empty instead of showing the sizes of the
    // preset selected before.
    if (const DocumentPresetRecord* preset = guid.IsEmpty() ? nullptr : m_destinations.Find(guid)) {
        for (int type : preset->preferredPaperTypes) {
            PaperInfo info;
            // Paper types the manager has no information for are left out.
            if (CPaperTypeMgr::GetInstance().GetPaperInfoAt(type, info)) MakeItem(m_recentSizes, info.guid, info.name, type);
        }
    }
    m_recentSizesValid = true;
    NotifyPropertyChanged(L"MRUSizes");
}

void WNewDocumentDataSource::SelectDestination(const QvoString& guid) {
    // A GUID without an item in the list, such as that of a hidden preset, leaves the earlier
    // selection in place. The list therefore has to be up to date before this is called.
    if (WXmlNode found = FindByAttribute(m_destinationsList, L"itemData", L"guid", guid)) m_destination = found;
    NotifyPropertyChanged(L"Destination,RemovePresetEnable");
}

// The link from the selected node to the preset map; empty when nothing is selected.
QvoString WNewDocumentDataSource::SelectedGuid() const {
    return m_destination ? m_destination.GetAttribute(L"guid") : QvoString();
}

// Gives 0 without a size item or a readable colId, the same index OnSizeSelected treats as custom.
int WNewDocumentDataSource::GetPaperTypeId() const { return IntAttributeOr(m_sizeItem, L"colId", 0); }

// Makes the size item name the paper that fits the current width and height; the page size itself
// is not touched. With `byName` the search also gets m_sizeName, which OnSizeSelected stores.
void WNewDocumentDataSource::MatchSize(bool byName) {
    const int w = RoundHalfAway(m_width), h = RoundHalfAway(m_height);
    PaperInfo info;
    const CPaperTypeMgr& papers = CPaperTypeMgr::GetInstance();
    int index = byName ? papers.FindPredefinedPaperByName(w, h, m_sizeName, info) : papers.FindPredefinedPaper(w, h, info);
    // std::max falls back to kCustomPaper whenever the search for a custom paper answers a smaller
    // number.
    if (index < 0) {
        // The user's custom paper of that size, else the custom paper.
        index = std::max(papers.FindCustomPaper(w, h), int(CPaperTypeMgr::kCustomPaper));
        papers.GetPaperInfoAt(index, info);
    }
    // Start creates this node. Before that the match has nowhere to go and is dropped.
    if (!m_sizeItem) return;
    m_sizeItem.SetAttribute(L"type", L"statusText");
    m_sizeItem.SetAttribute(L"guid", info.guid);
    m_sizeItem.SetAttribute(L"text", info.name);
    m_sizeItem.SetAttribute(L"colId", QvoString::Format(L"%d", index));
    NotifyPropertyChanged(L"Size");
}

void WNewDocumentDataSource::SyncResolutionItem() {
    // The item is derived from m_resolution, so code that changes that field directly has to call
    // this afterwards. A dpi outside the offered list still gets an item: 600 becomes "600" with
    // data 600.
    const int dpi = DpiFromResolution(m_resolution);
    m_resolutionItem = {QvoString::Format(L"%d", dpi), dpi};
    NotifyPropertyChanged(L"Resolution");
}

// Copies values and nothing more: no notification, no paper match, no profiles. Both callers do
// those steps themselves.
void WNewDocumentDataSource::CopyPresetIn(const DocumentPresetRecord& preset) {
    m_width = preset.width;
    m_height = preset.height;
    m_unit = preset.unit;
    m_colorMode = preset.colorMode;
    m_resolution = ResolutionFromDpi(preset.dpi);
    m_previewMode = preset.previewMode;
    m_scale = preset.scale;
    m_numOfPages = preset.numberOfPages;
}

// Kept apart from CopyPresetIn because the source may differ: Start takes the profiles from the
// built-in default even when it opens another preset, while OnDestinationSelected takes them from
// the chosen one. The colour system learns of the change through SetDocumentContext.
void WNewDocumentDataSource::TakeProfiles(const DocumentPresetRecord& preset) {
    m_colorContext.rgbProfile = preset.rgbProfile;
    m_colorContext.cmykProfile = preset.cmykProfile;
    m_colorContext.grayProfile = preset.grayProfile;
    m_colorContext.renderingIntent = preset.renderingIntent;
}

void WNewDocumentDataSource::SetUpColorSystem() {
    // TODO: the colour-settings data source of the dialog's data
    // context (CustomUi) once it is one; the source keeps its own meanwhile.
    m_colorSystem.SetDialogMode(3);
    m_colorSystem.Init();
    m_colorSystem.SetObjectsExist(true, true, true);
    // Hands over m_colorContext as it stands, so TakeProfiles has to come before this method.
    m_colorSystem.SetDocumentContext(m_colorContext);
}

// ---- the dialog's start ----

void WNewDocumentDataSource::Start() {
    // TODO: WAppEventRegistrar::FlushDelayInitList once the event registrar keeps one.
    QvoUtils::JournalStep("WAppEventRegistrar::FlushDelayInitList");
    m_dialogResult = false;
    // Shown until the pointer reaches an item with a hint of its own, because GetHintString
    // otherwise repeats m_hintText.
    m_hintText = Framework::Resources::GetString(kInitialHintText);
    m_title = NextUntitledTitle();
    // Cleared so that profiles of an earlier run do not linger if the default preset is not found
    // below.
    m_colorContext = ColorContext();
    m_scale = 1.0;
    m_showDialog = NewDocumentPrefs::GetShowDialog();
    // Made once and reused, since OnRemovePreset runs Start again. It has to exist before
    // MatchSize, which writes into it.
    if (!m_sizeItem) m_sizeItem = m_items.GetRootElement().AppendChild(L"size-container").AppendChild(L"itemData");

    // The default preset opens when this preference is set or when the file names no last preset;
    // otherwise the last one does. If the GUID is not in the map, `initial` stays null and the
    // page fields keep their values.
    const bool useDefault = QZPrefs::UseDefaultPresetOnLaunch.GetValue();
    const DocumentPresetRecord* initial = nullptr;
    QvoString lastGuid;
    if (useDefault || !m_destinations.GetLastGuid(lastGuid))
        initial = m_destinations.Find(DocDestinationNames::DefaultPresetGuid);
    else
        initial = m_destinations.Find(lastGuid);
    // Works once: OnOK sets the preference when the dialog is turned off, and the next time the
    // dialog is shown the default preset opens and the preference is cleared. `initial` is chosen
    // already, so clearing affects later starts.
    if (m_showDialog && useDefault) QZPrefs::UseDefaultPresetOnLaunch.SetValue(false);

    if (initial) {
        // A copy, so the values stay fixed while the calls below send notifications.
        const DocumentPresetRecord preset = *initial;
        CopyPresetIn(preset);
        SelectDestination(preset.guid);
        MatchSize(false);
    }
    if (const DocumentPresetRecord* defaults = m_destinations.Find(DocDestinationNames::DefaultPresetGuid))
        TakeProfiles(*defaults);

    // Comes after the selection, because the sizes are those of the selected preset.
    RebuildRecentSizes();
    // Start can run more than once for the same object; without this test the resolutions would be
    // listed again each time.
    if (m_resolutions.items.empty()) {
        for (int dpi : {300, 200, 150, 100, 96, 72}) m_resolutions.items.push_back({QvoString::Format(L"%d", dpi), dpi});
        NotifyPropertyChanged(L"Resolutions");
    }
    SyncResolutionItem();
    SetUpColorSystem();
    // The hint follows the item under the pointer.
    if (!HasDataListeners())
        AddDataListener(L"ItemContDS", L"TooltipItem",
                        DataListener::Handler::FromMember(this, &WNewDocumentDataSource::OnTooltipItemChanged));
    NotifyPropertyChanged(L"HintString");
}

// The text is worked out when HintString is read, so announcing the property is enough.
void WNewDocumentDataSource::OnTooltipItemChanged() { NotifyPropertyChanged(L"HintString"); }

// ---- properties ----

void WNewDocumentDataSource::SetDestination(const WXmlNode& node) {
    // A node of the destinations list, or any item carrying a guid: the
    // list's own item of that guid is selected.
    WXmlNode own = node ? FindByAttribute(m_destinationsList, L"itemData", L"guid", node.GetAttribute(L"guid")) : node;
    // An item from the recent list is swapped for the main list's node of the same GUID. If there
    // is none, the given node is kept, and an empty node clears the selection. The preset's values
    // are not copied until OnDestinationSelected.
    m_destination = own ? own : node;
    NotifyPropertyChanged(L"Destination");
}

void WNewDocumentDataSource::SetDestinationHotTrack(const WXmlNode& node) {
    // The entry under the pointer, which GetHintString uses for the second and third destination
    // hint items.
    m_destinationHotTrack = node;
    NotifyPropertyChanged(L"HintString");
}

// A deep copy, so changing the returned node leaves m_sizeItem alone; changes come back through
// SetSize.
WXmlNode WNewDocumentDataSource::GetSize() { return m_sizeItem ? m_sizeItem.Clone(true) : WXmlNode(); }

void WNewDocumentDataSource::SetSize(const WXmlNode& node) {
    if (node && m_sizeItem) {
        // Attributes are copied into the source's own node, which keeps its place in the tree.
        // Width and height do not change here; OnSizeSelected sets them from the item's guid.
        for (const auto& [name, value] : node.GetAttributes()) m_sizeItem.SetAttribute(name, value);
    }
    SelectCustom();
    NotifyPropertyChanged(L"Size");
}

void WNewDocumentDataSource::SetWidth(const double& width) {
    // Setting the same value again returns before SelectCustom, so a control that writes back an
    // unchanged width does not disturb the chosen preset.
    if (width == m_width) return;
    m_width = width;
    MatchSize(false);
    SelectCustom();
    NotifyPropertyChanged(L"Width,PortraitMode");
}

void WNewDocumentDataSource::SetHeight(const double& height) {
    if (height == m_height) return;
    m_height = height;
    MatchSize(false);
    SelectCustom();
    // PortraitMode is announced too, because it is computed from the two sides.
    NotifyPropertyChanged(L"Height,PortraitMode");
}

WCmnUI_ListItem WNewDocumentDataSource::GetUnit() {
    for (const WCmnUI_ListItem& item : m_units.items)
        if (item.data == m_unit) return item;
    // A unit outside the list, such as 0 for not set, comes back with blank text but keeps its
    // number.
    return {QvoString(), m_unit};
}

void WNewDocumentDataSource::SetUnitItem(const WCmnUI_ListItem& item) {
    // SetUnit leaves the selection alone so that OnDestinationSelected can use it without losing
    // the chosen preset; a change by the user calls SelectCustom here.
    SetUnit(item.data);
    SelectCustom();
}

void WNewDocumentDataSource::SetUnit(int unit) {
    if (unit == m_unit) return;
    const int old = m_unit;
    m_unit = unit;
    // Entering pixels forces the pixel preview (5) and leaving them restores enhanced (4). A
    // change between two other units, say inches and millimetres, keeps the mode.
    if (unit == UNIT_PIXELS)
        m_previewMode = 5;
    else if (old == UNIT_PIXELS)
        m_previewMode = 4;
    // Uses the width, height and m_sizeName of the moment, so callers that pick a new paper have
    // to store those before changing the unit.
    MatchSize(true);
    NotifyPropertyChanged(L"Unit,Resolutions,PreviewModeEnable,PreviewMode");
}

QvoString WNewDocumentDataSource::GetColorMode() {
    // Modes other than CMYK are reported as RGB, and SetColorMode likewise takes text other than
    // the CMYK GUID as RGB.
    return m_colorMode == kColorModeCmyk ? kColorModeCmykText : kColorModeRgbText;
}

void WNewDocumentDataSource::SetColorMode(const QvoString& text) {
    m_colorMode = text == kColorModeCmykText ? kColorModeCmyk : kColorModeRgb;
    SelectCustom();
    NotifyPropertyChanged(L"ColorMode");
}

// A square page counts as portrait.
int WNewDocumentDataSource::GetPortraitMode() { return m_height >= m_width ? 1 : 0; }

void WNewDocumentDataSource::SetPortraitMode(const int& portrait) {
    // The sides are swapped only when the orientation really changes: 2100000 by 2970000 set to 0
    // becomes 2970000 by 2100000, and setting 0 again leaves it so.
    if (portrait != GetPortraitMode()) std::swap(m_width, m_height);
    MatchSize(true);
    SelectCustom();
    NotifyPropertyChanged(L"Width,Height,PortraitMode");
}

void WNewDocumentDataSource::SetResolutionItem(const WCmnUI_ListItem& item) {
    m_resolutionItem = item;
    int dpi = item.data;
    // An item without a usable number, for example data 0 or -1, becomes 300. The item is replaced
    // as well, so that text and value agree.
    if (dpi < 1) {
        dpi = 300;
        m_resolutionItem = {L"300", 300};
    }
    const double resolution = ResolutionFromDpi(dpi);
    // If the conversion gives nothing positive, the earlier resolution stays and no change is
    // announced.
    if (resolution > 0) {
        m_resolution = resolution;
        NotifyPropertyChanged(L"Resolution,RealResolution");
    }
    SelectCustom();
}

WCmnUI_ListItem WNewDocumentDataSource::GetPreviewMode() {
    for (const WCmnUI_ListItem& item : m_previewModes.items)
        if (item.data == m_previewMode) return item;
    return {QvoString(), m_previewMode};
}

void WNewDocumentDataSource::SetPreviewModeItem(const WCmnUI_ListItem& item) {
    m_previewMode = item.data;
    SelectCustom();
}

void WNewDocumentDataSource::SetUseTheseSettings(const int& use) {
    // The property is the reverse of the field: 1 means the dialog is not shown again. The choice
    // waits in m_showDialog until OnOK, so cancelling does not reach the preferences.
    const bool show = use == 0;
    if (show == m_showDialog) return;
    m_showDialog = show;
    NotifyPropertyChanged(L"UseTheseSettings");
}

void WNewDocumentDataSource::SetNumOfPages(const double& pages) {
    if (pages == m_numOfPages) return;
    // Kept as a real number here and rounded when a record is written in OnOK or OnAddPresetOK.
    m_numOfPages = pages;
    SelectCustom();
    NotifyPropertyChanged(L"NumOfPages");
}

WXmlNode WNewDocumentDataSource::GetMRUDestinations() {
    // Built on the first read if nothing has built it before; later reads return the same node.
    // The destinations and recent sizes work the same way.
    if (!m_recentDestinationsValid) RebuildRecentDestinations();
    return m_recentDestinations;
}

WXmlNode WNewDocumentDataSource::GetDestinations() {
    if (!m_destinationsValid) RebuildDestinations();
    return m_destinationsList;
}

int WNewDocumentDataSource::GetRemovePresetEnable() {
    QvoString guid = SelectedGuid();
    // No selection is treated like the custom entry, which cannot be removed.
    if (guid.IsEmpty()) guid = DocDestinationNames::CustomGuid;
    return guid == DocDestinationNames::CustomGuid || guid == DocDestinationNames::DefaultPresetGuid ? 0 : 1;
}

WXmlNode WNewDocumentDataSource::GetMRUSizes() {
    if (!m_recentSizesValid) RebuildRecentSizes();
    return m_recentSizes;
}

QvoString WNewDocumentDataSource::GetHintString() {
    IDataContext* context = GetDataContext();
    IDataSource* items = context ? context->FindDataSource(L"ItemContDS") : nullptr;
    // Without a data context or the item source the answer is empty, and m_hintText keeps its last
    // text.
    if (!items) return QvoString();
    const Binding::AccessResult tooltip = Binding::GetProperty(*items, L"TooltipItem");
    const QvoString item = tooltip.ok ? tooltip.value : QvoString();
    if (auto hint = m_hintMap.find(item); hint != m_hintMap.end()) {
        m_hintText = Framework::Resources::GetString(hint->second);
        return m_hintText;
    }
    for (const wchar_t* destinationItem : kDestinationHintItems) {
        if (item != destinationItem) continue;
        // `k` becomes the preset id whose hint is wanted: that of the selected destination for the
        // first item, that of the entry under the pointer for the other two. With no such entry it
        // stays 0 and ends at the general text.
        int k = 0;
        if (item == kDestinationHintItems[0])
            k = IntAttributeOr(m_destination, L"colId", -1);
        else if (m_destinationHotTrack)
            k = IntAttributeOr(m_destinationHotTrack, L"colId", -1);
        if (k == 1) {
            const int id = Settings().alternateDefaultPresetTexts ? kAlternateDefaultPresetHintId : kDefaultPresetHintId;
            m_hintText = Framework::Resources::GetLegacyString(L"QZCoreIntl", id);
        } else {
            // Ids 2, 3 and 4 have texts of their own; the rest, such as 0, -1 or 5, share the last
            // one.
            const int id = k == 2 ? 32457 : k == 3 ? 32458 : k == 4 ? 32459 : 32413;
            m_hintText = Framework::Resources::GetLegacyString(L"QZCore", id);
        }
        break;
    }
    // An item without a hint falls through to here, so the previous hint stays on show.
    return m_hintText;
}

// ---- commands ----

void WNewDocumentDataSource::OnDestinationSelected() {
    // The framework closes the destinations pop-up.
    QvoUtils::JournalStep("NewDocument.ClosePopup.d2a07d7d-0c5d-443e-b6fd-972471f0db8f");
    const QvoString guid = SelectedGuid();
    if (guid.IsEmpty()) return;
    // Choosing the custom entry copies nothing: the page keeps its present values as the starting
    // point.
    if (guid == DocDestinationNames::CustomGuid) {
        NotifyPropertyChanged(L"Destination,RemovePresetEnable");
        return;
    }
    RebuildRecentSizes();
    const DocumentPresetRecord* found = m_destinations.Find(guid);
    if (!found) return;
    const DocumentPresetRecord preset = *found;
    CopyPresetIn(preset);
    // The gap between 1.0 and the next double. With sizes in internal units this amounts to asking
    // whether the side is zero.
    constexpr double kEpsilon = 2.220446049250313e-16;
    // A preset with both sides and a unit is matched to a paper. One lacking a value takes size,
    // unit and perhaps resolution from its most recent preferred paper instead.
    if (std::fabs(m_width) > kEpsilon && std::fabs(m_height) > kEpsilon && m_unit != 0) {
        MatchSize(false);
    } else if (!preset.preferredPaperTypes.empty()) {
        PaperInfo info;
        if (CPaperTypeMgr::GetInstance().GetPaperInfoAt(preset.preferredPaperTypes.front(), info) && m_sizeItem) {
            m_sizeItem.SetAttribute(L"type", L"statusText");
            m_sizeItem.SetAttribute(L"guid", info.guid);
            m_sizeItem.SetAttribute(L"text", info.name);
            m_sizeItem.SetAttribute(L"colId", QvoString::Format(L"%d", preset.preferredPaperTypes.front()));
            m_width = info.width;
            m_height = info.height;
            // 0 means the paper sets no resolution, so the preset's own stays.
            if (info.resolution != 0) {
                m_resolution = info.resolution;
                NotifyPropertyChanged(L"RealResolution");
            }
            // Comes after width and height, because a changed unit makes SetUnit match the paper
            // again from them.
            SetUnit(info.unit);
        }
    }
    TakeProfiles(preset);
    m_colorSystem.SetDocumentContext(m_colorContext);
    // CopyPresetIn and the paper branch changed m_resolution alone, so the dpi item is brought
    // into line here.
    SyncResolutionItem();
    // CopyPresetIn is silent, so the copied properties are announced together once the values
    // agree with one another.
    NotifyPropertyChanged(
        L"Destination,RemovePresetEnable,Size,Width,Unit,Height,PortraitMode,ColorMode,RealResolution,"
        L"PreviewModeEnable,PreviewMode,NumOfPages");
}

void WNewDocumentDataSource::OnSizeSelected() {
    QvoUtils::JournalStep("NewDocument.ClosePopup.9163d1cd-ba79-4553-b51d-156552407b30");
    const QvoString guid = m_sizeItem ? m_sizeItem.GetAttribute(L"guid") : QvoString();
    if (guid.IsEmpty()) return;
    int type = -1;
    PaperInfo info;
    // The paper is found by its GUID, not by the item's colId, and `info` is filled by the same
    // condition that accepts the index.
    for (int i = 0; i < CPaperTypeMgr::GetInstance().GetCount(); ++i)
        if (CPaperTypeMgr::GetInstance().GetPaperGUIDAt(i) == guid && CPaperTypeMgr::GetInstance().GetPaperInfoAt(i, info)) {
            type = i;
            break;
        }
    // A GUID no paper carries changes nothing.
    if (type < 0) return;
    // Index 0 is the custom paper: the current width and height stay as they are.
    if (type == 0) {
        SelectCustom();
        return;
    }
    m_width = info.width;
    m_height = info.height;
    // Stored before SetUnit, whose paper match searches with this name.
    m_sizeName = info.name;
    if (info.resolution != 0) {
        m_resolution = info.resolution;
        NotifyPropertyChanged(L"RealResolution");
        SyncResolutionItem();
    }
    SetUnit(info.unit);
    NotifyPropertyChanged(L"Destination,Width,Unit,Height,PortraitMode,PreviewModeEnable,PreviewMode");
    SelectCustom();
}

void WNewDocumentDataSource::OnAddPreset() {
    QvoString name = m_destination ? m_destination.GetAttribute(L"text") : QvoString();
    const QvoString customName = CustomPresetName(), defaultName = DefaultPresetName();
    m_addPresetNames.items.clear();
    int chosen = -1;
    for (const auto& [guid, preset] : m_destinations.Presets()) {
        // The test is by name, not id, so a user preset that bears either name is left out as
        // well.
        if (preset.name == customName || preset.name == defaultName) continue;
        // The data is the item's position in the offered list, not the preset id.
        const int data = static_cast<int>(m_addPresetNames.items.size());
        m_addPresetNames.items.push_back({preset.name, data});
        if (preset.name == name) chosen = data;
    }
    if (name == customName || name == defaultName) {
        name = Text(kNewPresetNameText, L"New Preset");
        // A number beyond the list, 4 when three entries hold 0 to 2, so the suggested name
        // matches no offered item.
        chosen = static_cast<int>(m_addPresetNames.items.size()) + 1;
    }
    m_addPresetName = {name, chosen};
    // Its OK adds the preset, whether pressed as its command or answered.
    m_addPresetConfirmed = false;
    // Run also answers true when OnAddPresetOK itself closed the dialog. The flag tells the two
    // cases apart; without it the preset would be added twice.
    if (Framework::ModalDialog::Run(AddPresetDialogName(), this) && !m_addPresetConfirmed) OnAddPresetOK();
}

void WNewDocumentDataSource::SaveDestinations(bool presetsOnly) {
    QvoString error;
    if (presetsOnly) {
        // With no file loaded there is nothing to write into, and the change lasts only in memory,
        // without a message.
        if (!m_destinations.IsLoaded() || m_destinations.GetPath().IsEmpty()) return;
        // Has to come before SaveDocument, which writes the tree as it stands.
        m_destinations.WritePresets();
        if (!m_destinations.SaveDocument(&error)) Framework::MessageBoxW::Show(error, QvoString(), MB_ICONERROR);
        return;
    }
    // The full save also stores the recent list and makes the selected GUID the last one used,
    // which Start reads next time.
    if (m_destinations.IsLoaded() && !m_destinations.Save(false, SelectedGuid(), &error))
        Framework::MessageBoxW::Show(error, QvoString(), MB_ICONERROR);
}

void WNewDocumentDataSource::OnAddPresetOK() {
    // Set before the dialog ends, so that OnAddPreset finds it when Run returns.
    m_addPresetConfirmed = true;
    Framework::ModalDialog::End(AddPresetDialogName(), true);
    const QvoString name = m_addPresetName.text;
    DocumentPresetRecord record;
    bool copied = false;
    // A shipped preset (id above 1) with the chosen name lends its record, so its id and GUID are
    // kept and its map entry is replaced, not doubled.
    for (const auto& [guid, preset] : m_destinations.Presets())
        if (preset.name == name && preset.id > 1) {
            record = preset;
            copied = true;
            break;
        }
    if (!copied) {
        record.id = -1;
        record.name = name;
        record.guid = MakeGuidText();
    }
    record.width = RoundHalfAway(m_width);
    record.height = RoundHalfAway(m_height);
    record.unit = m_unit;
    record.colorMode = m_colorMode;
    record.dpi = DpiFromResolution(m_resolution);
    record.previewMode = m_previewMode;
    record.scale = m_scale;
    record.numberOfPages = RoundHalfAway(m_numOfPages);
    // The profiles come from the colour system's current choice; m_colorContext does not receive
    // that choice until OnOK.
    const ColorContext& chosen = m_colorSystem.GetChosenDocumentContext();
    record.rgbProfile = chosen.rgbProfile;
    record.cmykProfile = chosen.cmykProfile;
    record.grayProfile = chosen.grayProfile;
    record.renderingIntent = chosen.renderingIntent;
    // Copied out first, because the record is moved from on the next line and its GUID is still
    // needed afterwards.
    const QvoString guid = record.guid;
    m_destinations.Presets()[guid] = std::move(record);
    // The list has to hold the new item before SelectDestination can find it.
    RebuildDestinations();
    SelectDestination(guid);
    SaveDestinations(true);
}

void WNewDocumentDataSource::OnRemovePreset() {
    const QvoString guid = SelectedGuid();
    // The built-in default preset and the custom entry stay.
    if (guid.IsEmpty() || GetRemovePresetEnable() == 0) return;
    QvoString text = Text(L"a892f7e8-fae1-4bd1-ab17-286395f79377", L"Remove the preset \"%s\"?");
    text.Replace(L"%s", (m_destination ? m_destination.GetAttribute(L"text") : QvoString()).view());
    const QvoString caption = Framework::Resources::GetString(L"9aea7fb6-5ed5-4de4-b00f-3850d5ca8aab");
    // An answer other than OK leaves the presets and the file as they were.
    if (Framework::MessageBoxW::Show(text, caption, MB_OKCANCEL | MB_ICONWARNING,
                                     L"ec42db5c-51f7-47c5-86cf-d9d870b307c1") != IDOK)
        return;
    if (DocumentPresetRecord* preset = m_destinations.Find(guid)) {
        // A user preset leaves the map for good, while a shipped one is only marked hidden and so
        // stays in the file.
        if (preset->id == -1)
            m_destinations.Presets().erase(guid);
        else
            preset->hidden = true;
    }
    std::erase(m_destinations.RecentlyUsed(), guid);
    RebuildDestinations();
    RebuildRecentDestinations();
    // Done before Start, which then finds no last GUID and falls back to the default preset.
    m_destinations.RemoveLast();
    // Resets the whole dialog, title and page values included, so unsaved edits are lost along
    // with the preset.
    Start();
    NotifyPropertyChanged(L"*");
    SaveDestinations(true);
}

// m_dialogResult keeps the false set by Start. Presets added or removed meanwhile are already
// saved and stay so.
void WNewDocumentDataSource::OnCancel() { Framework::ModalDialog::End(DialogName(), false); }

void WNewDocumentDataSource::OnOK() {
    m_dialogResult = true;
    // The dialog's closing command, when a script's lines run in it.
    Framework::ModalDialog::End(DialogName(), true);
    m_colorSystem.Init();
    const ColorContext& chosen = m_colorSystem.GetChosenDocumentContext();
    // Field by field, so other members of the context keep their values.
    m_colorContext.rgbProfile = chosen.rgbProfile;
    m_colorContext.cmykProfile = chosen.cmykProfile;
    m_colorContext.grayProfile = chosen.grayProfile;
    m_colorContext.renderingIntent = chosen.renderingIntent;
    // TODO: the colour context's blending colour model (1 unless RGB)
    // once ColorContext carries one.

    const QvoString guid = SelectedGuid();
    DocumentPresetRecord* preset = guid.IsEmpty() ? nullptr : m_destinations.Find(guid);
    // The paper moves to the front and the list keeps five entries: 3, 1, 7, 4, 9 with paper 7
    // becomes 7, 3, 1, 4, 9, and with paper 8 it becomes 8, 3, 1, 7, 4.
    if (preset) DocDestinations::PushFront(preset->preferredPaperTypes, GetPaperTypeId());
    if (!guid.IsEmpty()) DocDestinations::PushFront(m_destinations.RecentlyUsed(), guid);
    // The selected record takes on the values of the dialog, the custom entry included when the
    // map holds one.
    if (preset) {
        preset->width = RoundHalfAway(m_width);
        preset->height = RoundHalfAway(m_height);
        preset->unit = m_unit;
        preset->colorMode = m_colorMode;
        preset->dpi = DpiFromResolution(m_resolution);
        preset->numberOfPages = RoundHalfAway(m_numOfPages);
        preset->rgbProfile = m_colorContext.rgbProfile;
        preset->cmykProfile = m_colorContext.cmykProfile;
        preset->grayProfile = m_colorContext.grayProfile;
        preset->renderingIntent = m_colorContext.renderingIntent;
        preset->previewMode = m_previewMode;
        preset->scale = m_scale;
    }
    // Written only when the choice differs from the stored one.
    if (m_showDialog != NewDocumentPrefs::GetShowDialog()) NewDocumentPrefs::SetShowDialog(m_showDialog);
    if (!m_showDialog) {
        // These settings become the defaults of new documents.
        CDocPrefs& defaults = NewDocumentPrefs::GetDefaultDocPrefs();
        defaults.SetPaperType(CPaperTypeMgr::GetInstance().GetTypeFromInt(GetPaperTypeId()));
        defaults.SetPageSize(m_width, m_height);
        // Strictly less, so a square page is portrait here as in GetPortraitMode.
        defaults.SetLandscape(m_height < m_width);
        defaults.SetUnit(m_unit);
        defaults.SetDrawingUnit(m_unit);
        defaults.SetResolutionX(m_resolution, true);
        defaults.SetResolutionY(m_resolution, true);
        defaults.SetDrawingScale(m_scale);
        defaults.SetPreviewMode(m_previewMode);
        if (m_previewMode == -1) defaults.SetPixelPreview(true);
        if (defaults.GetNudgeFollowsUnit()) defaults.SetNudgeUnit16(static_cast<short>(m_unit));
        // Makes the next Start open the default preset, which LoadDestinations builds from the
        // preferences just set.
        if (!QZPrefs::UseDefaultPresetOnLaunch.GetValue()) QZPrefs::UseDefaultPresetOnLaunch.SetValue(true);
    }
    SaveDestinations(false);
    // Has to follow the save, which does nothing once the file is released. Another run needs
    // LoadDestinations again before its changes can be saved.
    m_destinations.Release();
    QvoUtils::JournalStep("NewDocument.PasmSystem(0)");
}

void WNewDocumentDataSource::OnHelp() { QvoUtils::JournalStep("UTLShowHelp.IDDH_NEW_DOCUMENT_DIALOG"); }
