/*
 * Keeps the find and replace choices for text as bindable properties and moves them to and from
 * the criteria records. LoadFromCriteria fills switches, sizes, units and weight lists once; the
 * setters then change members and notify, and ApplyCriteria writes switches, fonts and sizes back.
 * A weight or font change goes into the record's block at once, because the weight lists are built
 * from it. The font picker reaches this code through a selector, whose GetSelectedFonts calls
 * OnFontChanged. Block, weight list and selector font have to be kept in step.
 */
#include "find/Replace/WReplaceTextDS.h"

#include <string>

#include "DocEngine/DrawText.h"
#include "DocEngine/Typefaces.h"
#include "FontList/AssetListPrefs.h"
#include "Framework/DataContext.h"
#include "ResourceLib/Resources.h"
#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/StyleCaptions.h"
#include "find/Replace/WReplaceDialogDS.h"
#include "find/Replace/WidthUnitItems.h"

using FindCriteria::TextCriteria;

namespace {

// Indexed by side, then by Switch, so the order has to follow both enums. SetSwitch announces
// changes under the same names that BuildTable registers.
constexpr const wchar_t* kSwitchNames[2][WReplaceTextDS::SwitchKinds] = {
    {L"FindFontChecked", L"FindWeightChecked", L"FindSizeChecked"},
    {L"ReplaceFontChecked", L"ReplaceWeightChecked", L"ReplaceSizeChecked"}};
constexpr int kSwitchPlaces[WReplaceTextDS::SwitchKinds] = {TextCriteria::TypefaceCheck, TextCriteria::WeightCheck,
                                                           TextCriteria::SizeCheck};
constexpr int kStyleBitCount = kFontStyleCount;
constexpr std::uint32_t kStyleMask = kAllFontStyles;
constexpr int kObjectKinds[] = {FindCriteria::ArtisticTextKind, FindCriteria::ParagraphTextKind, FindCriteria::PathTextKind};

QvoString Number(long long value) { return QvoString::FromUtf8(std::to_string(value)); }

// The block holds unsigned words; read as signed, 0xFFFFFFFF becomes -1. FillWeightList and
// WeightBit take a negative value as no typeface.
int Typeface(const std::uint32_t* block) { return static_cast<std::int32_t>(block[TextCriteria::LatinTypeface]); }

void SetKinds(CFindInfo& record, std::uint32_t value) {
    if (record.kindValues.size() < FindCriteria::BuiltInKindCount) record.kindValues.resize(FindCriteria::BuiltInKindCount);
    for (int kind : kObjectKinds) record.kindValues[kind] = value;
}

// Fills the weight list from the block: every style bit, or with the
// filter only the typeface's (moving the block's style onto one it has).
// A typeface without style information leaves the list as it was.
void FillWeightList(std::uint32_t* block, WXmlNode& list, WXmlNode& current, bool filter) {
    const int typeface = Typeface(block);
    const std::optional<std::uint32_t> styles = typeface < 0 ? std::nullopt : HXTGetTypefaceStyles(typeface);
    if (!styles || !(*styles & kStyleMask)) return;
    std::uint32_t& bits = block[TextCriteria::StyleBits];
    // Styles 0x50 and a block style of 0x01 share no bit, so the search climbs from bit 0 to bit 4
    // and the block gets 0x10. This changes the criteria record, not just the list; bits outside
    // the mask are kept.
    if (filter && !(bits & *styles & kStyleMask)) {
        std::uint32_t style = 1;
        while (!(style & *styles) && style < (1u << (kStyleBitCount - 1))) style <<= 1;
        bits = (bits & ~kStyleMask) | style;
    }
    for (WXmlNode child : list.GetChildren()) list.RemoveChild(child);
    int count = 0, chosen = 0;
    for (int i = 0; i < kStyleBitCount; ++i) {
        if (filter && !(*styles & (1u << i))) continue;
        WXmlNode item = list.AppendChild(L"itemData");
        item.SetAttribute(L"text", Framework::Resources::GetString(kStyleCaptionKeys[i]));
        // The id is the position in this list, not the bit number. With the filter and styles
        // 0x12, bit 1 gets id 0 and bit 4 gets id 1. Without the filter the two numbers agree.
        item.SetAttribute(L"weightId", Number(count));
        if ((1u << i) == (bits & kStyleMask)) chosen = count;
        ++count;
    }
    // When the block's style matches no listed bit exactly, chosen is still 0 and the first item
    // becomes current.
    current = list.SelectSingleNode(L"itemData[@weightId=$id]", {{L"id", Number(chosen)}});
}

// The style bit of the index-th listed weight; past the typeface's last
// style, bit 6.
std::uint32_t WeightBit(int index, int typeface, bool filter) {
    if (index < 0 || index >= kStyleBitCount) return 1u << 6;
    if (!filter) return 1u << index;
    // Has to count as FillWeightList does, with the filter and typeface that built the list, or
    // the id lands on another style. For styles 0x12 and index 1, bit 1 is passed with seen at 0
    // and bit 4 returns 0x10.
    const std::uint32_t styles = typeface < 0 ? 0 : HXTGetTypefaceStyles(typeface).value_or(0);
    for (int i = 0, seen = 0; i < kStyleBitCount; ++i)
        if (styles & (1u << i) && seen++ == index) return 1u << i;
    return 1u << 6;
}

}  // namespace

// An empty vector or a null first entry keeps the current font. Fonts after the first are ignored.
void WFindReplaceFontSelector::SetSelectedFonts(const FontList::FontVector& fonts) {
    if (!fonts.empty() && fonts.front()) font = fonts.front();
}

// Doubles as the change report: the first call that has a font just marks the selector
// initialised, later ones call the owner before returning, whether or not the font differs. Calls
// without a font do not use up that first one.
FontList::FontVector WFindReplaceFontSelector::GetSelectedFonts() {
    if (!font) return {};
    if (!initialised)
        initialised = true;
    else if (owner)
        owner->OnFontChanged(role);
    return {font};
}

WReplaceTextDS::WReplaceTextDS() {
    AddPostConstructCallback([this] { BuildTable(); });
    m_items.LoadFromText(L"<uiConfig/>");
    WXmlNode root = m_items.GetRootElement();
    m_units = root.AppendChild(L"container");
    m_weights[FindSide] = root.AppendChild(L"container");
    m_weights[ReplaceSide] = root.AppendChild(L"container");
}

void WReplaceTextDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using T = WReplaceTextDS;
    auto& table = Table();
    AddIntGetter(table, this, L"EnableFindWeightCheck", &T::GetEnableOf<FindSide>);
    AddIntGetter(table, this, L"EnableReplaceWeightCheck", &T::GetEnableOf<ReplaceSide>);
    using Get = int (T::*)();
    using Put = void (T::*)(const int&);
    // Rows follow Side and columns follow Switch, as in kSwitchNames; the loop pairs them by
    // index, so an entry out of order would bind a name to another switch.
    const std::pair<Get, Put> switches[2][SwitchKinds] = {
        {{&T::GetSwitchOf<FindSide, FontSwitch>, &T::PutSwitchOf<FindSide, FontSwitch>},
         {&T::GetSwitchOf<FindSide, WeightSwitch>, &T::PutSwitchOf<FindSide, WeightSwitch>},
         {&T::GetSwitchOf<FindSide, SizeSwitch>, &T::PutSwitchOf<FindSide, SizeSwitch>}},
        {{&T::GetSwitchOf<ReplaceSide, FontSwitch>, &T::PutSwitchOf<ReplaceSide, FontSwitch>},
         {&T::GetSwitchOf<ReplaceSide, WeightSwitch>, &T::PutSwitchOf<ReplaceSide, WeightSwitch>},
         {&T::GetSwitchOf<ReplaceSide, SizeSwitch>, &T::PutSwitchOf<ReplaceSide, SizeSwitch>}}};
    for (int side = 0; side < 2; ++side)
        for (int which = 0; which < SwitchKinds; ++which)
            RegisterIntAccessors(table, kSwitchNames[side][which],
                                 Binding::Getter<int>::FromMember(this, switches[side][which].first),
                                 Binding::Setter<int>::FromMember(this, switches[side][which].second));
    using DGet = Binding::Getter<double>;
    using DPut = Binding::Setter<double>;
    RegisterDoubleAccessors(table, L"FindSize", DGet::FromMember(this, &T::GetSizeOf<FindSide>),
                            DPut::FromMember(this, &T::PutSizeOf<FindSide>));
    RegisterDoubleAccessors(table, L"ReplaceSize", DGet::FromMember(this, &T::GetSizeOf<ReplaceSide>),
                            DPut::FromMember(this, &T::PutSizeOf<ReplaceSide>));
    RegisterDoubleAccessors(table, L"TextSizeMin", DGet::FromMember(this, &T::GetTextSizeMin));
    RegisterDoubleAccessors(table, L"TextSizeMax", DGet::FromMember(this, &T::GetTextSizeMax));
    AddIntGetter(table, this, L"FindSizeUnit", &T::GetSizeUnitOf<FindSide>);
    AddIntGetter(table, this, L"ReplaceSizeUnit", &T::GetSizeUnitOf<ReplaceSide>);
    AddXmlNodePropertyAlt(table, this, L"UnitsList", &T::GetUnitsList);
    AddXmlNodePropertyAlt(table, this, L"FindSizeItem", &T::GetSizeItemOf<FindSide>, &T::PutSizeItemOf<FindSide>);
    AddXmlNodePropertyAlt(table, this, L"ReplaceSizeItem", &T::GetSizeItemOf<ReplaceSide>, &T::PutSizeItemOf<ReplaceSide>);
    AddXmlNodePropertyAlt(table, this, L"FindWeightsList", &T::GetWeightsListOf<FindSide>);
    AddXmlNodePropertyAlt(table, this, L"ReplaceWeightsList", &T::GetWeightsListOf<ReplaceSide>);
    AddXmlNodePropertyAlt(table, this, L"FindWeight", &T::GetWeightItemOf<FindSide>, &T::PutWeightItemOf<FindSide>);
    AddXmlNodePropertyAlt(table, this, L"ReplaceWeight", &T::GetWeightItemOf<ReplaceSide>, &T::PutWeightItemOf<ReplaceSide>);
    AddAnyProperty(table, this, L"FindFontContext", &T::GetFontContextOf<FindSide>);
    AddAnyProperty(table, this, L"ReplaceFontContext", &T::GetFontContextOf<ReplaceSide>);
}

// Looked up on each call instead of being stored, since loading a criteria file replaces the
// search record.
std::uint32_t* WReplaceTextDS::Block(Side side) {
    CFindInfo* record = side == FindSide ? CFindInfo::GetFindInstance(1) : CFindInfo::GetReplaceInstance();
    return record->artisticText.attributes;
}

void WReplaceTextDS::AnnounceEnableState() {
    IDataContext* context = GetDataContext();
    IDataSource* dialog = context ? context->FindDataSource(WReplaceDialogDS::GetRegisteredName()) : nullptr;
    if (auto* page = dialog ? dynamic_cast<WReplaceDialogDS*>(dialog->GetDataSourceBase()) : nullptr)
        page->NotifyPropertyChanged(L"EnableFind,EnableReplace");
}

// The weight check is available with the font switch off, or when the list offers two or more
// weights. With the font switch on, a list of one or no items gives 0.
int WReplaceTextDS::GetEnableWeightCheck(Side side) {
    return !m_switches[side][FontSwitch] || m_weights[side].GetChildren().size() > 1 ? 1 : 0;
}

int WReplaceTextDS::GetSizeUnit(Side side) const {
    const WXmlNode& item = m_sizeItems[side];
    return item ? static_cast<int>(std::wcstol(item.GetAttribute(L"index").c_str(), nullptr, 10)) : 0;
}

// The early return also ends the recursion with FindWeightGuard: turning the find weight on with
// one listed weight makes the guard switch it off, and the nested call's own guard then finds it
// already off.
void WReplaceTextDS::SetSwitch(Side side, Switch which, bool on) {
    if (m_switches[side][which] == on) return;
    m_switches[side][which] = on;
    NotifyPropertyChanged(kSwitchNames[side][which]);
    if (which == FontSwitch) HandFontSwitchToList(side);
    if (which == WeightSwitch) {
        RefillWeights(side);
        if (side == FindSide) FindWeightGuard();
    }
    AnnounceEnableState();
    m_modified = true;
}

void WReplaceTextDS::HandFontSwitchToList(Side side) {
    IDataContext* context = GetFontContext(side);
    IDataSource* list = context ? context->FindDataSource(FontDS::GetRegisteredName()) : nullptr;
    if (auto* fonts = list ? dynamic_cast<FontDS*>(list->GetDataSourceBase()) : nullptr)
        fonts->SetEnabledState(m_switches[side][FontSwitch]);
}

void WReplaceTextDS::RefillWeights(Side side) {
    FillWeightList(Block(side), m_weights[side], m_weightItems[side], m_switches[side][FontSwitch]);
    NotifyPropertyChanged(side == FindSide ? L"FindWeightsList,FindWeight" : L"ReplaceWeightsList,ReplaceWeight");
}

// Turns the find weight switch off when fewer than two weights are listed. The enable property is
// announced in either case, as the count may have changed.
void WReplaceTextDS::FindWeightGuard() {
    if (m_weights[FindSide].GetChildren().size() < 2) SetSwitch(FindSide, WeightSwitch, false);
    NotifyPropertyChanged(L"EnableFindWeightCheck");
}

void WReplaceTextDS::SetSize(Side side, double size) {
    if (size == m_sizes[side]) return;
    m_sizes[side] = size;
    m_modified = true;
    NotifyPropertyChanged(side == FindSide ? L"FindSize" : L"ReplaceSize");
}

void WReplaceTextDS::SetSizeItem(Side side, const WXmlNode& item) {
    if (!item || item == m_sizeItems[side]) return;
    m_sizeItems[side] = item;
    m_modified = true;
    NotifyPropertyChanged(side == FindSide ? L"FindSizeItem,FindSizeUnit" : L"ReplaceSizeItem,ReplaceSizeUnit");
}

// Writes the style into the record without waiting for ApplyCriteria. The selector has to follow,
// because ApplyCriteria writes the selector font's style into the block and would otherwise bring
// the old weight back.
void WReplaceTextDS::SetWeightItem(Side side, const WXmlNode& item) {
    if (!item || item == m_weightItems[side]) return;
    m_weightItems[side] = item;
    std::uint32_t* block = Block(side);
    const int index = static_cast<int>(std::wcstol(item.GetAttribute(L"weightId").c_str(), nullptr, 10));
    const std::uint32_t bit = WeightBit(index, Typeface(block), m_switches[side][FontSwitch]);
    block[TextCriteria::StyleBits] = (block[TextCriteria::StyleBits] & ~kStyleMask) | bit;
    BringSelectorInLine(m_selectors[side], block);
    m_modified = true;
    NotifyPropertyChanged(side == FindSide ? L"FindWeight" : L"ReplaceWeight");
}

// Puts one typeface into the Latin, far-east and right-to-left places alike. A font whose style
// has no bit in the mask leaves the block's style as it was, and without a font the block is
// untouched.
void WReplaceTextDS::WriteFontIntoBlock(const WFindReplaceFontSelector& selector, std::uint32_t* block) {
    if (!selector.font) return;
    const int typeface = selector.font->GetTypeface(Typeface(block));
    block[TextCriteria::LatinTypeface] = block[TextCriteria::FarEastTypeface] = block[TextCriteria::RightToLeftTypeface] =
        static_cast<std::uint32_t>(typeface);
    if (const std::uint32_t style = selector.font->GetStyle() & kStyleMask)
        block[TextCriteria::StyleBits] = (block[TextCriteria::StyleBits] & ~kStyleMask) | style;
}

// Works in either direction: a block with a typeface and a style yields a new selector font, in
// the closest style available; a block lacking one of them is filled from the selector's font
// instead. A selector without a font is left alone.
void WReplaceTextDS::BringSelectorInLine(WFindReplaceFontSelector& selector, std::uint32_t* block) {
    if (!selector.font) return;
    // The user interface here is neither right-to-left nor far-east: the
    // Latin typeface is the one shown.
    const int typeface = Typeface(block);
    const std::uint32_t style = block[TextCriteria::StyleBits] & kStyleMask;
    if (typeface >= 0 && style)
        selector.font = IHXTFONT::Create(typeface, HXTGetClosestAvailableStyle(typeface, style));
    else
        WriteFontIntoBlock(selector, block);
}

// The font goes into the block before the refill, which reads typeface and style from there. A
// role that is neither side's returns without marking the page modified.
void WReplaceTextDS::OnFontChanged(int role) {
    if (role == WFindReplaceFontSelector::ReplaceRole) {
        WriteFontIntoBlock(m_selectors[ReplaceSide], Block(ReplaceSide));
        RefillWeights(ReplaceSide);
        // A single style leaves nothing to choose, so the weight switch goes off. This sets the
        // member directly and repeats the steps of SetSwitch: notify, refill, announce, mark
        // modified.
        if (m_weights[ReplaceSide].GetChildren().size() < 2 && m_switches[ReplaceSide][WeightSwitch]) {
            m_switches[ReplaceSide][WeightSwitch] = false;
            NotifyPropertyChanged(L"ReplaceWeightChecked");
            RefillWeights(ReplaceSide);
            AnnounceEnableState();
            m_modified = true;
        }
        NotifyPropertyChanged(L"EnableReplaceWeightCheck");
    } else if (role == WFindReplaceFontSelector::FindRole) {
        WriteFontIntoBlock(m_selectors[FindSide], Block(FindSide));
        RefillWeights(FindSide);
        FindWeightGuard();
    } else {
        return;
    }
    m_modified = true;
}

// A context once made is returned from then on. A failed creation gives null and is not
// remembered, so the next call tries again.
IDataContext* WReplaceTextDS::GetFontContext(Side side) {
    if (m_fontContexts[side]) return m_fontContexts[side];
    IDataContext* own = GetDataContext();
    IDataContext* context = own ? own->CreateChildDataContext(FontList::kFontPickerContext, QvoString()) : nullptr;
    if (!context) return nullptr;
    m_fontContexts[side] = context;
    WFindReplaceFontSelector& selector = m_selectors[side];
    selector.role = side == FindSide ? WFindReplaceFontSelector::FindRole : WFindReplaceFontSelector::ReplaceRole;
    auto* framework = dynamic_cast<Framework::DataContext*>(context);
    auto create = [&](const wchar_t* name) -> IDataSourceBase* {
        IDataSource* source = framework ? framework->GetOrCreateDataSource(name) : context->FindDataSource(name);
        return source ? source->GetDataSourceBase() : nullptr;
    };
    auto* assets = dynamic_cast<AssetListDS*>(create(AssetListDS::GetRegisteredName()));
    auto* fonts = dynamic_cast<FontDS*>(create(FontDS::GetRegisteredName()));
    if (assets && fonts) {
        assets->SetPrefGroup(*DefineFontListBoolPrefs(L"FontList.TextProperties"));
        assets->SetConfiguration(L"FontList.Find.Wizard", false, true);
        assets->SetPreviewShown(false);
        assets->Refresh();
        fonts->SetSelectionTarget(&selector);
        fonts->Refresh();
    }
    IDataSource* owner = context->FindDataSource(GetRegisteredName());
    selector.owner = owner ? dynamic_cast<WReplaceTextDS*>(owner->GetDataSourceBase()) : nullptr;
    const CharAttributes defaults;
    selector.font = IHXTFONT::Create(TypefaceNumber(defaults.font), 1u);
    if (fonts) fonts->SetEnabledState(m_switches[side][FontSwitch]);
    return context;
}

// Runs once, so that showing the page again does not overwrite its edits. FillWidthUnitItems
// appends, so a second run would also double the unit list.
void WReplaceTextDS::LoadFromCriteria() {
    if (m_loaded) return;
    m_loaded = true;
    for (Side side : {FindSide, ReplaceSide}) {
        const std::uint32_t* block = Block(side);
        for (int which = 0; which < SwitchKinds; ++which) m_switches[side][which] = block[kSwitchPlaces[which]] != 0;
        m_sizes[side] = static_cast<std::int32_t>(block[TextCriteria::LatinSize]);
    }
    FillWidthUnitItems(m_units);
    if (m_units.GetFirstChild()) {
        m_sizeItems[FindSide] = WidthUnitItem(m_units, CFindInfo::GetFindInstance(1)->artisticText.sizeUnit);
        m_sizeItems[ReplaceSide] = WidthUnitItem(m_units, CFindInfo::GetReplaceInstance()->artisticText.sizeUnit);
    }
    for (Side side : {FindSide, ReplaceSide})
        FillWeightList(Block(side), m_weights[side], m_weightItems[side], m_switches[side][FontSwitch]);
    for (Side side : {FindSide, ReplaceSide}) {
        BringSelectorInLine(m_selectors[side], Block(side));
        // Tests for an existing context because HandFontSwitchToList would otherwise create the
        // picker; GetFontContext hands over the switch itself when the picker is made later.
        if (m_fontContexts[side]) HandFontSwitchToList(side);
    }
}

// Returns whether anything was modified since the last call and resets that mark. The records are
// written even when nothing was.
bool WReplaceTextDS::ApplyCriteria(bool) {
    const bool modified = m_modified;
    m_modified = false;
    for (Side side : {FindSide, ReplaceSide}) {
        std::uint32_t* block = Block(side);
        for (int which = 0; which < SwitchKinds; ++which) block[kSwitchPlaces[which]] = m_switches[side][which] ? 1 : 0;
        WriteFontIntoBlock(m_selectors[side], block);
        block[TextCriteria::LatinSize] = static_cast<std::uint32_t>(TruncatedWidth(m_sizes[side]));
    }
    CFindInfo& search = *CFindInfo::GetFindInstance(1);
    CFindInfo& replace = *CFindInfo::GetReplaceInstance();
    // The page edits the artistic-text group alone, so its attributes are copied to the paragraph
    // and path groups of the search record. This has to follow the loop, or the copies would hold
    // old values.
    std::copy(std::begin(search.artisticText.attributes), std::end(search.artisticText.attributes), search.paragraphText.attributes);
    std::copy(std::begin(search.artisticText.attributes), std::end(search.artisticText.attributes), search.pathText.attributes);
    SetKinds(search, 2);
    SetKinds(replace, 2);
    return modified;
}

// Zeroes the switches in both records' blocks and the values of the three text kinds. The page's
// own members are kept, so the next ApplyCriteria writes its switches back.
void WReplaceTextDS::ClearCriteria() {
    for (Side side : {FindSide, ReplaceSide}) {
        std::uint32_t* block = Block(side);
        for (int place : kSwitchPlaces) block[place] = 0;
    }
    SetKinds(*CFindInfo::GetFindInstance(1), 0);
    SetKinds(*CFindInfo::GetReplaceInstance(), 0);
}

bool WReplaceTextDS::IsFindSpecified() {
    return m_switches[FindSide][FontSwitch] || m_switches[FindSide][WeightSwitch] || m_switches[FindSide][SizeSwitch];
}

// A replacement without a find criterion does not count: with the replace font on and the find
// switches off the result is false.
bool WReplaceTextDS::IsReplaceSpecified() {
    return IsFindSpecified() && (m_switches[ReplaceSide][FontSwitch] || m_switches[ReplaceSide][WeightSwitch] ||
                                 m_switches[ReplaceSide][SizeSwitch]);
}
