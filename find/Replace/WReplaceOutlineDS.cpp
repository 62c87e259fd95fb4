/*
 * Holds the outline properties to find and to put in their place, and copies them into the search
 * and replace records when a command runs. The constructor takes switches, units and on/off
 * choices from the records, but the widths from a table of defaults. After that the setters change
 * only the page's own members and mark them modified, and ApplyCriteria writes everything at once.
 * ClearCriteria switches the criteria off in the records without touching the page, so the choice
 * is still there when the mode is entered again. Changes of the switches are also announced on the
 * dialog's data source, which shows whether its commands are enabled.
 */
#include "find/Replace/WReplaceOutlineDS.h"

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "CommonUtil/Units.h"
#include "ResourceLib/Resources.h"
#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"
#include "find/Replace/WReplaceDialogDS.h"
#include "find/Replace/WidthUnitItems.h"

using namespace FindCriteria;

namespace {

// The names follow the order of the Switch values, which index this table, m_switches and the
// accessor table in BuildTable.
constexpr const wchar_t* kSwitchNames[WReplaceOutlineDS::SwitchCount] = {
    L"FindWidthCheck", L"FindScaleCheck", L"FindOverPrntCheck",
    L"ReplaceWidthCheck", L"ReplaceScaleCheck", L"ReplaceOverPrntCheck"};
// Indexed by OnOff, with the two find items before the two replace items.
constexpr const wchar_t* kOnOffNames[WReplaceOutlineDS::OnOffCount] = {
    L"FindScaleOutlineOn", L"FindOutlineOverprintOn", L"ReplaceScaleOutlineOn", L"ReplaceOutlineOverprintOn"};
constexpr const wchar_t* kOnKey = L"580c397a-ad31-5195-4ce7-6846b2982b55";
constexpr const wchar_t* kOffKey = L"2f743080-c6e4-4fb4-4ac4-46ec7b0e49f7";

// The default widths offered in each unit, for finding and for replacing.
struct UnitDefault {
    int unit;
    double find, replace;
};
constexpr int kUnitQ = 37;
// Widths are given in the row's own unit and converted when used. The cicero has 12 didots, so 1
// cicero 11 didots is written as 1 + 11/12, about 1.917. For a unit without a row the constructor
// assigns no default width.
constexpr UnitDefault kDefaultWidths[] = {
    {UNIT_INCHES, 0.0078125, 0.33333}, {UNIT_MILLIMETERS, 0.01, 3.5}, {UNIT_POINTS, 1.0, 24.001},
    {UNIT_PIXELS, 10.0, 100.0},        {UNIT_CICEROS, 0.0, 1.0 + 11.0 / 12.0},  // 1 cicero 11 didots
    {kUnitQ, 0.0, 34.0},
};

// A record's choice field holds the negation of the item's "@isOn".
std::uint32_t ChoiceOf(const WXmlNode& item) { return item && item.GetAttribute(L"isOn") == L"true" ? 0u : 1u; }

}  // namespace

WReplaceOutlineDS::WReplaceOutlineDS() {
    AddPostConstructCallback([this] { BuildTable(); });
    m_items.LoadFromText(L"<uiConfig/>");
    m_units = m_items.GetRootElement().AppendChild(L"container");
    m_onOff = m_items.GetRootElement().AppendChild(L"container");
    const CFindInfo& search = *CFindInfo::GetFindInstance(1);
    const CFindInfo& replace = *CFindInfo::GetReplaceInstance();
    const auto& find = search.outlineProperties.values;
    const auto& put = replace.outlineProperties.values;
    // The order has to match Switch, since the values are copied into m_switches by position.
    const bool fromRecords[SwitchCount] = {find.widthCheck != 0, find.scaleCheck != 0, find.overprintCheck != 0,
                                           put.widthCheck != 0,  put.scaleCheck != 0,  put.overprintCheck != 0};
    std::copy(std::begin(fromRecords), std::end(fromRecords), m_switches);

    // The unit list has to be filled before the two lookups below, which search it for the units
    // stored in the records.
    FillWidthUnitItems(m_units);
    m_findUnit = WidthUnitItem(m_units, static_cast<int>(find.widthUnit));
    m_replaceUnit = WidthUnitItem(m_units, static_cast<int>(put.widthUnit));

    // The widths start from the defaults in the active document's unit.
    WQZDoc* document = GetActiveDocument();
    // Without an open document the unit comes from default preferences and the resolution is 0.
    // The resolution goes along with the unit because a pixel has no length without one.
    const int unit = document ? document->GetDocPrefs().GetUnit() : CDocPrefs().GetUnit();
    const double resolution = document ? document->GetDocPrefs().GetResolutionX() : 0.0;
    for (const UnitDefault& row : kDefaultWidths) {
        if (row.unit != unit) continue;
        // Both widths are kept in base units from here on, so choosing another unit item later
        // needs no conversion of the width.
        m_findWidth = UNITConvertUnitToBase(unit, resolution, row.find);
        m_replaceWidth = UNITConvertUnitToBase(unit, resolution, row.replace);
    }

    // The pairs are deduced with plain pointers for the texts, so both have the same type although
    // "true" and "false" differ in length; the braced list would not compile otherwise.
    for (const auto& [key, on] : {std::pair{kOnKey, L"true"}, std::pair{kOffKey, L"false"}}) {
        WXmlNode item = m_onOff.AppendChild(L"itemData");
        item.SetText(Framework::Resources::GetString(key));
        item.SetAttribute(L"text", Framework::Resources::GetString(key));
        item.SetAttribute(L"isOn", on);
    }
    const std::uint32_t choices[OnOffCount] = {find.scaleChoice, find.overprintChoice, put.scaleChoice,
                                               put.overprintChoice};
    // This is the reverse of ChoiceOf: a stored 0 selects the item with "@isOn" true, and another
    // value the item with false. Both places have to change together, or a choice would flip each
    // time the page is built.
    for (int which = 0; which < OnOffCount; ++which)
        m_onOffItems[which] = m_onOff.SelectSingleNode(L"itemData[@isOn=$on]",
                                                       {{L"on", choices[which] == 0 ? L"true" : L"false"}});
}

void WReplaceOutlineDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using T = WReplaceOutlineDS;
    auto& table = Table();
    using IntGet = int (T::*)();
    using IntPut = void (T::*)(const int&);
    // Each accessor is a template instance bound to one switch, as the binding passes no index.
    // The rows are paired with kSwitchNames by position.
    const std::pair<IntGet, IntPut> switches[SwitchCount] = {
        {&T::GetSwitchOf<FindWidth>, &T::PutSwitchOf<FindWidth>},
        {&T::GetSwitchOf<FindScale>, &T::PutSwitchOf<FindScale>},
        {&T::GetSwitchOf<FindOverprint>, &T::PutSwitchOf<FindOverprint>},
        {&T::GetSwitchOf<ReplaceWidth>, &T::PutSwitchOf<ReplaceWidth>},
        {&T::GetSwitchOf<ReplaceScale>, &T::PutSwitchOf<ReplaceScale>},
        {&T::GetSwitchOf<ReplaceOverprint>, &T::PutSwitchOf<ReplaceOverprint>}};
    for (int which = 0; which < SwitchCount; ++which)
        RegisterIntAccessors(table, kSwitchNames[which], Binding::Getter<int>::FromMember(this, switches[which].first),
                             Binding::Setter<int>::FromMember(this, switches[which].second));
    using Get = Binding::Getter<double>;
    using Put = Binding::Setter<double>;
    // The two limits are registered with a getter only, so they cannot be set through the binding.
    RegisterDoubleAccessors(table, L"WidthMax", Get::FromMember(this, &T::GetWidthMax));
    RegisterDoubleAccessors(table, L"WidthMin", Get::FromMember(this, &T::GetWidthMin));
    AddIntGetter(table, this, L"FindOutlineWidthUnit", &T::GetFindOutlineWidthUnit);
    RegisterDoubleAccessors(table, L"FindOutlineWidth", Get::FromMember(this, &T::GetFindWidth),
                            Put::FromMember(this, &T::SetFindWidth));
    AddIntGetter(table, this, L"ReplaceOutlineWidthUnit", &T::GetReplaceOutlineWidthUnit);
    RegisterDoubleAccessors(table, L"ReplaceOutlineWidth", Get::FromMember(this, &T::GetReplaceWidth),
                            Put::FromMember(this, &T::SetReplaceWidth));
    AddXmlNodePropertyAlt(table, this, L"WidthUnitComboItems", &T::GetWidthUnitComboItems);
    AddXmlNodePropertyAlt(table, this, L"FindWidthUnitCurrentItem", &T::GetFindWidthUnitCurrentItem,
                          &T::SetFindWidthUnitCurrentItem);
    AddXmlNodePropertyAlt(table, this, L"ReplaceWidthUnitCurrentItem", &T::GetReplaceWidthUnitCurrentItem,
                          &T::SetReplaceWidthUnitCurrentItem);
    AddXmlNodePropertyAlt(table, this, L"OnOffItems", &T::GetOnOffItems);
    using NodeGet = WXmlNode (T::*)();
    using NodePut = void (T::*)(const WXmlNode&);
    const std::pair<NodeGet, NodePut> items[OnOffCount] = {
        {&T::GetOnOffOf<FindScaleItem>, &T::PutOnOffOf<FindScaleItem>},
        {&T::GetOnOffOf<FindOverprintItem>, &T::PutOnOffOf<FindOverprintItem>},
        {&T::GetOnOffOf<ReplaceScaleItem>, &T::PutOnOffOf<ReplaceScaleItem>},
        {&T::GetOnOffOf<ReplaceOverprintItem>, &T::PutOnOffOf<ReplaceOverprintItem>}};
    for (int which = 0; which < OnOffCount; ++which)
        AddXmlNodePropertyAlt(table, this, kOnOffNames[which], items[which].first, items[which].second);
}

int WReplaceOutlineDS::UnitOf(const WXmlNode& item) {
    // The "@index" of a unit item is the unit number that ApplyCriteria stores in the records. No
    // item, or a text without a number, gives 0.
    return item ? std::wcstol(item.GetAttribute(L"index").c_str(), nullptr, 10) : 0;
}

// EnableFind and EnableReplace are properties of the dialog's source but depend on the switches
// here, so the notice has to be sent from that object. If the context or the dialog is not found,
// nothing is announced.
void WReplaceOutlineDS::AnnounceEnableState() {
    IDataContext* context = GetDataContext();
    IDataSource* dialog = context ? context->FindDataSource(WReplaceDialogDS::GetRegisteredName()) : nullptr;
    if (auto* page = dialog ? dynamic_cast<WReplaceDialogDS*>(dialog->GetDataSourceBase()) : nullptr)
        page->NotifyPropertyChanged(L"EnableFind,EnableReplace");
}

void WReplaceOutlineDS::SetSwitch(Switch which, bool on) {
    if (m_switches[which] == on) return;
    m_switches[which] = on;
    // The mark makes the next ApplyCriteria return true, on which the dialog drops the current
    // match and takes a new engine page.
    m_modified = true;
    NotifyPropertyChanged(kSwitchNames[which]);
    // Sent after the switch has its new value, because a listener that reads the properties again
    // ends up in IsFindSpecified or IsReplaceSpecified.
    AnnounceEnableState();
}

void WReplaceOutlineDS::SetFindWidth(const double& width) {
    // The comparison is exact, so even the smallest difference counts as a change and leads to a
    // new search.
    if (width == m_findWidth) return;
    m_findWidth = width;
    m_modified = true;
    NotifyPropertyChanged(L"FindOutlineWidth");
}

void WReplaceOutlineDS::SetReplaceWidth(const double& width) {
    if (width == m_replaceWidth) return;
    m_replaceWidth = width;
    m_modified = true;
    NotifyPropertyChanged(L"ReplaceOutlineWidth");
}

// A change of unit alone does not restart the search.
void WReplaceOutlineDS::SetFindWidthUnitCurrentItem(const WXmlNode& item) {
    if (!item || item == m_findUnit) return;
    m_findUnit = item;
    NotifyPropertyChanged(L"FindWidthUnitCurrentItem,FindOutlineWidthUnit");
}

void WReplaceOutlineDS::SetReplaceWidthUnitCurrentItem(const WXmlNode& item) {
    if (!item || item == m_replaceUnit) return;
    m_replaceUnit = item;
    NotifyPropertyChanged(L"ReplaceWidthUnitCurrentItem,ReplaceOutlineWidthUnit");
}

void WReplaceOutlineDS::SetOnOffItem(OnOff which, const WXmlNode& item) {
    // An empty item is ignored, so a choice once present is not lost when the list reports no
    // selection.
    if (!item || item == m_onOffItems[which]) return;
    m_onOffItems[which] = item;
    m_modified = true;
    NotifyPropertyChanged(kOnOffNames[which]);
}

// The argument is not used: the criteria are written as active on each call, and only
// ClearCriteria switches them off.
bool WReplaceOutlineDS::ApplyCriteria(bool) {
    // The mark is read and reset together, so a second command without a change in between returns
    // false and the dialog keeps its engine page.
    const bool modified = m_modified;
    m_modified = false;
    CFindInfo& search = *CFindInfo::GetFindInstance(1);
    CFindInfo& replace = *CFindInfo::GetReplaceInstance();
    auto& find = search.outlineProperties.values;
    auto& put = replace.outlineProperties.values;
    find.widthCheck = m_switches[FindWidth], find.overprintCheck = m_switches[FindOverprint];
    find.scaleCheck = m_switches[FindScale];
    put.widthCheck = m_switches[ReplaceWidth], put.overprintCheck = m_switches[ReplaceOverprint];
    put.scaleCheck = m_switches[ReplaceScale];
    search.outlineProperties.outline.width = TruncatedWidth(m_findWidth);
    replace.outlineProperties.outline.width = TruncatedWidth(m_replaceWidth);
    find.scaleChoice = ChoiceOf(m_onOffItems[FindScaleItem]);
    find.overprintChoice = ChoiceOf(m_onOffItems[FindOverprintItem]);
    // Without a unit item the record keeps the unit it had, instead of getting the 0 that UnitOf
    // returns for an empty item.
    if (m_findUnit) find.widthUnit = static_cast<std::uint32_t>(UnitOf(m_findUnit));
    put.scaleChoice = ChoiceOf(m_onOffItems[ReplaceScaleItem]);
    put.overprintChoice = ChoiceOf(m_onOffItems[ReplaceOverprintItem]);
    if (m_replaceUnit) put.widthUnit = static_cast<std::uint32_t>(UnitOf(m_replaceUnit));
    // This entry switches the outline properties on in each record; the checks written above then
    // decide which of them count. ClearCriteria sets it back to 0.
    search.outlineKinds.kinds[OutlineKinds::PropertiesEnabled] = 2;
    replace.outlineKinds.kinds[OutlineKinds::PropertiesEnabled] = 2;
    // The page offers no choice of comparison, so equality is set on each run in case the record
    // holds another one.
    find.widthComparison = OutlineProperties::Equal;
    return modified;
}

void WReplaceOutlineDS::ClearCriteria() {
    for (CFindInfo* record : {CFindInfo::GetFindInstance(1), CFindInfo::GetReplaceInstance()}) {
        auto& values = record->outlineProperties.values;
        // Only the checks and the enabling entry are reset. Widths, units and choices stay in the
        // records, and m_switches is untouched, so the next ApplyCriteria puts the same checks
        // back.
        values.widthCheck = values.overprintCheck = values.scaleCheck = 0;
        record->outlineKinds.kinds[OutlineKinds::PropertiesEnabled] = 0;
    }
}

bool WReplaceOutlineDS::IsFindSpecified() {
    // Only the switches count; a width or an on/off item chosen without its switch does not make
    // the search specified.
    return m_switches[FindWidth] || m_switches[FindScale] || m_switches[FindOverprint];
}

bool WReplaceOutlineDS::IsReplaceSpecified() {
    // A replacement also needs something to find. ReplaceWidth alone gives false, while FindWidth
    // with ReplaceScale gives true, as the property replaced need not be the one searched for.
    return IsFindSpecified() && (m_switches[ReplaceWidth] || m_switches[ReplaceScale] || m_switches[ReplaceOverprint]);
}
