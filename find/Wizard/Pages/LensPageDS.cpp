/*
 * Edits the lens criteria of the search record in place; the page's own members hold only the item
 * lists, captions, visibility flags, rate range, swatches and pickers. The constructor prepares
 * these for the type already in the record, and BuildTable later exposes them by name. Choosing a
 * type runs through SetSelectedType into UpdateTypePresentation, which looks the type up in kTypes
 * and announces what changed. Colours from the pickers and from the bound properties meet in
 * SetLensColor.
 */
#include "find/Wizard/Pages/LensPageDS.h"

#include "ResourceLib/Resources.h"
#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"
#include "find/Wizard/Pages/CriteriaLists.h"
#include "snapping/SwatchItems.h"

using CriteriaLists::Notify;
using CriteriaLists::RegisterCheck;
using CriteriaPages::AttributeInt;
using CriteriaPages::ItemWith;
using CriteriaPages::RegisterFunctions;

namespace {

FindCriteria::LensCriteria& Lens() { return CriteriaPages::Record().lens; }
QvoString Text(const wchar_t* id) { return Framework::Resources::GetString(id); }

// How each lens type presents its rate and colours.
struct TypePresentation {
    bool rate, colour, rateButton;
    // When set, the range of the previously shown type stays and this row's min and max are
    // ignored.
    bool keepRange;
    double min, max;
    const wchar_t* text;       // null: the default captions
    // As with text, null here and in colourText leaves the default caption.
    const wchar_t* rateText;
    const wchar_t* colourText;
};
// These three captions apply where a row gives none and when the type lies outside the table.
constexpr const wchar_t* kPageText = L"e625e237-9144-44ce-9183-0628e24a437e";
constexpr const wchar_t* kRateText = L"fac942a0-14da-4464-bdde-d0afdc0e9ca8";
constexpr const wchar_t* kColourText = L"1fb9d716-f2cf-4556-910f-3b6af5af81b9";
// The lens type is the row index, so the row order is part of the data's meaning. Type 4, for
// example, shows a rate from -1000 to 1000 and no colour, while type 3 shows a colour and no rate.
constexpr TypePresentation kTypes[] = {
    {true, false, true, false, -100, 100, nullptr, nullptr, nullptr},
    {true, true, true, false, 0, 100, nullptr, nullptr, nullptr},
    {true, true, true, false, 0, 100, nullptr, nullptr, nullptr},
    {false, true, true, true, 0, 0, nullptr, L"966a3a63-d897-4029-be28-453dcdaf833b", L"6fd055de-0ec4-4daf-a1c8-1b2dca9ac3d8"},
    {true, false, true, false, -1000, 1000, nullptr, nullptr, nullptr},
    {true, false, true, false, 0, 100, nullptr, L"5813e534-93d7-4d5d-aa3f-0c9498ab476f", nullptr},
    {false, false, false, true, 0, 0, nullptr, nullptr, nullptr},
    {true, false, true, false, 1, 100, L"053d81ac-b174-422b-8fe0-5cb2c3cec8ef", L"dee7f1ff-7c0f-432f-bd54-f89707492efa", nullptr},
    {false, false, true, true, 0, 0, nullptr, kColourText, nullptr},
    {true, true, true, false, 0, 100, nullptr, nullptr, nullptr},
    {false, true, true, true, 0, 0, nullptr, L"c3344437-4dab-4bfb-ac54-4d3e2f090c57", L"2e96fa16-af90-4719-af99-d4717b78c3a2"},
};

}  // namespace

// The swatch lists receive functions that read the record's colours when called, not copies of the
// colours at construction.
LensPageDS::LensPageDS()
    : m_swatches1(std::make_shared<SwatchImageList>([] { return Lens().color1; })),
      m_swatches2(std::make_shared<SwatchImageList>([] { return Lens().color2; })) {
    m_document.LoadFromText(L"<LensPageDS/>");
    m_types = m_document.GetRootElement().AppendChild(L"container");
    m_frozen = m_document.GetRootElement().AppendChild(L"container");
    // Must be taken before UpdateTypePresentation runs below, since that writes m_rateAtStart into
    // the record. Otherwise the member's default of 50 would replace the rate the record came
    // with.
    m_rateAtStart = Lens().rate;
    CriteriaLists::FillCaptions(m_types, {L"71576d67-9a84-2692-46c0-369cc65adcd3", L"3f3a4147-694b-31a2-48fc-edad3b86893d",
                                          L"ef13ba4b-5d73-f99b-4aa8-03930db2001b", L"5aeed9c3-641d-79a5-4cc9-b85ff267bf7c",
                                          L"f7e6f49e-0a20-2798-471b-2ab033e28301", L"36d4a324-7685-5d81-44cf-a8d552ea36b9",
                                          L"3e5b0de4-c4c5-c198-434b-aa75a508b1c6", L"e485d7cf-4ccf-cea1-4c4b-253ce1498fee",
                                          L"b458412d-530a-d9a3-406f-fa9f6735c54f", L"eeca4bdd-53a3-259e-4b1b-4853d44090d9",
                                          L"a2250b98-5065-9ea6-4b7c-8a4585af3496"});
    CriteriaLists::FillCaptions(m_frozen, {L"e6cfa5e2-bed6-6e8d-431c-325deebb1cc7", L"beba7d67-0bb5-819f-4c1b-f9b398a4de4c"});
    // Brings captions, visibility and range in line with the type the record already holds,
    // without waiting for the user to choose one.
    UpdateTypePresentation();
    // A colour picked by the user is wrapped in an Any so that it takes the same path as one set
    // through ActiveLensColor1 or ActiveLensColor2.
    for (int which = 0; which < 2; ++which)
        m_pickers[which].ShowAndConnect(which ? Lens().color2 : Lens().color1, [this, which](const CLR_COLORSPEC& colour) {
            SetLensColor(which, QvoUtils::Any(colour));
        });
    AddPostConstructCallback([this] { BuildTable(); });
}

void LensPageDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using Self = LensPageDS;
    auto& table = Table();
    const Notify notify = [this](const wchar_t* names) { NotifyPropertyChanged(names); };
    CriteriaPages::RegisterPageEnabled(table, *this);
    RegisterFunctions<QvoString>(table, L"Text", [this] { return m_text; });
    RegisterCheck(table, L"Type", []() -> std::uint32_t& { return Lens().typeCheck; }, notify);
    RegisterCheck(table, L"Frozen", []() -> std::uint32_t& { return Lens().frozenCheck; }, notify);
    RegisterCheck(table, L"Rate", []() -> std::uint32_t& { return Lens().rateCheck; }, notify);
    RegisterFunctions<QvoString>(table, L"RateText", [this] { return m_rateText; });
    RegisterFunctions<int>(table, L"IsRateButtonVisible", [this] { return m_rateButtonVisible ? 1 : 0; });
    RegisterCheck(table, L"Color", []() -> std::uint32_t& { return Lens().colorCheck; }, notify);
    RegisterFunctions<int>(table, L"IsVisibleColor", [this] { return m_colorVisible ? 1 : 0; });
    RegisterFunctions<QvoString>(table, L"ColorText", [this] { return m_colorText; });
    // The setter outlives this function, so it holds its own copy of the local notify.
    RegisterFunctions<double>(table, L"RateLens", [] { return Lens().rate; }, [notify](const double& v) {
        Lens().rate = v;
        notify(L"RateLens");
    });
    RegisterFunctions<double>(table, L"RateLensMinValue", [this] { return m_rateMin; });
    RegisterFunctions<double>(table, L"RateLensMaxValue", [this] { return m_rateMax; });
    RegisterFunctions<double>(table, L"RateScale", [] { return CriteriaPages::GetDocumentScale(); });
    RegisterFunctions<int>(table, L"IsVisibleRate", [this] { return m_rateVisible ? 1 : 0; });
    AddXmlNodePropertyAlt(table, this, L"SelectedType", &Self::GetSelectedType, &Self::SetSelectedType);
    // A clone goes out, so changes made to it do not reach the list that GetSelectedType searches.
    RegisterFunctions<WXmlNode>(table, L"TypeItems", [this] { return m_types.Clone(true); });
    AddXmlNodePropertyAlt(table, this, L"SelectedFrozen", &Self::GetSelectedFrozen, &Self::SetSelectedFrozen);
    RegisterFunctions<WXmlNode>(table, L"FrozenItems", [this] { return m_frozen.Clone(true); });
    RegisterImageListAccessors(table, L"LensColorsList1", Binding::Getter<Framework::ImageList>::FromMember(this, &Self::Swatches1));
    RegisterFunctions<WXmlNode>(table, L"LensColorItem1", [] { return NewSwatchItem(Lens().color1); });
    AddAnyProperty(table, this, L"ActiveLensColor1", &Self::GetActiveLensColor1, &Self::SetActiveLensColor1);
    RegisterFunctions<QvoUtils::Any>(table, L"LensColorItem1ContextAsAny", [this] { return m_pickers[0].GetDataContextAsAny(); });
    RegisterImageListAccessors(table, L"LensColorsList2", Binding::Getter<Framework::ImageList>::FromMember(this, &Self::Swatches2));
    RegisterFunctions<WXmlNode>(table, L"LensColorItem2", [] { return NewSwatchItem(Lens().color2); });
    AddAnyProperty(table, this, L"ActiveLensColor2", &Self::GetActiveLensColor2, &Self::SetActiveLensColor2);
    RegisterFunctions<QvoUtils::Any>(table, L"LensColorItem2ContextAsAny", [this] { return m_pickers[1].GetDataContextAsAny(); });
    RegisterCommand(table, L"OnReset", this, &Self::OnReset);
}

std::uint32_t* LensPageDS::State() { return &CriteriaPages::Record().effects.effects[FindCriteria::SpecialEffects::Lens]; }

void LensPageDS::UpdateState() { PageState::Settle(*State(), Lens().typeCheck || Lens().frozenCheck); }

WXmlNode LensPageDS::GetSelectedType() { return ItemWith(m_types, L"index", Lens().type); }

void LensPageDS::SetSelectedType(const WXmlNode& item) {
    if (!item) return;
    // The current type is passed as the fallback, so an item without an index leaves it as it is.
    Lens().type = static_cast<std::uint32_t>(AttributeInt(item, L"index", static_cast<int>(Lens().type)));
    // The checks were made for the old type, whose rate range or colour may not apply to the new
    // one. They are cleared before UpdateTypePresentation because that call announces Rate and
    // Color. This happens even when the same type is chosen again.
    Lens().rateCheck = Lens().colorCheck = 0;
    UpdateTypePresentation();
    NotifyPropertyChanged(L"SelectedType");
}

WXmlNode LensPageDS::GetSelectedFrozen() { return ItemWith(m_frozen, L"index", Lens().frozen); }

void LensPageDS::SetSelectedFrozen(const WXmlNode& item) {
    if (!item) return;
    Lens().frozen = static_cast<std::uint32_t>(AttributeInt(item, L"index", static_cast<int>(Lens().frozen)));
    NotifyPropertyChanged(L"SelectedFrozen");
}

QvoUtils::Any LensPageDS::GetActiveLensColor1() { return QvoUtils::Any(Lens().color1); }
QvoUtils::Any LensPageDS::GetActiveLensColor2() { return QvoUtils::Any(Lens().color2); }

void LensPageDS::SetActiveLensColor1(const QvoUtils::Any& value) { SetLensColor(0, value); }
void LensPageDS::SetActiveLensColor2(const QvoUtils::Any& value) { SetLensColor(1, value); }

// The index 0 or 1 selects both the record's colour and its picker, so the two stay paired.
void LensPageDS::SetLensColor(int which, const QvoUtils::Any& value) {
    const CLR_COLORSPEC colour = QvoUtils::any_cast<CLR_COLORSPEC>(value);
    CLR_COLORSPEC& stored = which ? Lens().color2 : Lens().color1;
    // The record is written before Show. If the picker reports the shown colour back through its
    // callback, the comparison then finds it equal and Show is not called again.
    if (!(colour == stored)) {
        stored = colour;
        m_pickers[which].Show(colour);
    }
    // The swatch item is built from the same colour, so both names are announced together.
    NotifyPropertyChanged(which ? L"ActiveLensColor2,LensColorItem2" : L"ActiveLensColor1,LensColorItem1");
}

// Only the four checks are cleared; the chosen type, frozen choice, rate and colours stay in the
// record.
void LensPageDS::OnReset() {
    auto& l = Lens();
    l.typeCheck = l.frozenCheck = l.rateCheck = l.colorCheck = 0;
    NotifyPropertyChanged(L"Type,Frozen,Rate,Color");
}

void LensPageDS::UpdateTypePresentation() {
    // Defaults come first, so a type outside the table ends up with the rate button but neither
    // rate nor colour, and with the default captions.
    m_rateButtonVisible = true, m_rateVisible = false, m_colorVisible = false;
    m_text = Text(kPageText), m_rateText = Text(kRateText), m_colorText = Text(kColourText);
    // Drops a rate typed for another type. If the page opened at 50 and the user typed 800 under
    // type 4, choosing type 1 brings back 50.
    Lens().rate = m_rateAtStart;
    const std::uint32_t type = Lens().type;
    // The type is unsigned, so an index of -1 is stored as 4294967295 and this single test rejects
    // it as well.
    if (type < std::size(kTypes)) {
        const TypePresentation& p = kTypes[type];
        m_rateVisible = p.rate, m_colorVisible = p.colour, m_rateButtonVisible = p.rateButton;
        // Going from type 7, with its range 1 to 100, to type 6 leaves 1 to 100 in place, because
        // row 6 keeps the range.
        if (!p.keepRange) m_rateMin = p.min, m_rateMax = p.max;
        if (p.text) m_text = Text(p.text);
        if (p.rateText) m_rateText = Text(p.rateText);
        if (p.colourText) m_colorText = Text(p.colourText);
    }
    // Rate and Color are the check properties, while RateLens is the rate itself. All are
    // announced because the caller may have cleared the checks and the rate was reset above.
    NotifyPropertyChanged(L"Rate,Color,RateLens,RateLensMinValue,RateLensMaxValue");
    NotifyPropertyChanged(L"IsVisibleRate,IsVisibleColor,IsRateButtonVisible");
    NotifyPropertyChanged(L"Text,RateText,ColorText");
}
