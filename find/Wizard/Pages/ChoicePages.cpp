/*
 * Backs three search wizard pages, each with one check and one list choice, by reading and writing
 * the shared search record in place. A page's constructor fills an XML list and leaves the
 * property table to a post-construct callback, which binds property names to the getters and
 * setters. Setters change the record first and then announce the property, so listeners read the
 * new value. UpdateState later turns the check into the page's state word. Transparency and bitmap
 * types are stored as the index of a fixed caption, while an OLE type is stored and matched by its
 * text.
 */
#include "find/Wizard/Pages/ChoicePages.h"

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EffectRecords.h"
#include "Framework/XmlContainer.h"
#include "ResourceLib/Resources.h"
#include "Win32/Guid.h"
#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"
#include "find/Wizard/Pages/CriteriaLists.h"

using CriteriaPages::AttributeInt;
using CriteriaPages::ItemWith;

namespace {

// These accessors go through Record() on every call, so no page keeps a reference into the record.
FindCriteria::TransparencyCriteria& Transparency() { return CriteriaPages::Record().transparency; }
FindCriteria::BitmapCriteria& Bitmap() { return CriteriaPages::Record().bitmap; }
FindCriteria::OleCriteria& Ole() { return CriteriaPages::Record().ole; }

// OLE type names come from documents: bound as a query variable, never
// pasted into the query.
WXmlNode ItemWithText(const WXmlNode& list, const QvoString& text) {
    // The search covers everything below the list and compares the whole text. A null node means
    // no match, which BuildList uses as its test for duplicates.
    return list.SelectSingleNode(L".//itemData[@text=$text]", {{L"text", text}});
}

using Table = DataSourcePropertyTable::Table;

// The binding keeps the page's address, so the table must not be used once the page is gone.
template <typename Page>
void RegisterCheck(Table& table, Page& page, const wchar_t* name, int (Page::*get)(), void (Page::*set)(const int&)) {
    DataSourcePropertyTable::RegisterIntAccessors(table, name, Binding::Getter<int>::FromMember(&page, get),
                                                  Binding::Setter<int>::FromMember(&page, set));
}
template <typename Page>
void RegisterList(Table& table, Page& page, const wchar_t* name, WXmlNode (Page::*get)(),
                  void (Page::*set)(const WXmlNode&) = nullptr) {
    // Without a setter an empty Setter is registered; binding the null member pointer instead
    // would leave something that fails when called.
    DataSourcePropertyTable::RegisterXmlNodeAccessors(
        table, name, Binding::Getter<WXmlNode>::FromMember(&page, get),
        set ? Binding::Setter<WXmlNode>::FromMember(&page, set) : Binding::Setter<WXmlNode>());
}

}  // namespace

// ---- transparency ----

TransparencyPageDS::TransparencyPageDS() {
    m_document.LoadFromText(L"<TransparencyPageDS/>");
    m_list = m_document.GetRootElement().AppendChild(L"container");
    // The order is part of the data: FillCaptions numbers the nine captions 0 to 8 and that index
    // is what the record stores, so the third caption means type 2. Moving a caption changes the
    // meaning of a stored type.
    CriteriaLists::FillCaptions(m_list, {L"0a647c2d-dff5-5aaf-4219-b52e8e870192", L"172a3998-5738-c19d-4138-18daf4b11af2",
                                         L"66bdd71e-bea7-99a8-493d-abdd2f8e14ca", L"38b8e6ec-66f7-51a1-4445-2f4c4f6ec098",
                                         L"aa86e8b6-b992-1b9c-49c4-c9adb77ed28f", L"e06fbd3f-7c0a-caa2-4c47-5929a47880f1",
                                         L"86f4df91-5339-549a-4050-65d1a13f4267", L"d0899191-9220-a28e-4724-26a0f6c60484",
                                         L"0a0e998b-137b-6587-4220-f4ed612e4280"});
    AddPostConstructCallback([this] { BuildTable(); });
}

void TransparencyPageDS::BuildTable() {
    using Self = TransparencyPageDS;
    CriteriaPages::RegisterPageEnabled(Table(), *this);
    RegisterCheck(Table(), *this, L"TransparencyType", &Self::GetTransparencyType, &Self::SetTransparencyType);
    RegisterList(Table(), *this, L"SelectedTransparency", &Self::GetSelectedTransparency, &Self::SetSelectedTransparency);
    // No setter is passed, so the items are read-only here. The getter hands out a deep clone,
    // which keeps a consumer's edits away from m_list.
    RegisterList(Table(), *this, L"TransparencyTypeItems", &Self::GetTransparencyTypeItems);
    DataSourcePropertyTable::RegisterCommand(Table(), L"OnReset", this, &Self::OnReset);
}

// Points straight into the record's effects array, so a write through it changes the search. It is
// never null, which is why UpdateState needs no test, unlike the two pages below.
std::uint32_t* TransparencyPageDS::State() {
    return &CriteriaPages::Record().effects.effects[FindCriteria::SpecialEffects::Transparency];
}
void TransparencyPageDS::UpdateState() { PageState::Settle(*State(), Transparency().typeCheck != 0); }
int TransparencyPageDS::GetTransparencyType() { return static_cast<int>(Transparency().typeCheck); }

// The number is kept as given, not reduced to 0 or 1; UpdateState only asks whether it is nonzero.
void TransparencyPageDS::SetTransparencyType(const int& value) {
    Transparency().typeCheck = static_cast<std::uint32_t>(value);
    NotifyPropertyChanged(L"TransparencyType");
}

// Turns the stored number back into a list node by its index attribute, so a stored 2 selects the
// third caption.
WXmlNode TransparencyPageDS::GetSelectedTransparency() { return ItemWith(m_list, L"index", Transparency().type); }

// A null item, meaning no selection, leaves the record alone and sends no notice.
void TransparencyPageDS::SetSelectedTransparency(const WXmlNode& item) {
    if (!item) return;
    // The present type is passed as the fallback, so an item without a usable index is meant to
    // change nothing.
    Transparency().type = static_cast<std::uint32_t>(AttributeInt(item, L"index", static_cast<int>(Transparency().type)));
    NotifyPropertyChanged(L"SelectedTransparency");
}

// Only the check is cleared. The chosen type stays and shows again when the check is set, and the
// state word waits for UpdateState.
void TransparencyPageDS::OnReset() {
    Transparency().typeCheck = 0;
    NotifyPropertyChanged(L"TransparencyType");
}

// ---- bitmap ----

WBitmapPageDS::WBitmapPageDS() {
    m_document.LoadFromText(L"<WBitmapPageDS/>");
    m_list = m_document.GetRootElement().AppendChild(L"container");
    // Seven captions, numbered 0 to 6 by position; as above, the order fixes what a stored type
    // means.
    CriteriaLists::FillCaptions(m_list, {L"e6f281c7-5567-68a0-47a5-6d2c96b45e7c", L"7d181a34-7412-6e85-4a48-148df0f8df00",
                                         L"c7961a66-621b-3d84-406a-9d51c39d88e7", L"01d73801-987b-3994-47d9-184545393ac1",
                                         L"3709016f-3e5b-89a2-4073-ce6fa8fef722", L"72408b28-53e6-ba83-4428-9ebeae96fe81",
                                         L"230a12aa-92b1-dd96-47e8-a514078cf48a"});
    AddPostConstructCallback([this] { BuildTable(); });
}

void WBitmapPageDS::BuildTable() {
    using Self = WBitmapPageDS;
    CriteriaPages::RegisterPageEnabled(Table(), *this);
    RegisterCheck(Table(), *this, L"BitmapTypeChecked", &Self::GetBitmapTypeChecked, &Self::SetBitmapTypeChecked);
    RegisterList(Table(), *this, L"BmpTypeComboItems", &Self::GetBmpTypeComboItems);
    RegisterList(Table(), *this, L"BmpTypeMatchComboCurrentItem", &Self::GetBmpTypeMatchComboCurrentItem,
                 &Self::SetBmpTypeMatchComboCurrentItem);
    DataSourcePropertyTable::RegisterCommand(Table(), L"OnReset", this, &Self::OnReset);
}

// KindState may give no word, so the result has to be tested before use, as UpdateState does.
std::uint32_t* WBitmapPageDS::State() { return CriteriaPages::KindState(FindCriteria::BitmapKind); }

void WBitmapPageDS::UpdateState() {
    if (std::uint32_t* state = State()) PageState::Settle(*state, Bitmap().typeCheck != 0);
}

int WBitmapPageDS::GetBitmapTypeChecked() { return static_cast<int>(Bitmap().typeCheck); }

void WBitmapPageDS::SetBitmapTypeChecked(const int& value) {
    Bitmap().typeCheck = static_cast<std::uint32_t>(value);
    NotifyPropertyChanged(L"BitmapTypeChecked");
}

WXmlNode WBitmapPageDS::GetBmpTypeMatchComboCurrentItem() { return ItemWith(m_list, L"index", Bitmap().type); }

void WBitmapPageDS::SetBmpTypeMatchComboCurrentItem(const WXmlNode& item) {
    if (!item) return;
    // The fallback here is the fixed index 6, the last caption, and not the current choice as on
    // the transparency page.
    Bitmap().type = static_cast<std::uint32_t>(AttributeInt(item, L"index", 6));
    NotifyPropertyChanged(L"BmpTypeMatchComboCurrentItem");
}

// Clears the check and keeps the chosen type, without touching the state word.
void WBitmapPageDS::OnReset() {
    Bitmap().typeCheck = 0;
    NotifyPropertyChanged(L"BitmapTypeChecked");
}

// ---- OLE ----

WOLEPageDS::WOLEPageDS() {
    m_document.LoadFromText(L"<WOLEPageDS/>");
    m_list = m_document.GetRootElement().AppendChild(L"container");
    BuildList();
    AddPostConstructCallback([this] { BuildTable(); });
}

// Collects the distinct OLE type names of the active document in tree order. It runs once, from
// the constructor, so objects inserted later do not appear in an open page. The list never ends up
// empty: a placeholder is added when nothing was found.
void WOLEPageDS::BuildList() {
    Framework::XmlContainer list(m_list);
    // With no active document the walk is skipped and the placeholder below is used.
    if (WQZDoc* document = GetActiveDocument()) {
        const CDrawModel& model = *document->GetDrawModel();
        const WNodeHandle root = model.GetRoot();
        // The walk starts after the root and passes the root each time as its bound; a null handle
        // ends it.
        for (WNodeHandle node = model.GetNextInTree(root, root); node; node = model.GetNextInTree(node, root)) {
            const NodeData* data = model.GetData(node);
            // Data is tested first because a node may have none, and reading objectType would then
            // fail.
            if (!data || data->objectType != OBJ_OLE) continue;
            const QvoString name = GetOleTypeName(*data);
            // The list wraps m_list, so the lookup sees items added earlier in this walk. Objects
            // of types A, B, A give two items, A and B.
            if (!name.IsEmpty() && !ItemWithText(m_list, name)) list.CreateItem(name, QvoString(), QvoString());
        }
    }
    if (m_list.GetFirstChild()) return;
    WXmlNode none = list.CreateItem(Framework::Resources::GetString(L"d63c04a6-fa63-487b-9815-1f0086b88b98"), QvoString(), QvoString());
    none.SetAttribute(L"guid", GuidToString(NewGuid()));
    // Found types get no index from this function; the page selects by text, so the -1 plays no
    // part in its getter or setter.
    none.SetAttribute(L"index", L"-1");
}

void WOLEPageDS::BuildTable() {
    using Self = WOLEPageDS;
    CriteriaPages::RegisterPageEnabled(Table(), *this);
    RegisterCheck(Table(), *this, L"OLETypeChecked", &Self::GetOLETypeChecked, &Self::SetOLETypeChecked);
    RegisterList(Table(), *this, L"OLETypeComboItems", &Self::GetOLETypeComboItems);
    RegisterList(Table(), *this, L"OLETypeMatchComboCurrentItem", &Self::GetOLETypeMatchComboCurrentItem,
                 &Self::SetOLETypeMatchComboCurrentItem);
    DataSourcePropertyTable::RegisterCommand(Table(), L"OnReset", this, &Self::OnReset);
}

std::uint32_t* WOLEPageDS::State() { return CriteriaPages::KindState(FindCriteria::OleKind); }

void WOLEPageDS::UpdateState() {
    if (std::uint32_t* state = State()) PageState::Settle(*state, Ole().typeCheck != 0);
}

int WOLEPageDS::GetOLETypeChecked() { return static_cast<int>(Ole().typeCheck); }

void WOLEPageDS::SetOLETypeChecked(const int& value) {
    Ole().typeCheck = static_cast<std::uint32_t>(value);
    NotifyPropertyChanged(L"OLETypeChecked");
}

// With no name stored the first item is shown. A stored name that this document's list lacks gives
// a null node.
WXmlNode WOLEPageDS::GetOLETypeMatchComboCurrentItem() {
    const QvoString name = FindFieldText(Ole().typeName);
    return name.IsEmpty() ? m_list.GetFirstChild() : ItemWithText(m_list, name);
}

void WOLEPageDS::SetOLETypeMatchComboCurrentItem(const WXmlNode& item) {
    if (!item) return;
    const QvoString text = item.GetAttribute(L"text");
    // Choosing the stored type again ends here, with no write and no notice.
    if (text == FindFieldText(Ole().typeName)) return;
    SetFindFieldText(Ole().typeName, text);  // at most 255 units: a longer name is cut
    NotifyPropertyChanged(L"OLETypeMatchComboCurrentItem");
}

// Clears the check only; the type name stays in the record.
void WOLEPageDS::OnReset() {
    Ole().typeCheck = 0;
    NotifyPropertyChanged(L"OLETypeChecked");
}
