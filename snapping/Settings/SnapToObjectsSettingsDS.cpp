/*
 * Supplies the properties and commands of the settings page and turns them into keyed reads and
 * writes. The constructor prepares two XML containers and leaves the property table to a callback
 * after construction. Setters store the value first and then announce the change, so that a reader
 * answering the notice finds the new value. Switches pass through the binding as 0 or 1 but are
 * stored as bool. Only the mode list is cached: the first need fills both containers, and a change
 * of the checked modes replaces one of them and writes the whole list back.
 */
#include "snapping/Settings/SnapToObjectsSettingsDS.h"

#include <algorithm>
#include <cmath>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "Binding/DataSourceFactory.h"
#include "ResourceLib/Resources.h"
#include "datasources/DataSourcePropertyTable.h"
#include "snapping/SnapConstants.h"

namespace {

DataSourceFactory<SnapToObjectsSettingsDS> s_factory(QvoString(L"Settings,SettingsFrontEnd"));

using Strings = std::vector<QvoString>;
namespace Keys = SnapConstants;

// Captions; the alternative wordings stay unused in this deployment.
constexpr const wchar_t* kGravityOnFormat = L"b672530a-fa2b-769d-479c-c69e26e4a8b1";
constexpr const wchar_t* kShortcutFormat = L"e3a7bde0-87d1-4c79-babc-b943d78b4ba1";
constexpr const wchar_t* kMarkLocationCaption = L"1c00ed72-a021-a3af-4338-c4accef99ac9";
constexpr const wchar_t* kRadiusCaption = L"1253581b-e866-0ba6-4cf6-26f7c8ee3ac1";
constexpr const wchar_t* kRadiusCaptionSnapToObjects = L"91fde15d-4f68-d88e-4c83-14dfae17d940";

constexpr const wchar_t* kItem = L"itemData";
constexpr const wchar_t* kText = L"text";
constexpr const wchar_t* kIcon = L"icon";

// Replaces the first "%s" only and treats the rest as plain text, so other percent signs do no
// harm. With "Snap%s" and " (F8)" the mark is at 4, and Left(4), the part and Mid(6) join to "Snap
// (F8)". Without the mark the part is dropped.
QvoString FormatOne(const QvoString& format, const QvoString& part) {
    QvoString text = format;
    const size_t at = text.Find(L"%s");
    if (at == QvoString::npos) return text;
    return text.Left(at) + part.view() + text.Mid(at + 2).view();
}

}  // namespace

SnapToObjectsSettingsDS::SnapToObjectsSettingsDS() {
    m_doc.LoadFromText(L"<SnapToObjectsSettingsDS/>");
    m_allModes = m_doc.GetRootElement().AppendChild(L"container");
    m_checkedModes = m_doc.GetRootElement().AppendChild(L"container");
    // The callback captures this object and runs the registration once construction is over.
    AddPostConstructCallback([this] { BuildTable(); });
}

void SnapToObjectsSettingsDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using Self = SnapToObjectsSettingsDS;
    auto& table = Table();
    auto stringProperty = [&](const wchar_t* name, QvoString (Self::*get)()) {
        RegisterStringAccessors(table, name, Binding::Getter<QvoString>::FromMember(this, get));
        AnnounceProperty(name);
    };
    auto intProperty = [&](const wchar_t* name, int (Self::*get)(), void (Self::*set)(const int&)) {
        Binding::Setter<int> setter;
        // A null set leaves the setter empty, which registers the property without a way to write
        // it, as for EnableShowScreenTip.
        if (set) setter = Binding::Setter<int>::FromMember(this, set);
        RegisterIntAccessors(table, name, Binding::Getter<int>::FromMember(this, get), setter);
        AnnounceProperty(name);
    };
    auto doubleProperty = [&](const wchar_t* name, double (Self::*get)(), void (Self::*set)(const double&)) {
        Binding::Setter<double> setter;
        if (set) setter = Binding::Setter<double>::FromMember(this, set);
        RegisterDoubleAccessors(table, name, Binding::Getter<double>::FromMember(this, get), setter);
        AnnounceProperty(name);
    };
    auto command = [&](const wchar_t* name, void (Self::*run)()) {
        Binding::AddCommand(table, name, Binding::Command::FromMember(this, run));
        AnnounceProperty(name);
    };
    stringProperty(L"GravityOnCaption", &Self::GetGravityOnCaption);
    intProperty(L"GravityOn", &Self::GetGravityOn, &Self::SetGravityOn);
    stringProperty(L"GravityMarkLocationCaption", &Self::GetGravityMarkLocationCaption);
    intProperty(L"HighlightSnapNodes", &Self::GetHighlightSnapNodes, &Self::SetHighlightSnapNodes);
    intProperty(L"EnableShowScreenTip", &Self::GetEnableShowScreenTip, nullptr);
    intProperty(L"ShowSnapScreenTip", &Self::GetShowSnapScreenTip, &Self::SetShowSnapScreenTip);
    intProperty(L"SnapToPage", &Self::GetSnapToPage, &Self::SetSnapToPage);
    doubleProperty(L"MinGravityRadius", &Self::GetMinGravityRadius, nullptr);
    doubleProperty(L"MaxGravityRadius", &Self::GetMaxGravityRadius, nullptr);
    doubleProperty(L"GravityRadius", &Self::GetGravityRadius, &Self::SetGravityRadius);
    Binding::AddProperty<WUnitValuePair>(table, L"GravityRadiusIncrement",
                                         Binding::Getter<WUnitValuePair>::FromMember(this, &Self::GetGravityRadiusIncrement), {});
    AnnounceProperty(L"GravityRadiusIncrement");
    command(L"OnSelectAll", &Self::OnSelectAll);
    command(L"OnDeselectAll", &Self::OnDeselectAll);
    RegisterXmlNodeAccessors(table, L"SnapItems", Binding::Getter<WXmlNode>::FromMember(this, &Self::GetSnapItems));
    AnnounceProperty(L"SnapItems");
    RegisterXmlNodeAccessors(table, L"CheckedSnapItems",
                             Binding::Getter<WXmlNode>::FromMember(this, &Self::GetCheckedSnapItems),
                             Binding::Setter<WXmlNode>::FromMember(this, &Self::SetCheckedSnapItems));
    AnnounceProperty(L"CheckedSnapItems");
    stringProperty(L"SnappingRadiusCaption", &Self::GetSnappingRadiusCaption);
}

template <typename T>
T SnapToObjectsSettingsDS::Read(const Settings::SettingKey& key, T fallback) {
    Settings::ISettingsService* service = GetSettingsService();
    if (!service) return fallback;
    const QvoUtils::Any value = service->Get(key, this);
    // The pointer form of the cast answers null on a mismatch instead of throwing. The match is
    // exact: T must be the very type stored, and an empty value counts as a mismatch too.
    if (const T* typed = QvoUtils::any_cast<T>(&value)) return *typed;
    service->Reset(key);  // of the wrong type
    return fallback;
}

void SnapToObjectsSettingsDS::Write(const Settings::SettingKey& key, QvoUtils::Any value) {
    // Without a service the write is dropped, while the setters still send their notice.
    if (Settings::ISettingsService* service = GetSettingsService()) service->Set(key, value, GetDataContext());
}

QvoString SnapToObjectsSettingsDS::GetGravityOnCaption() {
    if (!WQZApp::Instance()) return {};
    // The framework binds no keyboard shortcut to the snapping switch, so
    // the caption goes without its shortcut part.
    const QvoString shortcut;
    // Two substitutions are nested: the shortcut goes into its own pattern and the result into the
    // caption. The empty part must still be passed on, because that is what removes the "%s" from
    // the caption.
    const QvoString part = shortcut.empty() ? QvoString() : FormatOne(Framework::Resources::GetString(kShortcutFormat), shortcut);
    return FormatOne(Framework::Resources::GetString(kGravityOnFormat), part);
}

int SnapToObjectsSettingsDS::GetGravityOn() { return Read<bool>(Keys::GravityOn, false) ? 1 : 0; }
void SnapToObjectsSettingsDS::SetGravityOn(const int& on) {
    // The comparison makes the stored value a bool, which Read<bool> and the back end's cast
    // require; a plain int would match neither. Any non-zero number counts as on.
    Write(Keys::GravityOn, on != 0);
    NotifyPropertyChanged(L"GravityOn");
}

QvoString SnapToObjectsSettingsDS::GetGravityMarkLocationCaption() {
    return Framework::Resources::GetString(kMarkLocationCaption);
}

// The fallback is on here and for the screen tip, but off for snapping itself and for the page.
int SnapToObjectsSettingsDS::GetHighlightSnapNodes() { return Read<bool>(Keys::HighlightSnapNodes, true) ? 1 : 0; }
void SnapToObjectsSettingsDS::SetHighlightSnapNodes(const int& on) {
    Write(Keys::HighlightSnapNodes, on != 0);
    // Both names are announced because EnableShowScreenTip answers the highlighting value and
    // changes with it.
    NotifyPropertyChanged(L"HighlightSnapNodes,EnableShowScreenTip");
}

int SnapToObjectsSettingsDS::GetShowSnapScreenTip() { return Read<bool>(Keys::ShowSnapScreenTip, true) ? 1 : 0; }
void SnapToObjectsSettingsDS::SetShowSnapScreenTip(const int& on) {
    Write(Keys::ShowSnapScreenTip, on != 0);
    NotifyPropertyChanged(L"ShowSnapScreenTip");
}

int SnapToObjectsSettingsDS::GetSnapToPage() { return Read<bool>(Keys::SnapToPage, false) ? 1 : 0; }
void SnapToObjectsSettingsDS::SetSnapToPage(const int& on) {
    Write(Keys::SnapToPage, on != 0);
    NotifyPropertyChanged(L"SnapToPage");
}

// The property is a double but the setting is an int. Reading it as double would fail the type
// match and reset the stored radius.
double SnapToObjectsSettingsDS::GetGravityRadius() { return Read<int>(Keys::GravityRadius, 10); }

void SnapToObjectsSettingsDS::SetGravityRadius(const double& pixels) {
    // A radius below the range would make the pick rectangle empty or
    // inverted; the spinner keeps to the range, scripts are held to it here.
    const double kept = std::isnan(pixels) ? kMinGravityRadius : std::clamp(pixels, kMinGravityRadius, kMaxGravityRadius);
    // 12.5 is stored as 13, 50 as 35 and 1 as 3. Not-a-number is caught beforehand, since clamp
    // would let it through and rounding it gives no defined integer. The cast matters too: lround
    // returns long, which the back end's cast to int would refuse.
    Write(Keys::GravityRadius, static_cast<int>(std::lround(kept)));
    NotifyPropertyChanged(L"GravityRadius");
}

WUnitValuePair SnapToObjectsSettingsDS::GetGravityRadiusIncrement() { return WUnitValuePair::FromText(L"1.0 px"); }

void SnapToObjectsSettingsDS::BuildModeList() {
    // A first child marks the list as built, so later calls keep the items as first read. An empty
    // list leaves no child and is therefore read again next time.
    if (m_allModes.GetFirstChild()) return;
    const Strings list = Read<Strings>(Keys::SnapPrefsInfoList, {});
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
        WXmlNode item = m_allModes.AppendChild(kItem);
        item.SetAttribute(kText, list[i]);
        item.SetAttribute(kIcon, list[i + 1]);
        // A copy is added, so the item itself stays among all modes. A list of A with "1" and B
        // with "0" gives two items there and only A among the checked ones.
        if (list[i + 2] == L"1") m_checkedModes.AppendCopy(item);
    }
}

WXmlNode SnapToObjectsSettingsDS::GetSnapItems() {
    BuildModeList();
    // Changes made to the clone do not reach the cached list; checked states come back through
    // SetCheckedSnapItems.
    return m_allModes.Clone();
}

WXmlNode SnapToObjectsSettingsDS::GetCheckedSnapItems() {
    BuildModeList();
    return m_checkedModes.Clone();
}

void SnapToObjectsSettingsDS::SetCheckedSnapItems(const WXmlNode& checked) {
    if (!checked.IsValid() || checked == m_checkedModes) return;
    // The list is read afresh and only each third string is changed, so texts and icons go back as
    // they were stored.
    Strings list = Read<Strings>(Keys::SnapPrefsInfoList, {});
    m_checkedModes = checked.Clone();
    // The text is bound as a variable: an apostrophe in it stays text.
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
        // Only direct children of the container are searched. If the node holds just B, the list A
        // "1", B "0" becomes A "0", B "1".
        const bool found = m_checkedModes.SelectSingleNode(L"itemData[@text=$text]", {{L"text", list[i]}}).IsValid();
        list[i + 2] = found ? L"1" : L"0";
    }
    Write(Keys::SnapPrefsInfoList, list);
    NotifyPropertyChanged(L"CheckedSnapItems");
}

void SnapToObjectsSettingsDS::OnSelectAll() {
    // The list must be built first: an empty container would uncheck every mode instead of
    // checking it.
    BuildModeList();
    SetCheckedSnapItems(m_allModes);
}

void SnapToObjectsSettingsDS::OnDeselectAll() {
    WXmlDoc none;
    none.LoadFromText(L"<container/>");
    // An empty container matches no text, so each mode gets "0". The setter keeps a clone, not
    // this local document's node.
    SetCheckedSnapItems(none.GetRootElement());
}

QvoString SnapToObjectsSettingsDS::GetSnappingRadiusCaption() {
    return Framework::Resources::GetString(Read<bool>(Keys::SnapToObjectSnappingFeature, false) ? kRadiusCaptionSnapToObjects
                                                                                                : kRadiusCaption);
}
