/*
 * Holds the step-and-repeat settings as plain members between the bound controls and the engine.
 * The constructor loads them from the preferences, the setters change the members only, and Apply
 * writes them back and logs the transaction on the active document. Enabled states are computed at
 * each read, so whatever alters their inputs has to announce them by property name. Two
 * application events feed in from outside: a selection change re-announces the state of Apply, and
 * a change of document unit may replace default distances.
 */
#include "datasources/StepRepeat/StepRepeatSource.h"

#include <array>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cwctype>

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "AppFunctionalCore/SelectionInfo/WSelectionInfo.h"
#include "Binding/DataSourceFactory.h"
#include "CommonUtil/MeasurementSystem.h"
#include "CommonUtil/Units.h"
#include "DocEngine/Containers.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TypedLoggers.h"
#include "Math/Rounding.h"
#include "ResourceLib/Resources.h"
#include "datasources/MemberProperties.h"
#include "datasources/Preferences/StepRepeatPreferences.h"

namespace {

DataSourceFactory<WStepRepeatDataSource> s_wStepRepeatDataSourceFactory(DataContextNames::Frame);

using namespace TransactionStepRepeat;
namespace Prefs = QZPrefs::StepRepeat;

// Marks a preference that was never written. It has to be tested before any clamping, which would
// turn it into an ordinary distance of kMaxDistance.
constexpr long kDistanceNotSet = 2147483647;

// The distance a first run proposes in each unit.
struct DefaultDistanceRow {
    int unit;
    double value;
};
// Values are in the row's own unit and become internal units only in DefaultIn, with the scale of
// the document.
constexpr std::array<DefaultDistanceRow, 4> kDefaultDistances{
    {{UNIT_INCHES, 0.25}, {UNIT_MILLIMETERS, 5.0}, {UNIT_POINTS, 5.0}, {UNIT_PIXELS, 10.0}}};

// Null for a unit without a row, which OnDocUnitChange takes as a reason to leave both distances
// alone.
const DefaultDistanceRow* DefaultRowOf(unsigned unit) {
    for (const DefaultDistanceRow& row : kDefaultDistances)
        if (unsigned(row.unit) == unit) return &row;
    return nullptr;
}

int DefaultIn(const DefaultDistanceRow& row, double scale) {
    return Math::RoundHalfAway(UNITConvertUnitToBase(row.unit, scale, row.value));
}

// The range is symmetric because a distance may be negative.
int ClampDistance(int distance) { return std::clamp(distance, -kMaxDistance, kMaxDistance); }

// A distance of the preferences: the default when never set.
int StoredDistance(long stored) {
    // The inner clamp comes before the cast because a long can be wider than an int, and narrowing
    // first could change the value or its sign.
    return stored == kDistanceNotSet ? WStepRepeatDataSource::DefaultDistance() : ClampDistance(int(std::clamp<long>(stored, INT_MIN, INT_MAX)));
}

// Rows are written data first, then string key, while a list item holds its text first and its
// data second.
WCmnUI_List MakeList(std::initializer_list<std::pair<int, const wchar_t*>> rows) {
    WCmnUI_List list;
    for (const auto& [data, key] : rows) list.items.push_back({Framework::Resources::GetString(key), data});
    return list;
}

}  // namespace

WStepRepeatDataSource::WStepRepeatDataSource()
    : AppEventListener(true),
      m_copies(std::clamp(Prefs::NumCopies.GetValue(), kMinCopies, kMaxCopies)),
      m_modeX(Prefs::ModeX.GetValue()),
      m_distanceX(StoredDistance(Prefs::DistanceX.GetValue())),
      m_directionX(Prefs::DirectionX.GetValue()),
      m_modeY(Prefs::ModeY.GetValue()),
      m_distanceY(StoredDistance(Prefs::DistanceY.GetValue())),
      m_directionY(Prefs::DirectionY.GetValue()) {
    m_modeItems = MakeList({{kNoOffset, L"f40861cf-44cf-444f-8f87-617157751e1a"},
                            {kOffset, L"beed28e2-c47d-40c3-a1f9-2751d44e0cfd"},
                            {kSpacing, L"16971cdd-17bc-4e4e-ba0c-bb89ce1c124e"}});
    m_directionXItems = MakeList({{kLeft, L"161ceb8a-bc75-4840-b741-4c2b690b6f9a"},
                                  {kRight, L"b39a2119-a821-41a3-8f75-45e671da9fb1"}});
    m_directionYItems = MakeList({{kBelow, L"41c672f5-d23d-45d2-b460-f0e5ee860129"},
                                  {kAbove, L"74b507af-66e4-475d-a7e9-cdca10e7db00"}});
    // The table binds pointers to this object's members, so building it is left to a callback that
    // follows construction.
    AddPostConstructCallback([this] { BuildTable(); });
}

int WStepRepeatDataSource::DefaultDistance() {
    // The result is in internal units, as m_distanceX and m_distanceY are, so it can be stored
    // without conversion.
    return Math::RoundHalfAway(IsRunningMetricSystem() ? 5 * kInternalUnitsPerMillimetre : kInternalUnitsPerInch / 4);
}

void WStepRepeatDataSource::BuildTable() {
    using Self = WStepRepeatDataSource;
    auto& table = Table();
    // The property names are repeated as strings in the NotifyPropertyChanged calls, so renaming
    // one here means changing it there too.
    AddMemberProperty(table, this, L"NumCopies", &Self::GetNumCopies, &Self::SetNumCopies);
    AddMemberProperty(table, this, L"ModeX", &Self::GetModeX, &Self::SetModeX);
    AddMemberProperty(table, this, L"DistanceX", &Self::GetDistanceX, &Self::SetDistanceX);
    AddMemberProperty(table, this, L"DirectionX", &Self::GetDirectionX, &Self::SetDirectionX);
    AddMemberProperty(table, this, L"ModeY", &Self::GetModeY, &Self::SetModeY);
    AddMemberProperty(table, this, L"DistanceY", &Self::GetDistanceY, &Self::SetDistanceY);
    AddMemberProperty(table, this, L"DirectionY", &Self::GetDirectionY, &Self::SetDirectionY);
    // From here on no setter is passed: these values are derived or fixed and the controls only
    // read them.
    AddMemberProperty(table, this, L"ModeItems", &Self::GetModeItems);
    AddMemberProperty(table, this, L"DirectionXItems", &Self::GetDirectionXItems);
    AddMemberProperty(table, this, L"DirectionYItems", &Self::GetDirectionYItems);
    AddMemberProperty(table, this, L"ApplyEnabled", &Self::GetApplyEnabled);
    AddMemberProperty(table, this, L"DistanceXEnabled", &Self::GetDistanceXEnabled);
    AddMemberProperty(table, this, L"DistanceYEnabled", &Self::GetDistanceYEnabled);
    AddMemberProperty(table, this, L"DirectionXEnabled", &Self::GetDirectionXEnabled);
    AddMemberProperty(table, this, L"DirectionYEnabled", &Self::GetDirectionYEnabled);
    AddMemberProperty(table, this, L"DistanceMin", &Self::GetDistanceMin);
    AddMemberProperty(table, this, L"DistanceMax", &Self::GetDistanceMax);
    AddMemberProperty(table, this, L"DistanceIncrement", &Self::GetDistanceIncrement);
    DataSourcePropertyTable::RegisterCommand(table, L"Apply", this, &Self::Apply);
}

void WStepRepeatDataSource::InitEventMap() {
    using Self = WStepRepeatDataSource;
    // The handler carries no new state; it makes the bound control read ApplyEnabled again, which
    // runs IsApplyEnabled on the new selection.
    EventRegister0<Self>::Create(*this, L"SelectionChange", this, &Self::NotifyApplyEnabled);
    EventRegister3<Self, unsigned, unsigned, double>::Create(*this, L"DocUnitChange", this, &Self::OnDocUnitChange);
}

void WStepRepeatDataSource::NotifyApplyEnabled() { NotifyPropertyChanged(L"ApplyEnabled"); }

// Counts and distances are clamped to what a step takes; a value that is
// not a number changes nothing.
void WStepRepeatDataSource::SetNumCopies(const double& value) {
    // NaN has to be stopped here, since it passes through std::clamp unchanged and its conversion
    // to int is undefined.
    if (std::isnan(value)) return;
    // The fraction is dropped, not rounded, so 3.9 copies become 3 if the bounds allow it.
    // Clamping is done in double so that a huge value is already in range when it is cast to int.
    m_copies = int(std::clamp(std::trunc(value), double(kMinCopies), double(kMaxCopies)));
}

void WStepRepeatDataSource::SetDistanceX(const double& value) {
    if (!std::isnan(value)) m_distanceX = ClampDistance(Math::RoundHalfAway(value));
}

void WStepRepeatDataSource::SetDistanceY(const double& value) {
    if (!std::isnan(value)) m_distanceY = ClampDistance(Math::RoundHalfAway(value));
}

// Only the items of the lists are taken.
void WStepRepeatDataSource::SetModeX(const WCmnUI_ListItem& item) {
    // An item is recognised by its data alone, so its text plays no part. Unknown data leaves the
    // mode as it was and announces nothing.
    if (!HasItemWithData(m_modeItems, item.data)) return;
    m_modeX = item.data;
    // Both states hang on the mode: the distance is enabled for any mode but kNoOffset, the
    // direction only for kSpacing. With kOffset, DistanceXEnabled reads 1 and DirectionXEnabled
    // reads 0.
    NotifyPropertyChanged(L"DirectionXEnabled,DistanceXEnabled");
}

void WStepRepeatDataSource::SetModeY(const WCmnUI_ListItem& item) {
    if (!HasItemWithData(m_modeItems, item.data)) return;
    m_modeY = item.data;
    NotifyPropertyChanged(L"DirectionYEnabled,DistanceYEnabled");
}

void WStepRepeatDataSource::SetDirectionX(const WCmnUI_ListItem& item) {
    if (HasItemWithData(m_directionXItems, item.data)) m_directionX = item.data;
}

void WStepRepeatDataSource::SetDirectionY(const WCmnUI_ListItem& item) {
    if (HasItemWithData(m_directionYItems, item.data)) m_directionY = item.data;
}

// The zero for an axis without offset is put in here and not in the member, so the distance
// survives a change of mode. With kNoOffset and a distance of 500 it sends 0, and going back to
// kOffset sends 500 again.
StepRepeatValues WStepRepeatDataSource::ValuesToSend() const {
    return {m_copies,
            m_modeX,
            m_modeX != kNoOffset ? m_distanceX : 0,
            m_directionX,
            m_modeY,
            m_modeY != kNoOffset ? m_distanceY : 0,
            m_directionY};
}

// Preferences receive the members as they are, including the distance of an axis set to kNoOffset,
// and are written even when there is no active document to change.
void WStepRepeatDataSource::Apply() {
    Prefs::NumCopies.SetValue(m_copies);
    Prefs::ModeX.SetValue(static_cast<EMode>(m_modeX));
    Prefs::DistanceX.SetValue(m_distanceX);
    Prefs::DirectionX.SetValue(static_cast<EDirectionX>(m_directionX));
    Prefs::ModeY.SetValue(static_cast<EMode>(m_modeY));
    Prefs::DistanceY.SetValue(m_distanceY);
    Prefs::DirectionY.SetValue(static_cast<EDirectionY>(m_directionY));
    if (WQZDoc* document = GetActiveDocument()) LogObjectStepRepeatTransaction(document, ValuesToSend());
}

bool WStepRepeatDataSource::IsApplyEnabled() const {
    WQZDoc* document = GetActiveDocument();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    WSelectionInfo* info = document ? document->GetSelectionInfo() : nullptr;
    // This test comes first because the lines below call into the model and info and take the
    // front of the selection, which needs at least one entry.
    if (!model || !info || document->GetViews().empty() || model->GetSelection().empty()) return false;
    if (info->IsSingleObjectInGroup()) return false;
    const WNodeHandle first = model->GetSelection().front();
    const WNodeHandle parent = model->GetParent(first);
    // An object inside a container is refused unless it is the container's own frame. Only the
    // first selected object is checked for this.
    if (IsContainer(*model, parent) && ContainerFrame(*model, parent) != first) return false;
    if (info->AnySelectedIsSymmetryLine()) return false;
    const NodeData* data = model->GetData(first);
    // The text test applies to a single artistic text only; several objects, or one of another
    // type, are accepted at this point.
    if (model->GetSelection().size() > 1 || !data || data->objectType != OBJ_ARTISTIC_TEXT) return true;
    const std::wstring_view text(data->geometry.text.get().text.c_str());
    // At least one visible character is required: a text of spaces and line breaks gives false,
    // "a" followed by a space gives true.
    return std::any_of(text.begin(), text.end(), [](wchar_t c) { return !std::iswspace(c) && !std::iswcntrl(c); });
}

// A distance the user chose stays; each axis that still holds the old
// unit's default takes the new unit's.
void WStepRepeatDataSource::OnDocUnitChange(unsigned previous, unsigned unit, double scale) {
    // Going from inches to millimetres, an axis holding exactly 0.25 inch moves to 5 mm, while one
    // holding 0.3 inch stays. Each axis is compared separately, so one can move without the other.
    const DefaultDistanceRow* from = DefaultRowOf(previous);
    const DefaultDistanceRow* to = DefaultRowOf(unit);
    if (!from || !to) return;
    const int oldDefault = DefaultIn(*from, scale), newDefault = ClampDistance(DefaultIn(*to, scale));
    if (m_distanceX == oldDefault) {
        m_distanceX = newDefault;
        // The member is written directly, so the control learns of the new value only through this
        // call.
        NotifyPropertyChanged(L"DistanceX");
    }
    if (m_distanceY == oldDefault) {
        m_distanceY = newDefault;
        NotifyPropertyChanged(L"DistanceY");
    }
}
