#include "find/Wizard/Pages/EnvelopeCurvePages.h"

#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"
#include "find/Wizard/Pages/CriteriaLists.h"

using CriteriaPages::AttributeInt;
using CriteriaPages::ItemWith;
using CriteriaPages::RegisterFunctions;

namespace {
FindCriteria::EnvelopeCriteria& Envelope() { return CriteriaPages::Record().envelope; }
FindCriteria::CurveCriteria& Curve() { return CriteriaPages::Record().curve; }
}  // namespace

EnvelopePageDS::EnvelopePageDS() {
    m_document.LoadFromText(L"<EnvelopePageDS/>");
    m_modes = m_document.GetRootElement().AppendChild(L"container");
    CriteriaLists::FillCaptions(m_modes, {L"4e1b535a-2f55-e890-4e11-83a4c7989883", L"71cf9a6a-0b15-11a1-46e6-055b4011d156",
                                          L"f7b35911-f1a2-ee9f-47ac-0114bb709de3", L"cfdd00c2-c43b-ba8c-4bbe-62234f235a4e"});
    AddPostConstructCallback([this] { BuildTable(); });
}

void EnvelopePageDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using Self = EnvelopePageDS;
    auto& table = Table();
    CriteriaPages::RegisterPageEnabled(table, *this);
    RegisterIntAccessors(table, L"EnvelopeType", Binding::Getter<int>::FromMember(this, &Self::GetEnvelopeType),
                         Binding::Setter<int>::FromMember(this, &Self::SetEnvelopeType));
    RegisterXmlNodeAccessors(table, L"SelectedEnvelopeType", Binding::Getter<WXmlNode>::FromMember(this, &Self::GetSelectedEnvelopeType),
                             Binding::Setter<WXmlNode>::FromMember(this, &Self::SetSelectedEnvelopeType));
    RegisterXmlNodeAccessors(table, L"EnvelopeTypeItems", Binding::Getter<WXmlNode>::FromMember(this, &Self::GetEnvelopeTypeItems));
    RegisterCommand(table, L"OnReset", this, &Self::OnReset);
}

std::uint32_t* EnvelopePageDS::State() {
    return &CriteriaPages::Record().effects.effects[FindCriteria::SpecialEffects::Envelope];
}

void EnvelopePageDS::UpdateState() { PageState::Settle(*State(), Envelope().typeCheck != 0); }

int EnvelopePageDS::GetEnvelopeType() { return static_cast<int>(Envelope().typeCheck); }

void EnvelopePageDS::SetEnvelopeType(const int& value) {
    Envelope().typeCheck = static_cast<std::uint32_t>(value);
    NotifyPropertyChanged(L"EnvelopeType");
}

WXmlNode EnvelopePageDS::GetSelectedEnvelopeType() { return ItemWith(m_modes, L"index", Envelope().type); }

void EnvelopePageDS::SetSelectedEnvelopeType(const WXmlNode& item) {
    if (!item) return;
    Envelope().type = static_cast<std::uint32_t>(AttributeInt(item, L"index", static_cast<int>(Envelope().type)));
    NotifyPropertyChanged(L"SelectedEnvelopeType");
}

void EnvelopePageDS::OnReset() {
    Envelope().typeCheck = 0;
    NotifyPropertyChanged(L"EnvelopeType");
}

WCurvePageDS::WCurvePageDS() {
    m_document.LoadFromText(L"<WCurvePageDS/>");
    m_comparisons = m_document.GetRootElement().AppendChild(L"container");
    CriteriaLists::FillComparisons(m_comparisons);
    AddPostConstructCallback([this] { BuildTable(); });
}

void WCurvePageDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using Self = WCurvePageDS;
    auto& table = Table();
    CriteriaPages::RegisterPageEnabled(table, *this);
    RegisterIntAccessors(table, L"NumberOfNodesChecked", Binding::Getter<int>::FromMember(this, &Self::GetNumberOfNodesChecked),
                         Binding::Setter<int>::FromMember(this, &Self::SetNumberOfNodesChecked));
    RegisterDoubleAccessors(table, L"NumberOfNodes", Binding::Getter<double>::FromMember(this, &Self::GetNumberOfNodes),
                            Binding::Setter<double>::FromMember(this, &Self::SetNumberOfNodes));
    RegisterFunctions<double>(table, L"NumberOfNodesMinValue", [] { return static_cast<double>(Curve().lowest); });
    RegisterFunctions<double>(table, L"NumberOfNodesMaxValue", [] { return static_cast<double>(Curve().highest); });
    RegisterXmlNodeAccessors(table, L"MatchComboItems", Binding::Getter<WXmlNode>::FromMember(this, &Self::GetMatchComboItems));
    RegisterXmlNodeAccessors(table, L"MatchComboCurrentItem", Binding::Getter<WXmlNode>::FromMember(this, &Self::GetMatchComboCurrentItem),
                             Binding::Setter<WXmlNode>::FromMember(this, &Self::SetMatchComboCurrentItem));
    RegisterCommand(table, L"OnReset", this, &Self::OnReset);
}

std::uint32_t* WCurvePageDS::State() { return CriteriaPages::KindState(FindCriteria::CurveKind); }

void WCurvePageDS::UpdateState() {
    if (std::uint32_t* state = State()) PageState::Settle(*state, Curve().nodeCountCheck != 0);
}

int WCurvePageDS::GetNumberOfNodesChecked() { return static_cast<int>(Curve().nodeCountCheck); }

void WCurvePageDS::SetNumberOfNodesChecked(const int& value) {
    Curve().nodeCountCheck = static_cast<std::uint32_t>(value);
    NotifyPropertyChanged(L"NumberOfNodesChecked");
}

double WCurvePageDS::GetNumberOfNodes() { return static_cast<double>(Curve().nodeCount); }

void WCurvePageDS::SetNumberOfNodes(const double& value) {
    // Out of the 64-bit range (or not a number) the count is left.
    if (!(value > -9.2e18 && value < 9.2e18)) return;
    Curve().nodeCount = static_cast<std::uint32_t>(static_cast<std::int64_t>(value));
}

WXmlNode WCurvePageDS::GetMatchComboCurrentItem() { return ItemWith(m_comparisons, L"index", Curve().comparison); }

void WCurvePageDS::SetMatchComboCurrentItem(const WXmlNode& item) {
    if (!item) return;
    Curve().comparison = static_cast<std::uint32_t>(AttributeInt(item, L"index", 2));
    NotifyPropertyChanged(L"MatchComboCurrentItem");
}

void WCurvePageDS::OnReset() {
    Curve().nodeCountCheck = 0;
    NotifyPropertyChanged(L"NumberOfNodesChecked");
}
