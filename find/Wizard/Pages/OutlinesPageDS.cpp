/*
 * Edits the outline criteria of the search record in place: six checks, the choices and values
 * they compare, and the page's state word. The constructor builds the item lists first, because
 * BuildTable captures them in the accessors it registers. Changing a check also runs SetEnabled,
 * which works out the state word from all six checks, while changing a choice, width or colour
 * leaves that word alone. Picker and bound colour both pass through SetColorSpec, and OnReset
 * restores the copy of the criteria taken at construction.
 */
#include "find/Wizard/Pages/OutlinesPageDS.h"

#include <algorithm>
#include <span>
#include <string>

#include "CommonUtil/Units.h"
#include "Framework/XmlContainer.h"
#include "ResourceLib/Resources.h"
#include "Win32/Gdi.h"
#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"
#include "find/Replace/WidthUnitItems.h"
#include "snapping/SwatchItems.h"

using FindCriteria::OutlineProperties;

namespace {

// Each key serves as caption resource id, icon attribute and image key. Its position is the stored
// caps choice and also the cap number given to CapIcon, so the order must not change.
constexpr const wchar_t* kCapKeys[] = {L"195ea103-5fec-178b-4db4-52a366ca3f2e", L"14721571-8f57-1e85-4968-641346213f7a",
                                       L"2e8fbe2e-df5d-0aae-4578-0715daea0d5c"};
constexpr const wchar_t* kWidthTypes[] = {L"02c0c9c1-7e8e-979f-4b24-06e0a06db557", L"934993c0-b0ed-bdb0-4838-601d01796b0e",
                                          L"13365cdc-54b1-0f9e-45a2-e5bdb9b183a6"};
constexpr const wchar_t* kOnOff[] = {L"a65ca6d5-71d9-ec84-4c3f-195b6b6c419d", L"ccce1e2c-277b-1198-4d04-9a921549e53b"};

OutlineProperties& Criteria() { return CriteriaPages::Record().outlineProperties; }
OutlineProperties::Values& Values() { return Criteria().values; }

QvoString Number(long long value) { return QvoString::FromUtf8(std::to_string(value)); }

// A line drawn to a guide: ending at it (butt), rounded over it, or
// running half its width beyond it (square).
class CapIcon : public Framework::IImage {
public:
    explicit CapIcon(int cap) : m_cap(cap) {}
    void Draw(HDC dc, const RECT& rect) override {
        if (!SanitizeDrawParams(dc, rect)) return;
        // Half the line's thickness is a quarter of the height, but at least 1 so that a tiny icon
        // still shows two edges. A rectangle from 0 to 16 gives mid 8 and half 4, so the edges lie
        // at 4 and 12.
        const int mid = (rect.top + rect.bottom) / 2, half = std::max<int>(1, (rect.bottom - rect.top) / 4);
        // The guide stands a third of the width in from the right, leaving room for caps that pass
        // it. With a width of 24 and half 4 it is at 16, and the square cap ends at 20.
        const int guide = rect.right - (rect.right - rect.left) / 3;
        const int end = m_cap == 2 ? guide + half : guide;
        HPEN pen = CreatePen(0, 1, 0);
        HGDIOBJ previous = SelectObject(dc, pen);
        // The points run along the top edge, round the end and back along the bottom. Polyline
        // does not close the figure, so the left side stays open.
        std::vector<POINT> outline{{rect.left, mid - half}, {end, mid - half}};
        // One extra point at mid height, beyond the guide, forms the tip of the rounded cap.
        if (m_cap == 1) outline.push_back({guide + half, mid});
        outline.push_back({end, mid + half});
        outline.push_back({rect.left, mid + half});
        Polyline(dc, outline.data(), static_cast<int>(outline.size()));
        const POINT mark[] = {{guide, rect.top}, {guide, rect.bottom - 1}};
        Polyline(dc, mark, 2);
        // The old pen goes back first, because GDI requires that an object not be deleted while
        // selected into a device context.
        SelectObject(dc, previous);
        DeleteObject(pen);
    }

private:
    int m_cap;
};

class CapIconList : public Framework::ImageListBase {
protected:
    // The key is the icon attribute that BuildLists puts on a cap item; any other key gives null.
    std::shared_ptr<Framework::IImage> CreateImage(const QvoString& key) override {
        for (int cap = 0; cap < 3; ++cap)
            if (key == kCapKeys[cap]) return std::make_shared<CapIcon>(cap);
        return nullptr;
    }
};

// An item-selection property over a field of the values, by "@id".
struct Selection {
    const wchar_t* name;
    // A pointer to member lets one pair of accessors serve every such field, applied to the
    // record's values at the time of the call.
    std::uint32_t OutlineProperties::Values::*field;
    int list;  // 0 caps, 1 yes or no, 2 width types
};

}  // namespace

OutlinesPageDS::OutlinesPageDS()
    : m_capIcons(std::make_shared<CapIconList>()),
      m_swatches(std::make_shared<SwatchImageList>([] { return Criteria().outline.color; })) {
    for (const wchar_t* key : kCapKeys) m_capIcons->GetImage(key);
    m_document.LoadFromText(L"<OutlinesPageDS/>");
    BuildLists();
    // Taken before the picker is connected, so no colour picked on this page can be part of what
    // OnReset restores.
    m_savedCriteria = Criteria();
    m_picker.ShowAndConnect(Criteria().outline.color,
                            [this](const CLR_COLORSPEC& colour) { SetColorSpec(QvoUtils::Any(colour)); });
    AddPostConstructCallback([this] { BuildTable(); });
}

void OutlinesPageDS::BuildLists() {
    WXmlNode root = m_document.GetRootElement();
    auto fill = [&](const wchar_t* name, std::span<const wchar_t* const> texts, bool icons) {
        WXmlNode container = root.AppendChild(name);
        Framework::XmlContainer list(container);
        for (size_t i = 0; i < texts.size(); ++i) {
            WXmlNode item = list.CreateItem(QvoString(), QvoString(), QvoString());
            // The id is the item's position from 0, and the selection setters store it in the
            // record. Reordering a list would therefore change what a stored choice means.
            item.SetAttribute(L"id", Number(static_cast<long long>(i)));
            if (icons) item.SetAttribute(L"icon", texts[i]);
            item.SetAttribute(L"text", Framework::Resources::GetString(texts[i]));
        }
        return container;
    };
    m_caps = fill(L"CapsContainer", kCapKeys, true);
    m_widthTypes = fill(L"WidthTypeContainer", kWidthTypes, false);
    m_units = root.AppendChild(L"UnitsContainer");
    Framework::XmlContainer units(m_units);
    for (int unit : UNITGetUnitArray(16)) {
        // A negative entry marks the end of the units.
        if (unit < 0) break;
        WXmlNode item = units.CreateItem(QvoString(), QvoString(), QvoString());
        // Units are identified by their own number, not by position, so their selection has
        // separate accessors instead of using the id-based ones.
        item.SetAttribute(L"unit", Number(unit));
        item.SetAttribute(L"text", UNITGetUnitAsString(unit, 1));
    }
    m_onOff = fill(L"OnOffContainer", kOnOff, false);
}

void OutlinesPageDS::BuildTable() {
    using CriteriaPages::RegisterFunctions;
    using namespace DataSourcePropertyTable;
    using Self = OutlinesPageDS;
    using V = OutlineProperties::Values;
    auto& table = Table();
    // Setting or clearing any check switches the page on.
    auto check = [&](const wchar_t* name, std::uint32_t V::*field) {
        // field and name are captured by value, as the accessors are called after this function
        // has returned.
        RegisterFunctions<int>(
            table, name, [field] { return static_cast<int>(Values().*field); },
            [this, field, name](const int& value) {
                Values().*field = static_cast<std::uint32_t>(value);
                // Must follow the write above, since SetEnabled reads the checks to choose the
                // state. Clearing the last check therefore leaves the page at Any, not Off.
                SetEnabled(true);
                NotifyPropertyChanged(name);
            });
    };
    // The order must match the numbering of Selection::list.
    const WXmlNode lists[] = {m_caps, m_onOff, m_widthTypes};
    auto selection = [&](const wchar_t* listName, const Selection& s) {
        const WXmlNode list = lists[s.list];
        if (listName) RegisterFunctions<WXmlNode>(table, listName, [list] { return list; });
        RegisterFunctions<WXmlNode>(
            table, s.name,
            [list, field = s.field] {
                const std::vector<WXmlNode> items = list.GetChildren(L"itemData");
                const std::uint32_t at = Values().*field;
                // A stored choice beyond the list, such as 5 among three width types, gives an
                // empty node instead of reading past the end.
                return at < items.size() ? items[at].Clone(true) : WXmlNode();
            },
            [this, field = s.field, name = s.name](const WXmlNode& node) {
                if (!node.IsValid()) return;
                // An item without an id counts as 0, the first choice. The state word is not
                // touched, because it depends on the checks alone.
                Values().*field = static_cast<std::uint32_t>(CriteriaPages::AttributeInt(node, L"id", 0));
                NotifyPropertyChanged(name);
            });
    };
    check(L"WidthCheck", &V::widthCheck);
    check(L"ColorCheck", &V::colorCheck);
    check(L"OverprintOutlineCheck", &V::overprintCheck);
    check(L"BehindFillCheck", &V::behindFillCheck);
    check(L"LineCapsCheck", &V::capsCheck);
    check(L"ScaleWithImageCheck", &V::scaleCheck);
    RegisterFunctions<WXmlNode>(table, L"LineCapsList", [this] { return m_caps; });
    RegisterImageListAccessors(table, L"LineCapsImageList",
                               Binding::Getter<Framework::ImageList>::FromMember(this, &Self::GetCapIcons));
    // No list name is passed, as LineCapsList has been registered above.
    selection(nullptr, {L"LineCapsItemSelection", &V::capsChoice, 0});
    selection(L"ScaleWithImageList", {L"ScaleWithImageItemSelection", &V::scaleChoice, 1});
    selection(L"BehindFillList", {L"BehindFillItemSelection", &V::behindFillChoice, 1});
    selection(L"OverprintOutlineList", {L"OverprintOutlineItemSelection", &V::overprintChoice, 1});
    selection(L"WidthTypeList", {L"WidthTypeItemSelection", &V::widthComparison, 2});
    RegisterFunctions<WXmlNode>(table, L"WidthUnitsList", [this] { return m_units; });
    RegisterFunctions<int>(table, L"ChecksEnabled", [this] { return IsEnabled() ? 1 : 0; });
    AddXmlNodePropertyAlt(table, this, L"WidthUnitsItemSelection", &Self::GetWidthUnitsItemSelection,
                          &Self::SetWidthUnitsItemSelection);
    RegisterFunctions<double>(table, L"MaxSpinnerValue", [] { return kMaxWidth; });
    RegisterFunctions<double>(table, L"MinSpinnerValue", [] { return 0.0; });
    RegisterDoubleAccessors(table, L"WidthSpinnerValue", Binding::Getter<double>::FromMember(this, &Self::GetWidthSpinnerValue),
                            Binding::Setter<double>::FromMember(this, &Self::SetWidthSpinnerValue));
    AddXmlNodePropertyAlt(table, this, L"ColorItem", &Self::GetColorItem);
    RegisterImageListAccessors(table, L"ColorImageList",
                               Binding::Getter<Framework::ImageList>::FromMember(this, &Self::GetSwatches));
    AddAnyProperty(table, this, L"ColorSpec", &Self::GetColorSpec, &Self::SetColorSpec);
    RegisterFunctions<int>(table, L"WidthUnits", [] { return static_cast<int>(Values().widthUnit); });
    RegisterFunctions<QvoUtils::Any>(table, L"ColorSelectionContextAsAny", [this] { return m_picker.GetDataContextAsAny(); });
    RegisterCommand(table, L"OnReset", this, &Self::OnReset);
}

std::uint32_t* OutlinesPageDS::State() {
    return &CriteriaPages::Record().outlineKinds.kinds[FindCriteria::OutlineKinds::PropertiesEnabled];
}

// Switching off leaves the checks as they are, so switching on again finds them. With only
// widthCheck set the page returns to Specific; with none set it becomes Any.
void OutlinesPageDS::SetEnabled(bool on) {
    const OutlineProperties::Values& v = Values();
    const bool any = v.widthCheck || v.colorCheck || v.capsCheck || v.scaleCheck || v.behindFillCheck || v.overprintCheck;
    *State() = !on ? PageState::Off : any ? PageState::Specific : PageState::Any;
    NotifyPropertyChanged(EnabledNotice());
}

double OutlinesPageDS::GetWidthSpinnerValue() { return Criteria().outline.width; }

void OutlinesPageDS::SetWidthSpinnerValue(const double& value) {
    // Half a unit is added away from zero before the fraction is cut, which rounds to the nearest
    // whole width: 10.6 becomes 11.1 and is stored as 11.
    Criteria().outline.width = static_cast<double>(TruncatedWidth(value < 0 ? value - 0.5 : value + 0.5));
    NotifyPropertyChanged(L"WidthSpinnerValue");
}

QvoUtils::Any OutlinesPageDS::GetColorSpec() { return QvoUtils::Any(Criteria().outline.color); }

// The record is written first, because both the picker and the swatch from GetColorItem take the
// colour from there.
void OutlinesPageDS::SetColorSpec(const QvoUtils::Any& value) {
    Criteria().outline.color = QvoUtils::any_cast<CLR_COLORSPEC>(value);
    m_picker.Show(Criteria().outline.color);
    NotifyPropertyChanged(L"ColorSpec,ColorItem");
}

WXmlNode OutlinesPageDS::GetColorItem() { return NewSwatchItem(Criteria().outline.color); }

WXmlNode OutlinesPageDS::GetWidthUnitsItemSelection() { return CriteriaPages::ItemWith(m_units, L"unit", Values().widthUnit); }

void OutlinesPageDS::SetWidthUnitsItemSelection(const WXmlNode& node) {
    if (!node.IsValid()) return;
    Values().widthUnit = static_cast<std::uint32_t>(CriteriaPages::AttributeInt(node, L"unit", 0));
    // WidthUnits exposes the same field as a plain number, so it changes with the selection.
    NotifyPropertyChanged(L"WidthUnitsItemSelection,WidthUnits");
}

void OutlinesPageDS::OnReset() {
    // Restores the values and the outline's width and colour along with the checks, not just the
    // checks.
    Criteria() = m_savedCriteria;
    NotifyPropertyChanged(L"*");
    // Comes after the restore so that the state follows the restored checks. A reset leaves the
    // page switched on, even if it was off before.
    SetEnabled(true);
}
