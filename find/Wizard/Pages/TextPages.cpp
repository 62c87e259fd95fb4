/*
 * Publishes a text criteria block as named properties, so what the user interface writes lands
 * directly in the search criteria. Bind points the shared body at the block of the artistic,
 * paragraph or path text page and fills the choice lists. Accessors that touch criteria look the
 * block up again at each call, so nothing has to be copied back. Weight, underline, overline,
 * strikeout, placement and text effect share one 32-bit style word, and a setter must replace its
 * own bits and keep the others. The font check decides which weights are listed, so setting it
 * rebuilds that list. UpdateState reduces the checks to the page's state.
 */
#include "find/Wizard/Pages/TextPages.h"

#include <algorithm>
#include <bit>
#include <span>
#include <cmath>
#include <string>

#include "Framework/XmlContainer.h"
#include "ResourceLib/Resources.h"
#include "TextEngine/FontStyles.h"
#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/StyleCaptions.h"
#include "find/Replace/WidthUnitItems.h"

using FindCriteria::TextCriteria;

namespace {

// A caption's position here becomes the item's index and is the number stored in the criteria, so
// reordering the captions changes what a stored alignment means.
constexpr const wchar_t* kAlignmentItems[] = {
    L"1cb4117b-7a54-4df5-b3cd-a240cdd3fb28", L"5a6e9743-3810-4187-b9be-c0bc1172d340",
    L"a9dad88c-f157-4522-824f-20754bda2324", L"f816932a-6943-4d5d-9dd6-4e21fa67efab",
    L"7d89b385-3aa8-409b-af39-6f75fcea23fb", L"d6e7d551-71b7-498c-8015-90992ffdb208"};
// Shared by underline, overline and strikeout. The seven captions give indices 0 to 6, which fit
// the three bits each of those fields has.
constexpr const wchar_t* kLineItems[] = {
    L"ea0c18e9-9b22-4dc3-8777-b1b7b3c06f34", L"ed478dc6-df31-45dc-8f03-8ea99bf6dd4d",
    L"abb3b7f3-6051-4dc6-8e53-ec21237caa00", L"b2eedece-7b3b-437c-b048-2a47c6f7752c",
    L"bf3a4615-d574-4999-9aa8-af45b1e3f47f", L"60edd30e-cd01-417a-96d7-43e72ec9ad30",
    L"bd845a4a-3878-4e8c-9c2e-d003fdfb976e"};
constexpr const wchar_t* kPlacementItems[] = {L"aaf5a94a-86d1-dfa3-4255-ecd868b80b8e",
                                              L"1b303f84-952b-d8bf-49a2-7b553df973f0",
                                              L"660844cb-dc7b-2d88-4879-e25819828797"};
constexpr const wchar_t* kTextEffectItems[] = {L"ea0c18e9-9b22-4dc3-8777-b1b7b3c06f34",
                                               L"d7dddf66-517b-0396-4af3-098d88e6b5b1",
                                               L"3e4e8431-5766-329d-495b-c6d89b934cd4"};
// The bits of the style word that the weight code may replace.
constexpr std::uint32_t kStyleMask = kAllFontStyles;
// One change of the font check can alter all five of these: the check, the list, its current item,
// the availability and, through the availability, the weight check.
constexpr const wchar_t* kFontNotice = L"FontChecked,WeightComboItems,WeightComboCurrentItem,WeightAvailable,WeightChecked";

// The checks as properties, in the order the reset clears them.
struct CheckProperty {
    const wchar_t* name;
    int check;  // WTextPageDS::Check; -1: the text check
};
// The order matters twice: OnReset walks it from top to bottom, and BuildTable registers
// WeightAvailable between the fourth and fifth entries.
constexpr CheckProperty kChecks[] = {
    {L"TextChecked", -1},
    {L"FontChecked", WTextPageDS::FontCheck},
    {L"SizeChecked", WTextPageDS::SizeCheck},
    {L"WeightChecked", WTextPageDS::WeightCheck},
    {L"AlignmentChecked", WTextPageDS::AlignmentCheck},
    {L"UnderlineChecked", WTextPageDS::UnderlineCheck},
    {L"OverlineChecked", WTextPageDS::OverlineCheck},
    {L"StrikeoutChecked", WTextPageDS::StrikeoutCheck},
    {L"PlacementChecked", WTextPageDS::PlacementCheck},
    {L"TextEffectChecked", WTextPageDS::TextEffectCheck},
};

// A field of bits of the style word and its choice list.
struct StyleField {
    const wchar_t* items;
    const wchar_t* current;
    // The lowest bit of the field and its number of bits. Underline, at 18 with 3 bits, covers
    // bits 18 to 20, and overline starts right after it at 21.
    int shift, width;
};
// Must stay in the same order as the array of list nodes in BuildTable, which is matched to it by
// position.
constexpr StyleField kStyleFields[] = {
    {L"UnderlineComboItems", L"UnderlineComboCurrentItem", 18, 3},
    {L"OverlineComboItems", L"OverlineComboCurrentItem", 21, 3},
    {L"StrikeoutComboItems", L"StrikeoutComboCurrentItem", 24, 3},
    {L"PlacementComboItems", L"PlacementComboCurrentItem", 27, 2},
    {L"TextEffectComboItems", L"TextEffectComboCurrentItem", 29, 2},
};

QvoString Number(long long value) { return QvoString::FromUtf8(std::to_string(value)); }

// Only appends, numbering from 0, so a list that is filled again has to be emptied first.
void AddItems(WXmlNode container, std::span<const wchar_t* const> captions) {
    Framework::XmlContainer list(container);
    for (size_t i = 0; i < captions.size(); ++i)
        list.CreateItem(Framework::Resources::GetString(captions[i]), QvoString(), QvoString())
            .SetAttribute(L"index", Number(static_cast<long long>(i)));
}

}  // namespace

// These three functions name the block in the shared criteria record that TextShellDS::BindBody
// hands to Bind for each page.
FindCriteria::TextCriteria& WArtisticTextPageDS::Block() { return CriteriaPages::Record().artisticText; }
FindCriteria::TextCriteria& WParagraphTextPageDS::Block() { return CriteriaPages::Record().paragraphText; }
FindCriteria::TextCriteria& WTextOnPathPageDS::Block() { return CriteriaPages::Record().pathText; }

// Makes eight empty containers. Their contents depend on a block, so they are filled in Bind;
// until then Block() answers the page's own m_unbound.
WTextPageDS::WTextPageDS() {
    m_document.LoadFromText(L"<WTextPageDS/>");
    WXmlNode root = m_document.GetRootElement();
    for (WXmlNode* list : {&m_sizeUnits, &m_weights, &m_alignment, &m_underline, &m_overline, &m_strikeout,
                           &m_placement, &m_textEffect})
        *list = root.AppendChild(L"container");
    AddPostConstructCallback([this] { BuildTable(); });
}

void WTextPageDS::BuildTable() {
    using CriteriaPages::RegisterFunctions;
    using namespace DataSourcePropertyTable;
    auto& table = Table();
    RegisterFunctions<int>(table, L"PageEnabled", [this] { return IsEnabled() ? 1 : 0; },
                           [this](const int& on) { SetEnabled(on != 0); });
    auto check = [&](const CheckProperty& property) {
        // The lambdas keep a reference to the property after this function returns. That holds
        // because the entries of kChecks have static storage; a local copy would not do.
        RegisterFunctions<int>(
            table, property.name,
            [this, &property] {
                return static_cast<int>(property.check < 0 ? Block().searchText : Block().attributes[property.check]);
            },
            [this, &property](const int& value) {
                // The font check also decides the weight list, so it takes the longer path, which
                // sends its own notice.
                if (property.check == FontCheck) return SetFontChecked(value);
                (property.check < 0 ? Block().searchText : Block().attributes[property.check]) =
                    static_cast<std::uint32_t>(value);
                NotifyPropertyChanged(property.name);
            });
    };
    // Registration order: text, font, size, weight, then the rest.
    for (int i = 0; i < 4; ++i) check(kChecks[i]);
    RegisterIntAccessors(table, L"WeightAvailable", Binding::Getter<int>::FromMember(this, &WTextPageDS::GetWeightAvailable));
    for (size_t i = 4; i < std::size(kChecks); ++i) check(kChecks[i]);
    RegisterFunctions<QvoString>(table, L"TextToFind", [this] { return FindFieldText(Block().text); },
                                 [this](const QvoString& text) {
                                     SetFindFieldText(Block().text, text);
                                     NotifyPropertyChanged(L"TextToFind");
                                 });
    RegisterFunctions<int>(table, L"MatchCaseChecked", [this] { return static_cast<int>(Block().comparison); },
                           [this](const int& value) {
                               Block().comparison = static_cast<std::uint32_t>(value);
                               NotifyPropertyChanged(L"MatchCaseChecked");
                           });
    // The size is stored in an unsigned word but read as signed, so 0xFFFFFFFF comes back as -1
    // and not as 4294967295.
    RegisterFunctions<double>(
        table, L"FontSize",
        [this] { return static_cast<double>(static_cast<std::int32_t>(Block().attributes[TextCriteria::LatinSize])); },
        [this](const double& size) {
            Block().attributes[TextCriteria::LatinSize] = static_cast<std::uint32_t>(TruncatedWidth(size));
        });
    RegisterFunctions<double>(table, L"FontSizeMinValue", [] { return 4.0; });
    RegisterFunctions<double>(table, L"FontSizeMaxValue", [] { return 10583333.0; });
    RegisterFunctions<WXmlNode>(table, L"SizeUnitComboItems", [this] { return m_sizeUnits.Clone(true); });
    RegisterFunctions<WXmlNode>(
        table, L"SizeUnitComboCurrentItem", [this] { return CriteriaPages::ItemWith(m_sizeUnits, L"index", Block().sizeUnit); },
        [this](const WXmlNode& node) {
            if (!node.IsValid()) return;
            const int unit = CriteriaPages::AttributeInt(node, L"index", -1);
            // Here -1 stands for a missing index, and the unit is left alone. The other choices
            // fall back to index 0 instead.
            if (unit == -1) return;
            Block().sizeUnit = static_cast<std::uint8_t>(unit);
            // FontSizeUnit reads the same field, so it has to be announced too.
            NotifyPropertyChanged(L"SizeUnitComboCurrentItem,FontSizeUnit");
        });
    RegisterFunctions<int>(table, L"FontSizeUnit", [this] { return static_cast<int>(Block().sizeUnit); });
    RegisterFunctions<WXmlNode>(table, L"WeightComboItems", [this] { return m_weights.Clone(true); });
    AddXmlNodePropertyAlt(table, this, L"WeightComboCurrentItem", &WTextPageDS::GetWeightComboCurrentItem,
                          &WTextPageDS::SetWeightComboCurrentItem);
    RegisterFunctions<WXmlNode>(table, L"AlignmentComboItems", [this] { return m_alignment; });
    RegisterFunctions<WXmlNode>(
        table, L"AlignmentComboCurrentItem",
        [this] { return CriteriaPages::ItemWith(m_alignment, L"index", Block().attributes[kAlignment]); },
        [this](const WXmlNode& node) {
            if (!node.IsValid()) return;
            Block().attributes[kAlignment] = static_cast<std::uint32_t>(CriteriaPages::AttributeInt(node, L"index", 0));
            NotifyPropertyChanged(L"AlignmentComboCurrentItem");
        });
    const WXmlNode lists[] = {m_underline, m_overline, m_strikeout, m_placement, m_textEffect};
    for (size_t i = 0; i < std::size(kStyleFields); ++i) {
        const StyleField& field = kStyleFields[i];
        // The copy is a handle to the same node. It keeps showing the current items because
        // BuildLists replaces a list's children and never the node itself.
        const WXmlNode list = lists[i];
        // For placement, width 2 and shift 27 give 3 << 27, which is 0x18000000.
        const std::uint32_t mask = ((1u << field.width) - 1) << field.shift;
        RegisterFunctions<WXmlNode>(table, field.items, [list] { return list; });
        RegisterFunctions<WXmlNode>(
            table, field.current,
            [this, list, &field, mask] { return CriteriaPages::ItemWith(list, L"index", (StyleWord() & mask) >> field.shift); },
            [this, &field, mask](const WXmlNode& node) {
                if (!node.IsValid()) return;
                const auto value = static_cast<std::uint32_t>(CriteriaPages::AttributeInt(node, L"index", 0));
                // Clears the field, then puts in the new value, cut to the field's width so it
                // can't spill into a neighbour. Underline index 5 sets 0x140000 within the mask
                // 0x1C0000; an index of 9 would be stored as 1.
                StyleWord() = (StyleWord() & ~mask) | ((value << field.shift) & mask);
                NotifyPropertyChanged(field.current);
            });
    }
    RegisterCommand(table, L"OnReset", this, &WTextPageDS::OnReset);
}

// Runs at every Bind, so the old items go first to avoid duplicates. The weight list is missing
// from this loop because RebuildWeightList empties it itself.
void WTextPageDS::BuildLists() {
    for (WXmlNode* list : {&m_sizeUnits, &m_alignment, &m_underline, &m_overline, &m_strikeout, &m_placement,
                           &m_textEffect})
        for (const WXmlNode& item : list->GetChildren()) list->RemoveChild(item);
    FillWidthUnitItems(m_sizeUnits);
    RebuildWeightList();
    AddItems(m_alignment, kAlignmentItems);
    for (WXmlNode* list : {&m_underline, &m_overline, &m_strikeout}) AddItems(*list, kLineItems);
    AddItems(m_placement, kPlacementItems);
    AddItems(m_textEffect, kTextEffectItems);
}

// Keeps a pointer to the block, which must therefore outlive the binding. The pointer has to be
// set first, since everything after it works through Block().
void WTextPageDS::Bind(FindCriteria::TextCriteria& block, int pageNumber) {
    m_block = &block;
    m_pageNumber = pageNumber;
    // A block without a style takes the default font's.
    if ((StyleWord() & kStyleMask) == 0) StyleWord() |= 1u;
    // Follows the style default above, because building the weight list reads the style bits to
    // find the current weight.
    BuildLists();
    RefreshFontListEnabling();
}

int WTextPageDS::Typeface() { return static_cast<std::int32_t>(Block().attributes[TextCriteria::LatinTypeface]); }

// A page number without a kind state counts as disabled.
bool WTextPageDS::IsEnabled() {
    const std::uint32_t* state = CriteriaPages::KindState(m_pageNumber);
    return state && *state != PageState::Off;
}

void WTextPageDS::SetEnabled(bool on) {
    if (std::uint32_t* state = CriteriaPages::KindState(m_pageNumber)) PageState::Enable(*state, on);
    RefreshFontListEnabling();
    NotifyPropertyChanged(L"PageEnabled");
}

// Counts the checks only, not the values they guard: AlignmentCheck at place 8 makes the page
// active, while the alignment index at place 21 has no say. This relies on the checks filling
// places 0 to 8 of the attributes.
void WTextPageDS::UpdateState() {
    std::uint32_t* state = CriteriaPages::KindState(m_pageNumber);
    if (!state) return;
    const TextCriteria& block = Block();
    const bool any = block.searchText != 0 ||
                     std::any_of(block.attributes, block.attributes + AttributeCheckCount, [](std::uint32_t c) { return c != 0; });
    PageState::Settle(*state, any);
}

void WTextPageDS::RefreshFontListEnabling() {
    // The font list lives beside the page only where the user interface
    // provides one; without it there is nothing to enable.
}

// Lists the weights to choose from and brings the style bits, value12 and the weight check into
// line with them. A negative typeface leaves the list as it was; one whose styles can't be found
// leaves it empty.
void WTextPageDS::RebuildWeightList() {
    const int typeface = Typeface();
    if (typeface < 0) return;
    TextCriteria& block = Block();
    const std::optional<std::uint32_t> styles = HXTGetTypefaceStyles(typeface);
    for (const WXmlNode& item : m_weights.GetChildren()) m_weights.RemoveChild(item);
    if (!styles) return;
    const bool fontChecked = block.attributes[FontCheck] != 0;
    std::uint32_t style = StyleWord() & kStyleMask;
    // When the font is compared, a style the typeface lacks can't stay chosen, as no list item
    // would stand for it.
    if (fontChecked && !(style & *styles)) {
        // Isolates the lowest set bit, the first style the typeface has. Styles 1100 in binary
        // give 0100.
        style = *styles & (~*styles + 1);
        StyleWord() = (StyleWord() & ~kStyleMask) | style;
    }
    // With the font compared, only its own styles are offered; otherwise any style may be searched
    // for.
    const std::vector<std::uint32_t> listed = fontChecked ? HXTGetCurrentFontStylesNameArray(*styles) : HXTGetAllStylesNameArray();
    Framework::XmlContainer list(m_weights);
    // value12 is the current weight's position in the list, not its style bit. It stays at 0, the
    // first item, when nothing listed matches.
    block.value12 = 0;
    for (size_t position = 0; position < listed.size(); ++position) {
        // The number of the style bit selects the caption: 0x8 gives 3.
        const int bit = std::countr_zero(listed[position]);
        list.CreateItem(Framework::Resources::GetString(kStyleCaptionKeys[bit]), QvoString(), QvoString())
            .SetAttribute(L"index", Number(static_cast<long long>(position)));
        if (listed[position] & style) block.value12 = static_cast<std::uint32_t>(position);
    }
    // A single weight leaves nothing to choose, so with the font compared the weight check is
    // dropped as well.
    m_weightsAvailable = listed.size() >= 2;
    if (fontChecked && !m_weightsAvailable) block.attributes[WeightCheck] = 0;
}

// The check is stored before the rebuild, which reads it, and the notice comes last so that
// listeners find the new list.
void WTextPageDS::SetFontChecked(const int& value) {
    Block().attributes[FontCheck] = static_cast<std::uint32_t>(value);
    RefreshFontListEnabling();
    RebuildWeightList();
    NotifyPropertyChanged(kFontNotice);
}

// Without the font check every style is listed, so the weight is available whatever
// m_weightsAvailable says.
int WTextPageDS::GetWeightAvailable() { return Block().attributes[FontCheck] == 0 || m_weightsAvailable ? 1 : 0; }

WXmlNode WTextPageDS::GetWeightComboCurrentItem() { return CriteriaPages::ItemWith(m_weights, L"index", Block().value12); }

void WTextPageDS::SetWeightComboCurrentItem(const WXmlNode& node) {
    if (!node.IsValid()) return;
    const int index = CriteriaPages::AttributeInt(node, L"index", 0);
    const bool fontChecked = Block().attributes[FontCheck] != 0;
    // The index is a position in the list as RebuildWeightList built it, so the same choice
    // between the typeface's styles and all styles must be made here. Unknown styles count as 0.
    const std::vector<std::uint32_t> names =
        fontChecked ? HXTGetCurrentFontStylesNameArray(HXTGetTypefaceStyles(Typeface()).value_or(0)) : HXTGetAllStylesNameArray();
    // A position outside the list changes nothing and sends no notice.
    if (index < 0 || static_cast<size_t>(index) >= names.size()) return;
    // The style bit and value12 describe the same choice and must change together.
    StyleWord() = (StyleWord() & ~kStyleMask) | names[static_cast<size_t>(index)];
    Block().value12 = static_cast<std::uint32_t>(index);
    NotifyPropertyChanged(L"WeightComboCurrentItem");
}

// Clears the checks and leaves the text, size and choices in place. The font check goes through
// SetFontChecked so that the weight list returns to all styles, and its notice is sent there.
void WTextPageDS::OnReset() {
    for (const CheckProperty& property : kChecks) {
        if (property.check == FontCheck) {
            SetFontChecked(0);
            continue;
        }
        (property.check < 0 ? Block().searchText : Block().attributes[property.check]) = 0;
        NotifyPropertyChanged(property.name);
    }
}
