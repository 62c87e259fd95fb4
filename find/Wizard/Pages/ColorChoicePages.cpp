/*
 * Runs four criteria pages, palettes and models for fills and for outlines, from one template and
 * constant tables. Each page class supplies Fields, the addresses of its words in the search
 * record, and Choices, its rows of property name and flag entry. The template registers one check
 * per row and works on the flags in place. Ticking a check does not change the page's state;
 * SetEnabled derives it from the flags when the page is switched on.
 */
#include "find/Wizard/Pages/ColorChoicePages.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"

using FindCriteria::FillKinds;
using FindCriteria::OutlineKinds;

namespace {

// The palettes, in property order. The two arrays differ only in where the
// metallic and the two pastel palettes lie; entry 18 is no palette's.
constexpr ColorChoice kFillPalettes[] = {
    {L"Uniform_Colors", 0}, {L"HKS_Colors", 1}, {L"HKS_E", 2}, {L"HKS_K", 3}, {L"HKS_N", 4}, {L"HKS_Z", 5},
    {L"FOCOLTONE_Colors", 6}, {L"PANTONE_solid_coated", 7}, {L"PANTONE_solid_uncoated", 8},
    {L"PANTONE_solid_matte", 9}, {L"PANTONE_process_coated", 10}, {L"PANTONE_hexachrome_coated", 11},
    {L"PANTONE_hexachrome_uncoated", 12}, {L"PANTONE_pastel_coated", 14}, {L"PANTONE_pastel_uncoated", 15},
    {L"PANTONE_metallic_coated", 13}, {L"TRUMATCH_Colors", 16}, {L"Websafe_colors", 17},
    {L"SpectraMaster_Color", 19}, {L"TOYO_COLOR_FINDER", 20}, {L"DIC_Colors", 21}, {L"Lab_Colors", 22},
    {L"PANTONE_MATCHING_SYSTEM_Coated_Mavik_10", 23}, {L"PANTONE_MATCHING_SYSTEM_Uncoated_Mavik_10", 24},
    {L"PANTONE_R_Mavik_8", 25}, {L"PANTONE_hexachrome_coated_Mavik_10", 26},
    {L"PANTONE_hexachrome_uncoated_Mavik_10", 27}, {L"PANTONE_Pastel_Colors_Coated_Mavik_10", 28},
    {L"PANTONE_Pastel_Colors_Uncoated_Mavik_10", 29}, {L"PANTONE_Metallic_Colors_Varnished_Mavik_10", 30},
    {L"PANTONE_R_process_coated_EURO", 31}, {L"PANTONE_R_solid_to_process_EURO", 32}, {L"SVG_Colors", 33},
};

// The outline array: as the fill's, with pastel before metallic.
constexpr auto OutlinePalettes() {
    // The length comes from the fill table, so a palette added there is carried into the outline
    // table too.
    std::array<ColorChoice, std::size(kFillPalettes)> palettes{};
    for (size_t i = 0; i < palettes.size(); ++i) {
        palettes[i] = kFillPalettes[i];
        // The names are pointers, so they are compared as string views; a plain == would compare
        // addresses.
        const std::wstring_view name = palettes[i].name;
        // The three changes only permute entries 13 to 15: pastel coated goes from 14 to 13,
        // pastel uncoated from 15 to 14 and metallic from 13 to 15. No two palettes share a flag
        // as a result.
        if (name == L"PANTONE_pastel_coated") palettes[i].entry = 13;
        if (name == L"PANTONE_pastel_uncoated") palettes[i].entry = 14;
        if (name == L"PANTONE_metallic_coated") palettes[i].entry = 15;
    }
    return palettes;
}
// Being at namespace scope gives the rows static lifetime, which the lambdas in BuildTable depend
// on.
constexpr auto kOutlinePalettes = OutlinePalettes();

// Fills and outlines share this table, since their model flags have the same order.
constexpr ColorChoice kModels[] = {{L"CMY", 0}, {L"CMYK", 1}, {L"RGB", 2}, {L"HSB", 3}, {L"HLS", 4},
                                   {L"Lab", 5}, {L"YIQ", 6}, {L"Grayscale", 7}, {L"RegColor", 8}};

// The index is not checked; callers pass the positions named in FillKinds and OutlineKinds.
std::uint32_t* FillWord(int index) { return &CriteriaPages::Record().fillKinds.kinds[index]; }
std::uint32_t* OutlineWord(int index) { return &CriteriaPages::Record().outlineKinds.kinds[index]; }

}  // namespace

// The order is that of ColorChoiceFields: state, prefix, first flag. An entry counts words from
// the first flag, so HKS_E with entry 2 lies two words after FirstPalette.
ColorChoiceFields FillGeneralColorPalettePageDS::Fields() {
    return {FillWord(FillKinds::PaletteCriteria), FillWord(FillKinds::PaletteChoice), FillWord(FillKinds::FirstPalette)};
}
ColorChoiceFields OutlineGeneralColorPalettePageDS::Fields() {
    return {OutlineWord(OutlineKinds::PaletteCriteria), OutlineWord(OutlineKinds::PaletteChoice), OutlineWord(OutlineKinds::FirstPalette)};
}
ColorChoiceFields FillGeneralColorModelPageDS::Fields() {
    return {FillWord(FillKinds::ModelCriteria), FillWord(FillKinds::ModelChoice), FillWord(FillKinds::FirstModel)};
}
ColorChoiceFields OutlineGeneralColorModelPageDS::Fields() {
    return {OutlineWord(OutlineKinds::ModelCriteria), OutlineWord(OutlineKinds::ModelChoice), OutlineWord(OutlineKinds::FirstModel)};
}
std::span<const ColorChoice> FillGeneralColorPalettePageDS::Choices() { return kFillPalettes; }
std::span<const ColorChoice> OutlineGeneralColorPalettePageDS::Choices() { return kOutlinePalettes; }
std::span<const ColorChoice> FillGeneralColorModelPageDS::Choices() { return kModels; }
std::span<const ColorChoice> OutlineGeneralColorModelPageDS::Choices() { return kModels; }

template <typename T>
void ColorChoicePageDS<T>::BuildTable() {
    auto& table = this->Table();
    CriteriaPages::RegisterPageEnabled(table, *this);
    // The lambdas keep a reference to the table row, not a copy, so Choices must return rows that
    // outlive the page.
    for (const ColorChoice& choice : T::Choices())
        CriteriaPages::RegisterFunctions<int>(
            table, choice.name, [this, &choice] { return Fields().flags[choice.entry] ? 1 : 0; },
            [this, &choice](const int& on) {
                // Any nonzero value is stored as 1. The state word is left as it is.
                Fields().flags[choice.entry] = on ? 1 : 0;
                this->NotifyPropertyChanged(choice.name);
            });
    DataSourcePropertyTable::RegisterCommand(table, L"OnReset", this, &ColorChoicePageDS::OnReset);
}

// Clears only the entries listed in the table, so palette entry 18 is not touched, and announces
// each property by itself.
template <typename T>
void ColorChoicePageDS<T>::ClearChoices() {
    for (const ColorChoice& choice : T::Choices()) {
        Fields().flags[choice.entry] = 0;
        this->NotifyPropertyChanged(choice.name);
    }
}

template <typename T>
void ColorChoicePageDS<T>::SetEnabled(bool on) {
    const ColorChoiceFields fields = Fields();
    if (on) {
        const auto choices = T::Choices();
        // The state is a snapshot of the flags: with only HKS_K ticked it becomes Specific, with
        // none ticked Any.
        const bool any = std::any_of(choices.begin(), choices.end(),
                                     [&](const ColorChoice& choice) { return fields.flags[choice.entry] != 0; });
        *fields.state = any ? PageState::Specific : PageState::Any;
    } else {
        // The prefix word is not cleared here; only OnReset does that.
        ClearChoices();
        *fields.state = PageState::Off;
    }
    this->NotifyPropertyChanged(L"PageEnabled");
}

// Sends no PageEnabled notice because the state word does not change.
template <typename T>
void ColorChoicePageDS<T>::OnReset() {
    *Fields().prefix = 0;
    ClearChoices();
}

// The member definitions are visible only in this source file, so each page class needs its
// instantiation here; without it, linking fails.
template class ColorChoicePageDS<FillGeneralColorPalettePageDS>;
template class ColorChoicePageDS<OutlineGeneralColorPalettePageDS>;
template class ColorChoicePageDS<FillGeneralColorModelPageDS>;
template class ColorChoicePageDS<OutlineGeneralColorModelPageDS>;
