/*
 * Publishes the contour and blend criteria as named properties whose accessors work directly on
 * the shared search record. The constructors build the choice lists, and a post-construct callback
 * then fills the property table. Checks and choices are registered through small lambdas that
 * return a reference to a record field, while numbers have their own getter and setter pairs.
 * Setters store first and notify afterwards. UpdateState settles the page's state word from its
 * four checks, and OnReset clears those checks but keeps the values beside them.
 */
#include "find/Wizard/Pages/ContourBlendPages.h"

#include <cmath>

#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"
#include "find/Wizard/Pages/CriteriaLists.h"

using CriteriaLists::Notify;
using CriteriaLists::RegisterCheck;
using CriteriaLists::RegisterChoice;
using CriteriaLists::Truncated;
using CriteriaPages::RegisterFunctions;

namespace {

// Fetching the record on each call lets the field lambdas below capture nothing, which they must
// not do if they are to convert to plain function pointers.
FindCriteria::ContourCriteria& Contour() { return CriteriaPages::Record().contour; }
FindCriteria::BlendCriteria& Blend() { return CriteriaPages::Record().blend; }

}  // namespace

// ---- contour ----

ContourPageDS::ContourPageDS() {
    m_document.LoadFromText(L"<ContourPageDS/>");
    WXmlNode root = m_document.GetRootElement();
    m_styles = root.AppendChild(L"container");
    m_units = root.AppendChild(L"container");
    m_rainbow = root.AppendChild(L"container");
    // The three styles get index 0 to 2 by position, and that index is the stored style.
    CriteriaLists::FillCaptions(m_styles, {L"23fa1e45-4697-4d9c-4f9c-8973fc4bc38c", L"e964107b-0f7e-efb4-4cee-462374cf5e00",
                                           L"68ff6e25-ad84-aaa9-46e9-e61a77d020d7"});
    // Here the index attribute holds the unit's own number and not its position, so offsetUnit
    // receives a real unit number through the same choice code.
    CriteriaLists::FillUnits(m_units, L"index");
    CriteriaLists::FillCaptions(m_rainbow, {L"e473dcd0-3ea3-409d-464e-43fb5e6e07cd", L"a832d04c-9cb1-bb9e-4e57-4d812d911ec3"});
    AddPostConstructCallback([this] { BuildTable(); });
}

void ContourPageDS::BuildTable() {
    auto& table = Table();
    // Setters capture this by value, since the local ends with BuildTable while they live on in
    // the table.
    const Notify notify = [this](const wchar_t* names) { NotifyPropertyChanged(names); };
    CriteriaPages::RegisterPageEnabled(table, *this);
    // The explicit reference return type is needed: a deduced one would yield a copy, and the
    // setter could not reach the record.
    RegisterCheck(table, L"Style", []() -> std::uint32_t& { return Contour().styleCheck; }, notify);
    RegisterCheck(table, L"Offset", []() -> std::uint32_t& { return Contour().offsetCheck; }, notify);
    RegisterCheck(table, L"NumSteps", []() -> std::uint32_t& { return Contour().stepsCheck; }, notify);
    RegisterCheck(table, L"RainbowContour", []() -> std::uint32_t& { return Contour().rainbowCheck; }, notify);
    // The offset is stored as given; its limits are published separately as the next two
    // properties, which have no setter and come from the record.
    RegisterFunctions<double>(table, L"OffsetContour", [] { return Contour().offset; }, [notify](const double& v) {
        Contour().offset = v;
        notify(L"OffsetContour");
    });
    RegisterFunctions<double>(table, L"OffsetContourMinValue", [] { return Contour().lowestOffset; });
    RegisterFunctions<double>(table, L"OffsetContourMaxValue", [] { return Contour().highestOffset; });
    RegisterFunctions<double>(table, L"OffsetContourScale", [] { return CriteriaPages::GetDocumentScale(); });
    RegisterFunctions<int>(table, L"OffsetDisplayUnit", [] { return static_cast<int>(Contour().offsetUnit); });
    // The word is unsigned but holds a signed number. Without the cast through int32 a stored -1
    // would show as 4294967295.
    RegisterFunctions<double>(table, L"NumOfSteps", [] { return static_cast<double>(static_cast<std::int32_t>(Contour().steps)); },
                              [notify](const double& v) {
                                  // The fraction is dropped, so 7.9 becomes 7, and a value outside
                                  // the int32 range becomes 0.
                                  Contour().steps = Truncated(v);
                                  notify(L"NumOfSteps");
                              });
    RegisterFunctions<double>(table, L"NumOfStepsMinValue", [] { return static_cast<double>(static_cast<std::int32_t>(Contour().lowestSteps)); });
    RegisterFunctions<double>(table, L"NumOfStepsMaxValue", [] { return static_cast<double>(static_cast<std::int32_t>(Contour().highestSteps)); });
    RegisterFunctions<double>(table, L"NumOfStepsScale", [] { return CriteriaPages::GetDocumentScale(); });
    RegisterChoice(table, L"SelectedStyle", L"StyleItems", m_styles, []() -> std::uint32_t& { return Contour().style; },
                   L"SelectedStyle", notify);
    // A new unit also announces the offset and its display unit, because both depend on it for
    // display. The stored offset number is not converted here.
    RegisterChoice(table, L"SelectedOffset", L"OffsetItems", m_units, []() -> std::uint32_t& { return Contour().offsetUnit; },
                   L"SelectedOffset,OffsetContour,OffsetDisplayUnit", notify);
    RegisterChoice(table, L"SelectedRainbowContour", L"RainbowContourItems", m_rainbow,
                   []() -> std::uint32_t& { return Contour().rainbow; }, L"SelectedRainbowContour", notify);
    DataSourcePropertyTable::RegisterCommand(table, L"OnReset", this, &ContourPageDS::OnReset);
}

std::uint32_t* ContourPageDS::State() { return &CriteriaPages::Record().effects.effects[FindCriteria::SpecialEffects::Contour]; }

// One check is enough to count as a particular choice; the values beside the checks are not looked
// at.
void ContourPageDS::UpdateState() {
    const auto& c = Contour();
    PageState::Settle(*State(), c.styleCheck || c.offsetCheck || c.stepsCheck || c.rainbowCheck);
}

// Style, offset, steps and colour direction keep their values, so setting a check again brings the
// earlier one back. The state word is not written here.
void ContourPageDS::OnReset() {
    auto& c = Contour();
    c.styleCheck = c.offsetCheck = c.stepsCheck = c.rainbowCheck = 0;
    NotifyPropertyChanged(L"Style,Offset,NumSteps,RainbowContour");
}

// ---- blend ----

BlendPageDS::BlendPageDS() {
    m_document.LoadFromText(L"<BlendPageDS/>");
    WXmlNode root = m_document.GetRootElement();
    m_paths = root.AppendChild(L"container");
    m_rainbow = root.AppendChild(L"container");
    // Both lists take the same two captions, index 0 and 1. The loop goes over pointers so that
    // the members themselves are passed.
    for (WXmlNode* list : {&m_paths, &m_rainbow})
        CriteriaLists::FillCaptions(*list, {L"d5fbf4b0-0240-a09c-4ffa-71cdc99d609e", L"f33b6129-5a40-3187-4eaa-665c06a291bb"});
    AddPostConstructCallback([this] { BuildTable(); });
}

void BlendPageDS::BuildTable() {
    auto& table = Table();
    const Notify notify = [this](const wchar_t* names) { NotifyPropertyChanged(names); };
    CriteriaPages::RegisterPageEnabled(table, *this);
    RegisterCheck(table, L"NumSteps", []() -> std::uint32_t& { return Blend().stepsCheck; }, notify);
    RegisterCheck(table, L"RotationAngle", []() -> std::uint32_t& { return Blend().rotationCheck; }, notify);
    RegisterCheck(table, L"Blend", []() -> std::uint32_t& { return Blend().kindCheck; }, notify);
    RegisterCheck(table, L"RainbowBlend", []() -> std::uint32_t& { return Blend().rainbowCheck; }, notify);
    RegisterFunctions<double>(table, L"NumberOfSteps", [] { return static_cast<double>(static_cast<std::int32_t>(Blend().steps)); },
                              [notify](const double& v) {
                                  Blend().steps = Truncated(v);
                                  notify(L"NumberOfSteps");
                              });
    // Blend limits are constants, 1 to 999 steps, whereas the contour limits are read from the
    // record.
    RegisterFunctions<double>(table, L"NumberOfStepsMinValue", [] { return 1.0; });
    RegisterFunctions<double>(table, L"NumberOfStepsMaxValue", [] { return 999.0; });
    RegisterFunctions<double>(table, L"StepsScale", [] { return CriteriaPages::GetDocumentScale(); });
    // Rotation is kept as signed millionths of a degree in an unsigned word: 45.5 degrees is
    // stored as 45500000 and divided back here.
    RegisterFunctions<double>(table, L"Rotation", [] { return static_cast<std::int32_t>(Blend().rotation) / 1000000.0; },
                              [notify](const double& degrees) {
                                  const double millionths = degrees * 1000000.0;
                                  // Truncated cuts toward zero, so half a unit is added away from
                                  // zero first to round to the nearest. For example -12345678.9
                                  // becomes -12345679.4 and is cut to -12345679; adding 0.5
                                  // instead would give -12345678.
                                  Blend().rotation = Truncated(millionths < 0 ? millionths - 0.5 : millionths + 0.5);
                                  notify(L"Rotation");
                              });
    // At either limit the stored number is 360000000 in size, well within int32.
    RegisterFunctions<double>(table, L"RotationMinValue", [] { return -360.0; });
    RegisterFunctions<double>(table, L"RotationMaxValue", [] { return 360.0; });
    RegisterFunctions<double>(table, L"RotationScale", [] { return CriteriaPages::GetDocumentScale(); });
    RegisterChoice(table, L"SelectedBlend", L"BlendItems", m_paths, []() -> std::uint32_t& { return Blend().kind; },
                   L"SelectedBlend", notify);
    RegisterChoice(table, L"SelectedRainbowBlend", L"RainbowBlendItems", m_rainbow,
                   []() -> std::uint32_t& { return Blend().rainbow; }, L"SelectedRainbowBlend", notify);
    DataSourcePropertyTable::RegisterCommand(table, L"OnReset", this, &BlendPageDS::OnReset);
}

std::uint32_t* BlendPageDS::State() { return &CriteriaPages::Record().effects.effects[FindCriteria::SpecialEffects::Blend]; }

// Any of the four checks makes the choice particular.
void BlendPageDS::UpdateState() {
    const auto& b = Blend();
    PageState::Settle(*State(), b.stepsCheck || b.rotationCheck || b.kindCheck || b.rainbowCheck);
}

// Steps, rotation, path and colour direction stay stored; only their checks are cleared.
void BlendPageDS::OnReset() {
    auto& b = Blend();
    b.stepsCheck = b.rotationCheck = b.kindCheck = b.rainbowCheck = 0;
    NotifyPropertyChanged(L"PageEnabled,NumSteps,RotationAngle,Blend,RainbowBlend");
}
