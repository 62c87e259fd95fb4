#include "find/Wizard/Pages/DimensionPages.h"

#include "Component/FindCriteriaComponent.h"
#include "ResourceLib/Resources.h"
#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"

DimensionPagesDS::DimensionPagesDS() {
    AddPostConstructCallback([this] { BuildTable(); });
}

void DimensionPagesDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    auto& table = Table();
    RegisterIntAccessors(table, L"PageEnabled", Binding::Getter<int>::FromMember(this, &DimensionPagesDS::GetPageEnabled),
                         Binding::Setter<int>::FromMember(this, &DimensionPagesDS::SetPageEnabled));
    AddStringGetter(table, this, L"DimensionText", &DimensionPagesDS::GetDimensionText);
    RegisterIntAccessors(table, L"Dimension", Binding::Getter<int>::FromMember(this, &DimensionPagesDS::GetDimension),
                         Binding::Setter<int>::FromMember(this, &DimensionPagesDS::SetDimension));
    RegisterCommand(table, L"ShowDimension", this, &DimensionPagesDS::ShowDimension);
}

void DimensionPagesDS::Bind(int pageNumber, const QvoString& captionId) {
    m_pageNumber = pageNumber;
    m_captionId = captionId;
}

bool DimensionPagesDS::IsEnabled() {
    const std::uint32_t* state = CriteriaPages::KindState(m_pageNumber);
    return state && *state != PageState::Off;
}

void DimensionPagesDS::SetEnabled(bool on) {
    std::uint32_t* state = CriteriaPages::KindState(m_pageNumber);
    if (!state) return;
    PageState::Enable(*state, on);
    NotifyPropertyChanged(L"PageEnabled,Dimension");
}

QvoString DimensionPagesDS::GetDimensionText() { return Framework::Resources::GetString(m_captionId); }

int DimensionPagesDS::GetDimension() {
    const std::uint32_t* state = CriteriaPages::KindState(m_pageNumber);
    return state && *state == PageState::Specific ? 1 : 0;
}

void DimensionPagesDS::SetDimension(const int& value) {
    std::uint32_t* state = CriteriaPages::KindState(m_pageNumber);
    if (!state) return;
    *state = value ? PageState::Specific : PageState::Any;
    NotifyPropertyChanged(L"PageEnabled,Dimension");
}

void DimensionPagesDS::ShowDimension() {
    if (!CriteriaPages::KindState(m_pageNumber)) return;
    auto& entries = CriteriaPages::Record().componentCriteria;
    auto found = entries.find(m_pageNumber);
    if (found == entries.end() || !found->second.criteria) return;
    FindComponentCriteria& entry = found->second;
    std::string edited;
    entry.criteria->EditCriterion(edited, nullptr, entry.index, entry.data);
    if (!edited.empty()) entry.data = std::move(edited);
}
