/*
 * Connects the uniform fill criteria in the shared record to the page's properties: a colour with
 * its check, and an overprint choice with its check. The page keeps no copy of the criteria, so
 * getters and setters work on the record itself. A colour can arrive from the picker or from the
 * ActiveUniformFillColor property, and both ways meet in SetActiveUniformFillColor, which keeps
 * the record and the picker in step. The two checks alone decide what UpdateState passes on.
 */
#include "find/Wizard/Pages/UniformFillPageDS.h"

#include "Framework/XmlContainer.h"
#include "ResourceLib/Resources.h"
#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"
#include "snapping/SwatchItems.h"

namespace {

// The position, 0 or 1, is the number kept in overprintChoice, so the order is part of the stored
// meaning.
constexpr const wchar_t* kOverprintChoices[] = {L"49ba48e6-4768-538f-4c8d-1e583af25d44",
                                                L"85345e3c-59cc-bcaf-4454-a3f11c1530a8"};

FindCriteria::UniformFill& Criteria() { return CriteriaPages::Record().uniformFill; }

}  // namespace

// The swatch list receives a function and not a colour, so it can ask for the colour the record
// holds at that moment.
UniformFillPageDS::UniformFillPageDS()
    : m_swatches(std::make_shared<SwatchImageList>([] { return Criteria().fill.color; })) {
    m_document.LoadFromText(L"<UniformFillPageDS/>");
    m_choices = m_document.GetRootElement().AppendChild(L"container");
    Framework::XmlContainer choices(m_choices);
    for (int i = 0; i < 2; ++i)
        choices.CreateItem(Framework::Resources::GetString(kOverprintChoices[i]), QvoString(), QvoString())
            .SetAttribute(L"index", i == 0 ? L"0" : L"1");
    // Shows the record's present colour and routes later picks through the same setter the
    // property uses, so a pick also sends the change notices.
    m_picker.ShowAndConnect(Criteria().fill.color,
                            [this](const CLR_COLORSPEC& colour) { SetActiveUniformFillColor(QvoUtils::Any(colour)); });
    AddPostConstructCallback([this] { BuildTable(); });
}

void UniformFillPageDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using Self = UniformFillPageDS;
    auto& table = Table();
    CriteriaPages::RegisterPageEnabled(table, *this);
    RegisterIntAccessors(table, L"UniformColorFillCheck", Binding::Getter<int>::FromMember(this, &Self::GetUniformColorFillCheck),
                         Binding::Setter<int>::FromMember(this, &Self::SetUniformColorFillCheck));
    RegisterIntAccessors(table, L"OverprintFillCheck", Binding::Getter<int>::FromMember(this, &Self::GetOverprintFillCheck),
                         Binding::Setter<int>::FromMember(this, &Self::SetOverprintFillCheck));
    RegisterImageListAccessors(table, L"SpecUniformColorsList",
                               Binding::Getter<Framework::ImageList>::FromMember(this, &Self::GetSpecUniformColorsList));
    // Registered without a setter: the swatch item is derived from the colour and changes only
    // with it.
    AddXmlNodePropertyAlt(table, this, L"SpecUniformColorItem", &Self::GetSpecUniformColorItem);
    AddAnyProperty(table, this, L"ActiveUniformFillColor", &Self::GetActiveUniformFillColor, &Self::SetActiveUniformFillColor);
    AddXmlNodePropertyAlt(table, this, L"OverprintFillColorItem", &Self::GetOverprintFillColorItem,
                          &Self::SetOverprintFillColorItem);
    AddXmlNodePropertyAlt(table, this, L"OverprintFillColorItems", &Self::GetOverprintFillColorItems);
    CriteriaPages::RegisterFunctions<QvoUtils::Any>(table, L"SpecUniformColorSelectionContextAsAny",
                                                    [this] { return m_picker.GetDataContextAsAny(); });
    RegisterCommand(table, L"onResetFindUniformFill", this, &Self::onResetFindUniformFill);
}

std::uint32_t* UniformFillPageDS::State() { return &CriteriaPages::Record().fillKinds.kinds[FindCriteria::FillKinds::Uniform]; }

// One check is enough. A chosen colour whose check is off does not count.
void UniformFillPageDS::UpdateState() { PageState::Settle(*State(), Criteria().colorCheck || Criteria().overprintCheck); }

int UniformFillPageDS::GetUniformColorFillCheck() { return static_cast<int>(Criteria().colorCheck); }

void UniformFillPageDS::SetUniformColorFillCheck(const int& value) {
    Criteria().colorCheck = static_cast<std::uint32_t>(value);
    NotifyPropertyChanged(L"UniformColorFillCheck");
}

int UniformFillPageDS::GetOverprintFillCheck() { return static_cast<int>(Criteria().overprintCheck); }

void UniformFillPageDS::SetOverprintFillCheck(const int& value) {
    Criteria().overprintCheck = static_cast<std::uint32_t>(value);
    NotifyPropertyChanged(L"OverprintFillCheck");
}

WXmlNode UniformFillPageDS::GetSpecUniformColorItem() { return NewSwatchItem(Criteria().fill.color); }

QvoUtils::Any UniformFillPageDS::GetActiveUniformFillColor() { return QvoUtils::Any(Criteria().fill.color); }

void UniformFillPageDS::SetActiveUniformFillColor(const QvoUtils::Any& value) {
    // The cast comes first, so a value of the wrong type fails before the record or the picker has
    // been touched.
    const CLR_COLORSPEC colour = QvoUtils::any_cast<CLR_COLORSPEC>(value);
    // The picker reports its picks to this method, and this method shows colours in the picker.
    // Skipping an equal colour, and storing the new one before Show, ends the round if the picker
    // reports the same colour back.
    if (!(colour == Criteria().fill.color)) {
        Criteria().fill.color = colour;
        m_picker.Show(colour);
    }
    // Sent even when the colour is unchanged. The swatch item is built from the colour, so it is
    // announced too.
    NotifyPropertyChanged(L"ActiveUniformFillColor,SpecUniformColorItem");
}

WXmlNode UniformFillPageDS::GetOverprintFillColorItem() {
    return CriteriaPages::ItemWith(m_choices, L"index", Criteria().overprintChoice);
}

void UniformFillPageDS::SetOverprintFillColorItem(const WXmlNode& node) {
    if (!node.IsValid()) return;
    // A node without an index selects choice 0.
    Criteria().overprintChoice = static_cast<std::uint32_t>(CriteriaPages::AttributeInt(node, L"index", 0));
    NotifyPropertyChanged(L"OverprintFillColorItem");
}

// The checks are cleared and announced first, then the choice. The last notice also names the
// colour properties, though the colour keeps its value, so listeners read them again.
void UniformFillPageDS::onResetFindUniformFill() {
    Criteria().colorCheck = Criteria().overprintCheck = 0;
    NotifyPropertyChanged(L"UniformColorFillCheck,OverprintFillCheck");
    Criteria().overprintChoice = 0;
    NotifyPropertyChanged(L"ActiveUniformFillColor,SpecUniformColorItem,OverprintFillColorItem");
}
