/*
 * Turns the choices of the colour model mode into criteria in the shared search and replace
 * records. The setters only keep the choice, take out old criteria where needed and ask a held
 * engine to restart; ApplyCriteria later compares the choice with the replace record, clears the
 * old criteria and writes the new ones. What to find goes into the fill and outline kinds of the
 * search record, what to convert into and which parts to touch into the replace record. The item
 * lists are nodes of one XML document, filled on first read, and the numbers in their attributes
 * become positions in the kinds arrays.
 */
#include "find/Replace/WReplaceModelDS.h"

#include <string>

#include "ResourceLib/Resources.h"
#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"
#include "find/FindDocker/FindPageFactory.h"

using namespace FindCriteria;

namespace {

// Indexed by FindType, so the order has to follow that enum.
constexpr const wchar_t* kFindTypes[] = {L"colorModeOrPalette", L"colorModel", L"colorPalette"};
// Indexed by Part, both when the properties are registered and when SetApplyTo announces a change.
constexpr const wchar_t* kPartNames[WReplaceModelDS::PartCount] = {
    L"ApplyToOutline", L"ApplyToUniform", L"ApplyToFountain", L"ApplyToMono", L"ApplyToMesh", L"ApplyToBitmap"};

// The nine colour models, in the order of the criteria models, with the
// colour type each converts into.
struct ModelRow {
    const wchar_t* caption;
    std::uint32_t colorType;
};
// A row's position is its "@index" and so its offset from FirstModel in the kinds arrays; moving a
// row would make the search look for another model. The captions are resource keys, not the text
// shown.
constexpr ModelRow kModels[] = {
    {L"a4d4233c-e9ab-475c-a070-e0df582c7c02", 4},  {L"2e263e37-c81c-432c-bb63-6e2531b137d7", 3},
    {L"3b8f5850-81af-4fcf-8ab6-7a8a1db1c17d", 5},  {L"69e5ed29-6f08-4b8e-8cfd-b67e8fbbfada", 6},
    {L"20f07552-ef5e-4a6d-8b29-f42ae77cb7d0", 7},  {L"5a09b4e3-3352-4473-9b5a-f4a7363579ca", 12},
    {L"5b2c749a-a707-4156-8281-7e26915981a4", 11}, {L"ab64a25c-0ab2-4527-80e3-1e2608bd9231", 9},
    {L"2eb81263-dec0-44a0-9113-b10ade96bf22", 20},
};
// The replacement list gives "@index" to the first seven only.
constexpr int kIndexedReplacements = 7;
// The default model is the row at position 3 of kModels. The default replacement is the row at
// position 1, whose colour type 3 is also what the constructor puts into the replace record.
constexpr const wchar_t* kDefaultModel = L"69e5ed29-6f08-4b8e-8cfd-b67e8fbbfada";
constexpr const wchar_t* kDefaultReplacement = L"2e263e37-c81c-432c-bb63-6e2531b137d7";

// The palettes by "@index" (none has 18, the unused place).
struct PaletteRow {
    int index;
    const wchar_t* caption;
};
// The index is stored in each row because it parts from the position after the gap: the row at
// position 18 has index 19.
constexpr PaletteRow kPalettes[] = {
    {0, L"0a74c864-04c5-4e30-8608-ad4296819854"},  {1, L"57eab8c4-8cc9-40c4-abe7-729d2585ec7b"},
    {2, L"d237207f-7633-4ee9-9828-04b1619cd3f5"},  {3, L"e40d285c-74a8-4d45-b445-dc639f7268ea"},
    {4, L"695109d7-be61-4c4d-98e5-ee952172f3f7"},  {5, L"b91acabf-bcf7-40fb-8f65-57dddee4a52d"},
    {6, L"f69662e1-4502-45fa-ac56-d18e8eb9efec"},  {7, L"e6b7f1be-204f-4b75-911d-b6cceede3494"},
    {8, L"376d2ade-91f3-4f3c-967e-e75344567528"},  {9, L"ff87a940-3445-4707-93da-c6af7ddfde44"},
    {10, L"440df9bd-7432-4904-9292-2495b3683a8e"}, {11, L"700168f6-512f-4a6f-9665-12410a0316bd"},
    {12, L"c6a33448-f3ef-4b0c-bbcc-f305dc5f1348"}, {13, L"62c59a67-c0f8-4289-9494-390878f2fefc"},
    {14, L"d1058c4e-0e18-482c-b4fc-d6a98b305154"}, {15, L"b86e114c-85f5-42dc-9688-b7779f422d49"},
    {16, L"3e8fe065-807e-47b6-b336-a2564c52e278"}, {17, L"3a086c56-82f3-4820-8636-c988daf87300"},
    {19, L"70b92118-e69e-4a36-ae75-5f1edb96ba5c"}, {20, L"efa0d210-1961-40c1-9ac2-6b7bb6367a5e"},
    {21, L"810722aa-1357-4566-b2b4-77db5b9a0373"}, {22, L"eb4fb531-e9f6-425b-823e-3de4a999f309"},
    {23, L"aa57648d-f279-4f26-a692-cf434c64f7d3"}, {24, L"1fed07df-96f8-424b-9c41-743c5e98b4eb"},
    {25, L"0bcf8308-fedd-444e-8d2f-b72e25fafbae"}, {26, L"10080f07-5235-4ee5-9328-0dfce92d2431"},
    {27, L"7bb09967-fcb1-4f8f-8752-e041779aebb9"}, {28, L"507c1e31-fb81-42a3-9e47-1dc42c4b12fc"},
    {29, L"e188f64c-d8aa-44db-bb6d-388391df736d"}, {30, L"907812d4-72a0-447d-bfa6-b87dcff25ac0"},
    {31, L"10bc758b-0b33-45bf-b821-2139dbac35aa"}, {32, L"3f3bbe28-4085-4bea-ae21-e8e9e6ab1814"},
    {33, L"a288ee2f-ebb3-4d18-80bc-2264121beb53"},
};

QvoString Number(std::uint32_t value) { return QvoString::FromUtf8(std::to_string(value)); }

// An item's numeric attribute; 0 when it has none.
std::uint32_t NumberOf(const WXmlNode& item, const wchar_t* attribute) {
    // A missing item or a text that does not start with a number gives 0, which is also the index
    // of the first row.
    return item ? static_cast<std::uint32_t>(std::wcstoul(item.GetAttribute(attribute).c_str(), nullptr, 10)) : 0;
}

WXmlNode AddItem(WXmlNode& list, const wchar_t* key) {
    WXmlNode item = list.AppendChild(L"itemData");
    // The text is the looked-up resource string, and ItemWithText finds items by the same lookup,
    // so both have to be given the same key.
    item.SetAttribute(L"text", Framework::Resources::GetString(key));
    return item;
}

WXmlNode ItemWithText(const WXmlNode& list, const wchar_t* key) {
    // The string is passed as a variable and not pasted into the expression, so quotation marks in
    // a translated caption cannot break the query.
    return list.SelectSingleNode(L"itemData[@text=$text]", {{L"text", Framework::Resources::GetString(key)}});
}

// The outline place of the palette an item stands for: the fill and
// outline groups hold the metallic and the two pastel palettes in
// different orders, so the items of those three (which name the fill
// group's palettes) are moved to the outline group's places.
int OutlinePalettePlace(std::uint32_t index) {
    // The three cases form a closed rotation, 13 to 15, 15 to 14 and 14 to 13, so no two palettes
    // end up on the same place. Changing one case alone would break that.
    switch (index) {
        case 13: return 15;  // metallic coated
        case 14: return 13;  // pastel coated
        case 15: return 14;  // pastel uncoated
        default: return static_cast<int>(index);
    }
}

// A kind that is searched for holds 2 and one that is not holds 0. The value 1 appears in the
// kinds arrays only for the entries that tell how the search is made, such as AnyModelOrPalette.
std::uint32_t Kind(bool on) { return on ? 2u : 0u; }

}  // namespace

WReplaceModelDS::WReplaceModelDS() {
    AddPostConstructCallback([this] { BuildTable(); });
    m_items.LoadFromText(L"<uiConfig/>");
    // The three containers start empty and are filled by their getters. The chosen items are nodes
    // of this same document.
    WXmlNode root = m_items.GetRootElement();
    m_models = root.AppendChild(L"container");
    m_palettes = root.AppendChild(L"container");
    m_replacements = root.AppendChild(L"container");
    CFindInfo::GetFindInstance(1);
    CFindInfo& replace = *CFindInfo::GetReplaceInstance();
    ReplaceOptions& options = replace.uniformFill.replace;
    // This replaces what an earlier use left in the record. It equals the colour type of the
    // default replacement item, so an untouched replacement list is not taken for a change in
    // ApplyCriteria.
    options.colorType = 3;
    // The mesh switch follows the page, not the record.
    m_applyTo[Fountain] = options.fountain != 0;
    m_applyTo[Mono] = options.twoColor != 0;
    m_applyTo[Bitmap] = options.bitmap != 0;
}

void WReplaceModelDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using T = WReplaceModelDS;
    auto& table = Table();
    RegisterStringAccessors(table, L"FindType", Binding::Getter<QvoString>::FromMember(this, &T::GetFindType),
                            Binding::Setter<QvoString>::FromMember(this, &T::SetFindType));
    AddIntGetter(table, this, L"EnableColorModelCombo", &T::GetEnableColorModelCombo);
    AddXmlNodePropertyAlt(table, this, L"ColorModelItems", &T::GetColorModelItems);
    AddXmlNodePropertyAlt(table, this, L"ColorModelItem", &T::GetColorModelItem, &T::SetColorModelItem);
    AddIntGetter(table, this, L"EnableColorPaletteCombo", &T::GetEnableColorPaletteCombo);
    AddXmlNodePropertyAlt(table, this, L"ColorPaletteItems", &T::GetColorPaletteItems);
    AddXmlNodePropertyAlt(table, this, L"ColorPaletteItem", &T::GetColorPaletteItem, &T::SetColorPaletteItem);
    AddXmlNodePropertyAlt(table, this, L"ReplaceItems", &T::GetReplaceItems);
    AddXmlNodePropertyAlt(table, this, L"ReplaceItem", &T::GetReplaceItem, &T::SetReplaceItem);
    using Get = int (T::*)();
    using Put = void (T::*)(const int&);
    // Accessors take a member function without a part argument, so there is one template instance
    // for each part. The rows must follow the order of Part, as the loop pairs them with
    // kPartNames by position.
    const std::pair<Get, Put> parts[PartCount] = {
        {&T::GetApplyToOf<Outline>, &T::PutApplyToOf<Outline>}, {&T::GetApplyToOf<Uniform>, &T::PutApplyToOf<Uniform>},
        {&T::GetApplyToOf<Fountain>, &T::PutApplyToOf<Fountain>}, {&T::GetApplyToOf<Mono>, &T::PutApplyToOf<Mono>},
        {&T::GetApplyToOf<Mesh>, &T::PutApplyToOf<Mesh>}, {&T::GetApplyToOf<Bitmap>, &T::PutApplyToOf<Bitmap>}};
    for (int part = 0; part < PartCount; ++part)
        RegisterIntAccessors(table, kPartNames[part], Binding::Getter<int>::FromMember(this, parts[part].first),
                             Binding::Setter<int>::FromMember(this, parts[part].second));
}

QvoString WReplaceModelDS::GetFindType() { return kFindTypes[m_findType]; }

void WReplaceModelDS::RestartEngine() {
    // Without a held page there is nothing to restart; the page created later starts with the
    // records as they are then.
    if (std::shared_ptr<IFRWFindPage> engine = HeldFindPage()) engine->SetRestart(true);
}

// Passing false zeroes the kinds of both arrays, but the entries that tell how the search is made
// are still set to 1 for the current find type.
void WReplaceModelDS::TakeOutCriteria() {
    SetupFillModelCriteria(false);
    SetupOutlineModelCriteria(false);
}

void WReplaceModelDS::SetFindType(const QvoString& text) {
    std::uint32_t type = AnyModelOrPalette;
    for (std::uint32_t i = 0; i < std::size(kFindTypes); ++i)
        if (text == kFindTypes[i]) type = i;
    if (type == m_findType) return;
    // The criteria are taken out while m_findType still has the old value, because the two setup
    // methods branch on it.
    TakeOutCriteria();
    RestartEngine();
    m_findType = type;
    // ApplyCriteria compares only the replace record, where the find type leaves no trace, so the
    // change has to be remembered here.
    m_modified = true;
    NotifyPropertyChanged(L"FindType,EnableColorModelCombo,EnableColorPaletteCombo");
}

WXmlNode WReplaceModelDS::GetColorModelItems() {
    // The list is filled once and then returned as it is, so an item chosen earlier stays a node
    // of the list that is shown.
    if (!m_models.GetFirstChild())
        for (std::uint32_t i = 0; i < std::size(kModels); ++i) AddItem(m_models, kModels[i].caption).SetAttribute(L"index", Number(i));
    return m_models;
}

WXmlNode WReplaceModelDS::GetColorPaletteItems() {
    if (!m_palettes.GetFirstChild())
        for (const PaletteRow& row : kPalettes)
            AddItem(m_palettes, row.caption).SetAttribute(L"index", Number(static_cast<std::uint32_t>(row.index)));
    return m_palettes;
}

WXmlNode WReplaceModelDS::GetReplaceItems() {
    if (!m_replacements.GetFirstChild())
        for (std::uint32_t i = 0; i < std::size(kModels); ++i) {
            WXmlNode item = AddItem(m_replacements, kModels[i].caption);
            // The last two rows get no index. ApplyCriteria does not need one, since it reads only
            // the colour type of a replacement.
            if (i < kIndexedReplacements) item.SetAttribute(L"index", Number(i));
            item.SetAttribute(L"colorType", Number(kModels[i].colorType));
        }
    return m_replacements;
}

WXmlNode WReplaceModelDS::GetColorModelItem() {
    // The list getter is called instead of reading m_models, because the list may still be empty
    // and the lookup would then find nothing.
    if (!m_model) m_model = ItemWithText(GetColorModelItems(), kDefaultModel);
    return m_model;
}

WXmlNode WReplaceModelDS::GetColorPaletteItem() {
    if (!m_palette) m_palette = ItemWithText(GetColorPaletteItems(), kPalettes[0].caption);
    return m_palette;
}

WXmlNode WReplaceModelDS::GetReplaceItem() {
    if (!m_replacement) m_replacement = ItemWithText(GetReplaceItems(), kDefaultReplacement);
    return m_replacement;
}

void WReplaceModelDS::SetColorModelItem(const WXmlNode& item) {
    // An empty item is ignored, so a choice once made can be replaced but not removed.
    if (!item || item == m_model) return;
    TakeOutCriteria();
    RestartEngine();
    m_model = item;
    m_modified = true;
    NotifyPropertyChanged(L"ColorModelItem");
}

void WReplaceModelDS::SetColorPaletteItem(const WXmlNode& item) {
    if (!item || item == m_palette) return;
    m_palette = item;
    RestartEngine();
    NotifyPropertyChanged(L"ColorPaletteItem");
}

void WReplaceModelDS::SetReplaceItem(const WXmlNode& item) {
    if (!item || item == m_replacement) return;
    // No modified mark is needed here: the colour types in kModels all differ, so ApplyCriteria
    // sees another replacement by comparing its type with the record.
    m_replacement = item;
    RestartEngine();
    NotifyPropertyChanged(L"ReplaceItem");
}

void WReplaceModelDS::SetApplyTo(Part part, bool on) {
    if (m_applyTo[part] == on) return;
    // A change of a fill part is found by ApplyCriteria when it compares the part with the replace
    // record, so m_modified is left alone.
    m_applyTo[part] = on;
    RestartEngine();
    NotifyPropertyChanged(kPartNames[part]);
}

// Writes the current choice into both records and returns whether it differs from what the last
// run left there. The caller uses the result to decide whether the engine page can be kept, so a
// change that is not reported would go on with the old search.
bool WReplaceModelDS::ApplyCriteria(bool active) {
    CFindInfo& replace = *CFindInfo::GetReplaceInstance();
    ReplaceOptions& options = replace.uniformFill.replace;
    std::uint32_t colorType = NumberOf(GetReplaceItem(), L"colorType");
    // Types above 29 are stored as 0. The types in kModels reach 20 at most, so items of the built
    // list pass unchanged.
    if (colorType > 29) colorType = 0;
    const bool anyFill = m_applyTo[Uniform] || m_applyTo[Mesh] || m_applyTo[Bitmap] || m_applyTo[Mono] || m_applyTo[Fountain];
    // The target is 0 for fills only, 1 for outlines only, 2 for both and -1 for neither. With the
    // starting parts, uniform and mesh, it is 0; switching outlines on as well makes it 2.
    const int target = anyFill ? (m_applyTo[Outline] ? 2 : 0) : (m_applyTo[Outline] ? 1 : -1);
    // The comparison has to come before ClearCriteria, which zeroes the part options; after it, a
    // part that is on would look changed on each run. A target of -1 is left out, as it is not
    // written to the record either.
    const bool changed = m_modified || options.colorType != colorType || (options.fountain != 0) != m_applyTo[Fountain] ||
                         (options.twoColor != 0) != m_applyTo[Mono] || (options.bitmap != 0) != m_applyTo[Bitmap] ||
                         (options.mesh != 0) != m_applyTo[Mesh] ||
                         replace.fillKinds.kinds[FillKinds::Uniform] != Kind(m_applyTo[Uniform]) ||
                         (target >= 0 && static_cast<std::uint32_t>(target) != options.target);
    ClearCriteria();
    m_modified = false;
    options.colorType = colorType;
    options.fountain = m_applyTo[Fountain], options.twoColor = m_applyTo[Mono];
    options.bitmap = m_applyTo[Bitmap], options.mesh = m_applyTo[Mesh];
    replace.fillKinds.kinds[FillKinds::Uniform] = Kind(m_applyTo[Uniform]);
    // With no part chosen the target in the record keeps its old value and the kinds stay as
    // ClearCriteria left them. With one side chosen, only that side is filled in again.
    if (target >= 0) {
        options.target = static_cast<std::uint32_t>(target);
        if (target == 0 || target == 2) SetupFillModelCriteria(active);
        if (target == 1 || target == 2) SetupOutlineModelCriteria(active);
    }
    return changed;
}

void WReplaceModelDS::ClearCriteria() {
    ReplaceOptions& options = CFindInfo::GetReplaceInstance()->uniformFill.replace;
    // Only the part options are zeroed in the replace record; the colour type and the target stay.
    // The dialog also calls this when the mode is left, so that its criteria do not reach the
    // search of another mode.
    options.fountain = options.mesh = options.twoColor = options.bitmap = 0;
    TakeOutCriteria();
}

void WReplaceModelDS::SetupFillModelCriteria(bool active) {
    std::uint32_t* kinds = CFindInfo::GetFindInstance(1)->fillKinds.kinds;
    const std::uint32_t v = Kind(active);
    // The whole array is emptied first, so a kind set for an earlier choice cannot remain beside
    // the new one.
    std::fill(kinds, kinds + FillKinds::Count, 0u);
    switch (m_findType) {
        case AnyModelOrPalette:
            kinds[FillKinds::AnyModelOrPalette] = 1;
            // The end of the range is exclusive, hence the + 1 to include the last palette. One
            // fill covers models and palettes together, which relies on the palettes following the
            // models in the array.
            std::fill(kinds + FillKinds::FirstModel, kinds + FillKinds::LastPalette + 1, v);
            break;
        // The remainder keeps the offset within the nine models whatever the attribute holds. The
        // default model has index 3 and sets FirstModel + 3.
        case OneModel: kinds[FillKinds::FirstModel + NumberOf(GetColorModelItem(), L"index") % 9] = v; break;
        case OnePalette: {
            const std::uint32_t index = NumberOf(GetColorPaletteItem(), L"index");
            // An index past the last palette sets nothing, which keeps the write inside the array.
            if (index <= FillKinds::LastPalette - FillKinds::FirstPalette) kinds[FillKinds::FirstPalette + index] = v;
            break;
        }
        default: break;
    }
}

// Works like the fill setup on the outline array, which has its own layout: it has the extra
// entries ByModel and ByPalette, and orders three of its palettes differently.
void WReplaceModelDS::SetupOutlineModelCriteria(bool active) {
    std::uint32_t* kinds = CFindInfo::GetFindInstance(1)->outlineKinds.kinds;
    const std::uint32_t v = Kind(active);
    std::fill(kinds, kinds + OutlineKinds::Count, 0u);
    switch (m_findType) {
        case AnyModelOrPalette:
            kinds[OutlineKinds::AnyModelOrPalette] = 1;
            std::fill(kinds + OutlineKinds::FirstModel, kinds + OutlineKinds::LastPalette + 1, v);
            break;
        case OneModel:
            kinds[OutlineKinds::ByModel] = 1;
            kinds[OutlineKinds::FirstModel + NumberOf(GetColorModelItem(), L"index") % 9] = v;
            break;
        case OnePalette: {
            kinds[OutlineKinds::ByPalette] = 1;
            // The index of the item names a fill palette and is translated first. An item with
            // index 13 sets FirstPalette + 15 here, while the fill setup sets FirstPalette + 13
            // for it.
            const int place = OutlinePalettePlace(NumberOf(GetColorPaletteItem(), L"index"));
            if (place <= OutlineKinds::LastPalette - OutlineKinds::FirstPalette) kinds[OutlineKinds::FirstPalette + place] = v;
            break;
        }
        default: break;
    }
}
