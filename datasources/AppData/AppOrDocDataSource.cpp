/*
 * Serves the units choice and the nudge and duplicate offsets as bound properties of one document.
 * Each get and put looks that document up afresh, so the class holds no document pointer. The unit
 * items are built once, on first need, and the current item is a copy of the entry whose guid
 * equals the document's unit. Offset puts share one path that clamps, rounds, compares and writes,
 * and they notify the bindings only when the stored value changed. Application events bring the
 * bindings up to date when the view, the document or the unit changes.
 */
#include "datasources/AppData/AppOrDocDataSource.h"

#include <algorithm>
#include <cmath>

#include "AppFrameWork/NewDocument/NewDocumentSource.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Rulers/UpdateRulersOnNotify.h"
#include "CommonUtil/Units.h"
#include "DocEngine/NudgeSettings.h"
#include "Math/Rounding.h"
#include "datasources/AppData/OffsetLimits.h"
#include "datasources/MemberProperties.h"
#include "datasources/ServedDocument.h"

namespace {

constexpr int kPageUnits = 64;

QvoString UnitGuid(int unit) { return QvoString::Format(L"%d", unit); }

}  // namespace

AppOrDocDataSource::AppOrDocDataSource()
    : AppEventListener(true), m_items(WXmlDoc::FromText(L"<AppOrDocDataSource/>")) {
    AddPostConstructCallback([this] {
        using Self = AppOrDocDataSource;
        auto& table = Table();
        // Registered with a getter only, so the bindings can read the list of units but not
        // replace it.
        AddMemberProperty(table, this, L"UnitsComboBoxItems", &Self::GetUnitsComboBoxItems);
        AddMemberProperty(table, this, L"UnitsComboCurrentItem", &Self::GetUnitsComboCurrentItem,
                          &Self::SetUnitsComboCurrentItem);
        AddMemberProperty(table, this, L"NudgeOffset", &Self::GetNudgeOffset, &Self::SetNudgeOffset);
        AddMemberProperty(table, this, L"DuplicateOffsetX", &Self::GetDuplicateOffsetX, &Self::SetDuplicateOffsetX);
        AddMemberProperty(table, this, L"DuplicateOffsetY", &Self::GetDuplicateOffsetY, &Self::SetDuplicateOffsetY);
    });
}

void AppOrDocDataSource::InitEventMap() {
    using Self = AppOrDocDataSource;
    EventRegister0<Self>::Create(*this, L"SelectionChange", this, &Self::OnSelectionChange);
    EventRegister0<Self>::Create(*this, L"ActiveViewChange", this, &Self::OnViewOrUnitsChanged);
    EventRegister3<Self, unsigned, unsigned, double>::Create(*this, L"DocUnitChange", this, &Self::OnUnitsChanged);
    EventRegister0<Self>::Create(*this, L"NewDocument", this, &Self::OnDocumentOpenedOrClosed);
    EventRegister0<Self>::Create(*this, L"CloseDocument", this, &Self::OnDocumentOpenedOrClosed);
}

// The four names go out in one comma-separated text. The offsets are included because another view
// may belong to another document, with settings of its own.
void AppOrDocDataSource::OnViewOrUnitsChanged() {
    NotifyPropertyChanged(L"UnitsComboCurrentItem,NudgeOffset,DuplicateOffsetX,DuplicateOffsetY");
}

void AppOrDocDataSource::OnDocumentOpenedOrClosed() { NotifyPropertyChanged(L"NudgeOffset,DuplicateOffsetX,DuplicateOffsetY"); }

WQZDoc* AppOrDocDataSource::Document() const { return ServedDocument(*this); }

// The first call fills the list and later calls return at once, because m_units is then set. The
// getters may therefore call it freely, and the items keep their order.
void AppOrDocDataSource::BuildUnitsList() {
    if (m_units) return;
    m_units = m_items.GetRootElement().AppendChild(L"container");
    for (int unit : UNITGetUnitArray(kPageUnits)) {
        // A negative entry ends the array: 3, 5, -1, 7 would give items for 3 and 5 only.
        if (unit < 0) break;
        WXmlNode item = m_units.AppendChild(L"itemData");
        item.SetAttribute(L"guid", UnitGuid(unit));
        item.SetAttribute(L"text", UNITGetUnitAsString(unit, 1));
    }
}

WXmlNode AppOrDocDataSource::GetUnitsComboBoxItems() {
    BuildUnitsList();
    // The caller gets a copy, so nothing it does to the node reaches the list that the current
    // item is looked up in.
    return m_units.Clone();
}

WXmlNode AppOrDocDataSource::GetUnitsComboCurrentItem() {
    WQZDoc* document = Document();
    if (!document) return {};
    BuildUnitsList();
    const QvoString guid = UnitGuid(document->GetDocPrefs().GetUnit());
    // Cleared before the search, so a unit that is not in the list gives an empty node instead of
    // the item found last time.
    m_current = {};
    for (const WXmlNode& item : m_units.GetChildren())
        if (item.GetAttribute(L"guid") == guid) m_current = item.Clone();
    return m_current ? m_current.Clone() : WXmlNode();
}

void AppOrDocDataSource::SetUnitsComboCurrentItem(const WXmlNode& item) {
    WQZDoc* document = Document();
    if (!document || !item) return;
    const QvoString guid = item.GetAttribute(L"guid");
    // A put of the item already current ends here, without touching the rulers or notifying the
    // bindings again.
    if (m_current && guid == m_current.GetAttribute(L"guid")) return;
    // Only a unit of the list reaches the rulers.
    const int unit = std::wcstol(guid.c_str(), nullptr, 10);
    const std::vector<int> offered = UNITGetUnitArray(kPageUnits);
    // The sign is tested as well as the membership, since a negative end mark in the array would
    // otherwise be found as if it were a unit.
    if (std::find(offered.begin(), offered.end(), unit) == offered.end() || unit < 0) return;
    m_current = item.Clone();
    RulerSettingsRecord record;
    record.flags = kRulerHorizontalUnit | kRulerVerticalUnit;
    record.horizontalUnit = record.verticalUnit = unit;
    CDocPrefs& prefs = document->GetDocPrefs();
    // An unscaled drawing counts its world in the rulers' unit.
    if (prefs.GetDrawingScale() == 1.0) prefs.SetDrawingUnit(unit);
    UpdateRulersOnNotify::ApplyRulerSettings(document, record);
    NotifyPropertyChanged(L"UnitsComboCurrentItem");
}

double AppOrDocDataSource::GetNudgeOffset() {
    WQZDoc* document = Document();
    return document ? double(document->GetNudgeOffset()) : 0.0;
}

// The member pointer picks the field, so the three offset setters share these checks. The
// document's current settings are copied, one field is changed and the whole record is written
// back, which leaves the other fields as they were.
bool AppOrDocDataSource::ChangeSetting(int NudgeSettings::*field, double value, double low, double high) {
    WQZDoc* document = Document();
    if (!document || std::isnan(value)) return false;
    NudgeSettings settings = GetCurrentNudgeSettings(*document);
    // Clamping comes first, so the rounded value fits an int: 200000000 becomes 152400000, and
    // -12.5 as a duplicate offset becomes -13. Not a number was refused above because a clamp
    // would let it through.
    const int rounded = Math::RoundHalfAway(std::clamp(value, low, high));
    if (settings.*field == rounded) return false;
    settings.*field = rounded;
    SetDocumentNudgeSettings(document, settings);
    return true;
}

void AppOrDocDataSource::SetNudgeOffset(const double& value) {
    // The lower bound is positive here, so a put of 0 or -5 stores 10, whereas the duplicate
    // offsets may be zero or negative.
    if (ChangeSetting(&NudgeSettings::nudge, value, OffsetLimits::kSmallestNudge, OffsetLimits::kOffsetLimit))
        NotifyPropertyChanged(L"NudgeOffset");
}

double AppOrDocDataSource::GetDuplicateOffsetX() {
    WQZDoc* document = Document();
    const CDocPrefs& prefs = document ? document->GetDocPrefs() : NewDocumentPrefs::GetDefaultDocPrefs();
    return prefs.GetDuplicateOffsetX();
}

double AppOrDocDataSource::GetDuplicateOffsetY() {
    WQZDoc* document = Document();
    const CDocPrefs& prefs = document ? document->GetDocPrefs() : NewDocumentPrefs::GetDefaultDocPrefs();
    return prefs.GetDuplicateOffsetY();
}

void AppOrDocDataSource::SetDuplicateOffsetX(const double& value) {
    if (!ChangeSetting(&NudgeSettings::duplicateOffsetX, value, -OffsetLimits::kOffsetLimit, OffsetLimits::kOffsetLimit))
        return;
    NotifyPropertyChanged(L"DuplicateOffsetX");
}

// The served document's, as for the offset across.
void AppOrDocDataSource::SetDuplicateOffsetY(const double& value) {
    if (!ChangeSetting(&NudgeSettings::duplicateOffsetY, value, -OffsetLimits::kOffsetLimit, OffsetLimits::kOffsetLimit))
        return;
    NotifyPropertyChanged(L"DuplicateOffsetY");
}
