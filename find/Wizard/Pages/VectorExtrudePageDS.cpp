/*
 * Publishes the extrude criteria of the shared record as properties: five checks, a depth, and
 * four choices from caption lists. The lists are filled once in the constructor, while the
 * criteria are looked up in the record at every access, so the page holds no state of its own to
 * synchronise. The checks and choices are registered through shared helpers, which receive a
 * function yielding the word to use and a function that sends the notice. UpdateState and OnReset
 * deal with the checks only.
 */
#include "find/Wizard/Pages/VectorExtrudePageDS.h"

#include "find/Criteria/FindInfo.h"
#include "find/Wizard/Pages/CriteriaLists.h"

using CriteriaLists::Notify;
using CriteriaLists::RegisterCheck;
using CriteriaLists::RegisterChoice;
using CriteriaPages::RegisterFunctions;

namespace {
FindCriteria::ExtrudeCriteria& Extrude() { return CriteriaPages::Record().extrude; }
}  // namespace

// The four containers have the same element name, so only the member handles tell them apart.
// Unlike the text pages' lists, they depend on no criteria and can be filled here.
VectorExtrudePageDS::VectorExtrudePageDS() {
    m_document.LoadFromText(L"<VectorExtrudePageDS/>");
    WXmlNode root = m_document.GetRootElement();
    m_styles = root.AppendChild(L"container");
    m_lighting = root.AppendChild(L"container");
    m_vanishing = root.AppendChild(L"container");
    m_bevel = root.AppendChild(L"container");
    CriteriaLists::FillCaptions(m_styles, {L"a6927da9-6e34-a59d-4928-f44092740b8a", L"ff353c73-6344-bdbd-4b2a-6cbd76a34f7d",
                                           L"11113cb3-4d92-4f9b-44ac-c3c7b66513bc", L"2ae3f87b-8f80-8ea3-403f-f16d22034e37",
                                           L"a8d4b792-a97b-2887-4f41-055446452844", L"fd57d27f-0290-64b6-4222-027d905a2380"});
    CriteriaLists::FillCaptions(m_lighting, {L"66ace350-2d4d-8198-4e41-b8d4c09823cb", L"45267b5c-4b6d-6bac-4d03-77bb60b5ace6"});
    CriteriaLists::FillCaptions(m_vanishing, {L"e0b0a19c-85cd-7f88-45ae-ee904b2725f8", L"394396c9-5995-d2ba-4fa9-b893bace66e7",
                                              L"568b6798-22ec-01a8-4a94-ae30e8636224", L"9f034553-d095-2a88-443f-0a8dc0d93e95"});
    CriteriaLists::FillCaptions(m_bevel, {L"dd71d939-b08f-4b81-4845-50164829f8d7", L"1cf0cdeb-be74-0ca2-4c8c-dacaa1079546"});
    AddPostConstructCallback([this] { BuildTable(); });
}

void VectorExtrudePageDS::BuildTable() {
    auto& table = Table();
    // One notifier serves all the helpers. It captures the page, so it must not be called after
    // the page is gone.
    const Notify notify = [this](const wchar_t* names) { NotifyPropertyChanged(names); };
    CriteriaPages::RegisterPageEnabled(table, *this);
    // The lambda returns a reference, so one function serves both reading and writing the check.
    // It fetches the record on each call and keeps no address.
    RegisterCheck(table, L"Depth", []() -> std::uint32_t& { return Extrude().depthCheck; }, notify);
    RegisterCheck(table, L"Style", []() -> std::uint32_t& { return Extrude().styleCheck; }, notify);
    RegisterCheck(table, L"Lighting", []() -> std::uint32_t& { return Extrude().lightingCheck; }, notify);
    RegisterCheck(table, L"VPointAndRotation", []() -> std::uint32_t& { return Extrude().vanishingCheck; }, notify);
    RegisterCheck(table, L"Bevel", []() -> std::uint32_t& { return Extrude().bevelCheck; }, notify);
    // The stored word is unsigned but read as signed, so 0xFFFFFFFF shows as -1. Writing goes
    // through Truncated, since the property is a double and the record holds a whole number.
    RegisterFunctions<double>(table, L"DepthExtrude", [] { return static_cast<double>(static_cast<std::int32_t>(Extrude().depth)); },
                              [notify](const double& v) {
                                  Extrude().depth = CriteriaLists::Truncated(v);
                                  notify(L"DepthExtrude");
                              });
    RegisterFunctions<double>(table, L"DepthExtrudeMinValue", [] { return 1.0; });
    RegisterFunctions<double>(table, L"DepthExtrudeMaxValue", [] { return 99.0; });
    // Asked for at each read, so the answer follows the document and is not fixed when the table
    // is built.
    RegisterFunctions<double>(table, L"DepthExtrudeScale", [] { return CriteriaPages::GetDocumentScale(); });
    // The choice is stored apart from its check: selecting a style does not turn the style check
    // on.
    RegisterChoice(table, L"SelectedStyle", L"StyleItems", m_styles, []() -> std::uint32_t& { return Extrude().style; },
                   L"SelectedStyle", notify);
    RegisterChoice(table, L"SelectedLighting", L"LightingItems", m_lighting, []() -> std::uint32_t& { return Extrude().lighting; },
                   L"SelectedLighting", notify);
    RegisterChoice(table, L"SelectedVPointAndRotation", L"VPointAndRotationItems", m_vanishing,
                   []() -> std::uint32_t& { return Extrude().vanishing; }, L"SelectedVPointAndRotation", notify);
    RegisterChoice(table, L"SelectedBevel", L"BevelItems", m_bevel, []() -> std::uint32_t& { return Extrude().bevel; },
                   L"SelectedBevel", notify);
    DataSourcePropertyTable::RegisterCommand(table, L"OnReset", this, &VectorExtrudePageDS::OnReset);
}

std::uint32_t* VectorExtrudePageDS::State() { return &CriteriaPages::Record().effects.effects[FindCriteria::SpecialEffects::Extrude]; }

void VectorExtrudePageDS::UpdateState() {
    const auto& e = Extrude();
    // Any one check makes this true. With only bevelCheck at 1 the page counts as having criteria;
    // with a new depth but all checks at 0 it does not.
    PageState::Settle(*State(), e.depthCheck || e.styleCheck || e.lightingCheck || e.vanishingCheck || e.bevelCheck);
}

void VectorExtrudePageDS::OnReset() {
    auto& e = Extrude();
    e.depthCheck = e.styleCheck = e.lightingCheck = e.vanishingCheck = e.bevelCheck = 0;
    // These must be the names the checks were registered under in BuildTable, or the user
    // interface would go on showing the old checks.
    NotifyPropertyChanged(L"Depth,Style,Lighting,VPointAndRotation,Bevel");
}
