/*
 * Serves the measurement pages through a property table whose getters and setters work on one
 * cached copy of the criteria. Bind gives the page number, Criteria() reads that kind's block on
 * first need, the setters edit the copy and announce the change, and UpdateState writes it back to
 * the record. Until then edits live only in the page. The chosen units belong to the page alone:
 * the block has no field for them.
 */
#include "find/Wizard/Pages/ParametricShapePages.h"

#include <cmath>
#include <limits>
#include <string>

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "CommonUtil/Units.h"
#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"
#include "find/Replace/WidthUnitItems.h"
#include "find/Wizard/FindWizardConstants.h"

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr int kInch = 1;

struct MeasureNames {
    const wchar_t* checked;
    const wchar_t* value;
    const wchar_t* unit;
    const wchar_t* units;
    const wchar_t* currentUnit;
    const wchar_t* unitNotice;  // what a new unit announces
    double ParametricShapeCriteria::*field;
    bool ParametricShapeCriteria::*check;
};

// Indexed by the Measure enum, so the rows must keep its order: Radius, Length, DistFromStart,
// DistFromEnd. Static storage also matters, because the accessors of BuildTable hold references to
// these rows after it returns.
constexpr MeasureNames kMeasures[ParametricShapePageDS::MeasureCount] = {
    {L"RadiusChecked", L"Radius", L"RadiusUnit", L"RadiusUnits", L"RadiusCurrentUnit", L"RadiusCurrentUnit,RadiusUnit",
     &ParametricShapeCriteria::radius, &ParametricShapeCriteria::radiusChecked},
    {L"LengthChecked", L"Length", L"LengthUnit", L"LengthUnits", L"LengthCurrentUnit", L"LengthCurrentUnit,LengthUnit",
     &ParametricShapeCriteria::length, &ParametricShapeCriteria::lengthChecked},
    {L"DistFromStartChecked", L"DistFromStart", L"DistFromStartUnit", L"DistFromStartUnits",
     L"DistFromStartCurrentUnit", L"DistFromStartCurrentUnit,DistFromStartUnit",
     &ParametricShapeCriteria::distFromStart, &ParametricShapeCriteria::distFromStartChecked},
    {L"DistFromEndChecked", L"DistFromEnd", L"DistFromEndUnit", L"DistFromEndUnits", L"DistFromEndCurrentUnit",
     L"DistFromEndCurrentUnit,DistFromEndUnit", &ParametricShapeCriteria::distFromEnd,
     &ParametricShapeCriteria::distFromEndChecked},
};

// Halves away from zero, then truncated.
std::int32_t Rounded(double value) { return TruncatedWidth(value < 0 ? value - 0.5 : value + 0.5); }

}  // namespace

ParametricShapePageDS::ParametricShapePageDS() {
    m_document.LoadFromText(L"<ParametricShapePageDS/>");
    BuildUnitLists();
    AddPostConstructCallback([this] { BuildTable(); });
}

// Each measure has its own list and starts in the document's drawing unit, or unit 0 when no
// document is active.
void ParametricShapePageDS::BuildUnitLists() {
    const WQZDoc* document = GetActiveDocument();
    for (int m = 0; m < MeasureCount; ++m) {
        m_unitLists[m] = m_document.GetRootElement().AppendChild(L"container");
        m_units[m] = document ? document->GetDocPrefs().GetDrawingUnit() : 0;
        FillWidthUnitItems(m_unitLists[m]);
    }
}

void ParametricShapePageDS::BuildTable() {
    using CriteriaPages::RegisterFunctions;
    auto& table = Table();
    CriteriaPages::RegisterPageEnabled(table, *this);
    auto addMeasure = [&](int m) {
        const MeasureNames& names = kMeasures[m];
        // The check is read without loading anything, so it shows 0 until something calls
        // Criteria(), which then announces "*" if a block was read.
        RegisterFunctions<int>(
            table, names.checked, [this, &names] { return m_criteria && (*m_criteria).*names.check ? 1 : 0; },
            [this, &names](const int& on) {
                Criteria().*names.check = on != 0;
                NotifyPropertyChanged(names.checked);
            });
        RegisterFunctions<double>(
            table, names.value, [this, &names] { return Criteria().*names.field; },
            [this, &names](const double& value) {
                Criteria().*names.field = value;
                NotifyPropertyChanged(names.value);
            });
        RegisterFunctions<int>(table, names.unit, [this, m] { return m_units[m]; });
        RegisterFunctions<WXmlNode>(table, names.units, [this, m] { return m_unitLists[m]; });
        RegisterFunctions<WXmlNode>(
            table, names.currentUnit, [this, m] { return CriteriaPages::ItemWith(m_unitLists[m], L"index", m_units[m]); },
            [this, m, &names](const WXmlNode& node) {
                // An invalid node changes nothing. A new unit leaves the measure's stored value as
                // it was, and only the unit properties are announced.
                if (!node.IsValid()) return;
                m_units[m] = CriteriaPages::AttributeInt(node, L"index", 1);
                NotifyPropertyChanged(names.unitNotice);
            });
    };
    addMeasure(Radius);
    addMeasure(Length);
    RegisterFunctions<int>(
        table, L"PitchChecked", [this] { return m_criteria && m_criteria->pitchChecked ? 1 : 0; },
        [this](const int& on) {
            Criteria().pitchChecked = on != 0;
            NotifyPropertyChanged(L"PitchChecked");
        });
    RegisterFunctions<QvoString>(
        table, L"PitchOrTPI",
        [this] { return Criteria().usePitch ? FindWizardConstants::PitchType : FindWizardConstants::PerInchType; },
        [this](const QvoString& kind) {
            // Every text other than PitchType selects threads per inch.
            Criteria().usePitch = kind == FindWizardConstants::PitchType;
            NotifyPropertyChanged(L"PitchOrTPI,UsePitch");
        });
    // Pitch and ThreadsPerInch are two views of the one stored pitch, so a change through either
    // announces both.
    auto setPitch = [this](double pitch) {
        if (std::fabs(pitch - Criteria().pitch) <= kEpsilon) return;
        Criteria().pitch = pitch;
        NotifyPropertyChanged(L"Pitch,ThreadsPerInch");
    };
    RegisterFunctions<double>(table, L"Pitch", [this] { return Criteria().pitch; },
                              [setPitch](const double& pitch) { setPitch(pitch); });
    RegisterFunctions<double>(
        table, L"ThreadsPerInch",
        [this] {
            // Threads per inch is the reciprocal of the pitch in inches: a pitch of 0.05 inch
            // reads as 20, and writing 20 stores 1/20 inch. A zero pitch has no reciprocal and
            // reads as 1.
            const double inches = UNITConvertBaseToUnit(kInch, 1.0, Criteria().pitch);
            return std::fabs(inches) <= kEpsilon ? 1.0 : 1.0 / inches;
        },
        [setPitch](const double& perInch) {
            // Zero would divide by zero below, so it is ignored and the pitch stays.
            if (perInch == 0) return;
            setPitch(UNITConvertUnitToBase(kInch, 1.0, 1.0 / perInch));
        });
    RegisterFunctions<int>(table, L"UsePitch", [this] { return Criteria().usePitch ? 1 : 0; });
    addMeasure(DistFromStart);
    addMeasure(DistFromEnd);
    RegisterFunctions<int>(
        table, L"NumSidesChecked", [this] { return m_criteria && m_criteria->numSidesChecked ? 1 : 0; },
        [this](const int& on) {
            Criteria().numSidesChecked = on != 0;
            NotifyPropertyChanged(L"NumSidesChecked");
        });
    RegisterFunctions<double>(
        table, L"NumSides", [this] { return static_cast<double>(Criteria().numSides); },
        [this](const double& sides) {
            if (std::fabs(sides - Criteria().numSides) <= kEpsilon) return;
            // The sides arrive as a double: 5.6 becomes 6.1 and is cut to 6.
            Criteria().numSides = Rounded(sides);
            NotifyPropertyChanged(L"NumSides");
        });
    DataSourcePropertyTable::RegisterCommand(table, L"OnReset", this, &ParametricShapePageDS::OnReset);
}

// Reads nothing itself. It has to come before the first Criteria() call, which looks up the page
// number held then and keeps the result.
void ParametricShapePageDS::Bind(int pageNumber, const QvoString& kindName) {
    m_pageNumber = pageNumber;
    m_kindName = kindName;
}

// Uses find, so a lookup adds no entry to the record; null means the record holds none for this
// page.
FindComponentCriteria* ParametricShapePageDS::Entry() {
    auto& entries = CriteriaPages::Record().componentCriteria;
    auto found = entries.find(m_pageNumber);
    return found == entries.end() ? nullptr : &found->second;
}

ParametricShapeCriteria& ParametricShapePageDS::Criteria() {
    if (m_criteria) return *m_criteria;
    const FindComponentCriteria* entry = Entry();
    // A block of another size or version is not taken: its fields could not
    // be told apart, so the page starts from nothing.
    std::optional<ParametricShapeCriteria> read;
    if (entry && !entry->data.empty()) read = ParametricShapeCriteria::FromBlock(entry->data);
    // The copy is set before the notice, so a getter that runs in answer finds it and does not
    // read the block again.
    m_criteria = read.value_or(ParametricShapeCriteria{});
    if (read) NotifyPropertyChanged(L"*");
    return *m_criteria;
}

void ParametricShapePageDS::OnReset() {
    // Assigning defaults, not emptying the optional, keeps Criteria() from reading the old block
    // back; the record itself is not touched before UpdateState.
    m_criteria = ParametricShapeCriteria{};
    NotifyPropertyChanged(L"*");
}

bool ParametricShapePageDS::IsEnabled() {
    const std::uint32_t* state = CriteriaPages::KindState(m_pageNumber);
    return state && *state != PageState::Off;
}

void ParametricShapePageDS::SetEnabled(bool on) {
    if (std::uint32_t* state = CriteriaPages::KindState(m_pageNumber)) *state = on ? PageState::Any : PageState::Off;
    NotifyPropertyChanged(L"PageEnabled");
}

void ParametricShapePageDS::UpdateState() {
    std::uint32_t* state = CriteriaPages::KindState(m_pageNumber);
    if (!state) return;
    // Edits do not switch a disabled kind on, and its block stays as it was.
    if (*state == PageState::Off) return;
    if (!m_criteria) {
        Criteria();
        *state = PageState::Specific;
        return;
    }
    FindComponentCriteria* entry = Entry();
    // Without an entry there is no block to write to, so the kind is sought with no particular
    // criteria.
    if (!entry) {
        *state = PageState::Any;
        return;
    }
    entry->data = m_criteria->ToBlock();
    *state = PageState::Specific;
}
