/*
 * Presents the name, style and category criteria of the shared search record as bindable
 * properties: getters read the record at each call, setters write it and announce the properties
 * concerned. CriteriaChanged tells the held engine to restart, and SwitchesChanged also brings the
 * docker's query-ready flag into line. The source itself keeps only the two item lists, the bound
 * flag and the remembered style texts. Each list is built when first read, and building it also
 * selects an entry, so a plain read can change the criteria.
 */
#include "find/FindDocker/NamesOrStylesDS.h"

#include <algorithm>

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/StyleSets.h"
#include "Styles/Style.h"
#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"
#include "find/FindDocker/FindObjectsDockerDS.h"
#include "find/FindDocker/FindPageFactory.h"

namespace {

// A reference into the shared record, so assignments through it take effect at once for whoever
// reads that record.
FindCriteria::NamesAndStyles& Names() { return CFindInfo::GetFindInstance(0)->namesAndStyles; }

// The style categories a search by category offers, in the order shown.
const Styles::PropertyKey* const kCategories[] = {&Styles::CharacterStyleCategoryName, &Styles::FillStyleCategoryName,
                                                  &Styles::OutlineStyleCategoryName, &Styles::ParagraphStyleCategoryName,
                                                  &Styles::StyleCategoryName};

QvoString Number(int value) { return QvoString(std::to_wstring(value)); }
// An item without the attribute gives -1; text that does not start with a number gives 0.
int IndexOf(const WXmlNode& item) { return static_cast<int>(std::wcstol(item.GetAttribute(L"index", L"-1").c_str(), nullptr, 10)); }

WXmlNode ItemWithIndex(const WXmlNode& list, int index) {
    return list ? list.SelectSingleNode(L".//itemData[@index=$index]", {{L"index", Number(index)}}) : WXmlNode();
}

// Style names come from documents and criteria files: bound as a variable,
// never pasted into the query.
WXmlNode ItemWithStyleName(const WXmlNode& list, const QvoString& name) {
    return list ? list.SelectSingleNode(L".//itemData[@StyleName=$name]", {{L"name", name}}) : WXmlNode();
}

}  // namespace

NamesOrStylesDS::NamesOrStylesDS() {
    // The root element has to exist before the build methods append their containers to it.
    m_items.LoadFromText(L"<NamesOrStylesDS/>");
    AddPostConstructCallback([this] { BuildTable(); });
}

void NamesOrStylesDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using Int = Binding::Getter<int>;
    using SetInt = Binding::Setter<int>;
    using Text = Binding::Getter<QvoString>;
    using SetText = Binding::Setter<QvoString>;
    using Node = Binding::Getter<WXmlNode>;
    using SetNode = Binding::Setter<WXmlNode>;
    auto& table = Table();
    auto integer = [&](const wchar_t* name, int (NamesOrStylesDS::*get)(), void (NamesOrStylesDS::*set)(const int&)) {
        // A null setter registers an empty one, which makes the property read-only; SaveEnabled is
        // registered so.
        RegisterIntAccessors(table, name, Int::FromMember(this, get), set ? SetInt::FromMember(this, set) : SetInt());
    };
    integer(L"FindByName", &NamesOrStylesDS::GetFindByName, &NamesOrStylesDS::SetFindByName);
    // A second name for the same switch, which is why SetFindByName announces both names.
    // FindByStyle and StyleEnabled are paired in the same way.
    integer(L"ObjectNameEnabled", &NamesOrStylesDS::GetFindByName, &NamesOrStylesDS::SetFindByName);
    integer(L"MatchCase", &NamesOrStylesDS::GetMatchCase, &NamesOrStylesDS::SetMatchCase);
    integer(L"FindByStyle", &NamesOrStylesDS::GetFindByStyle, &NamesOrStylesDS::SetFindByStyle);
    integer(L"StyleEnabled", &NamesOrStylesDS::GetFindByStyle, &NamesOrStylesDS::SetFindByStyle);
    integer(L"StyleNameEnabled", &NamesOrStylesDS::GetStyleNameEnabled, &NamesOrStylesDS::SetStyleNameEnabled);
    integer(L"StyleTypeEnabled", &NamesOrStylesDS::GetStyleTypeEnabled, &NamesOrStylesDS::SetStyleTypeEnabled);
    integer(L"SaveEnabled", &NamesOrStylesDS::GetSaveEnabled, nullptr);
    RegisterStringAccessors(table, L"ObjectName", Text::FromMember(this, &NamesOrStylesDS::GetObjectName),
                            SetText::FromMember(this, &NamesOrStylesDS::SetObjectName));
    RegisterStringAccessors(table, L"StyleNameOrType", Text::FromMember(this, &NamesOrStylesDS::GetStyleNameOrType),
                            SetText::FromMember(this, &NamesOrStylesDS::SetStyleNameOrType));
    RegisterXmlNodeAccessors(table, L"StyleTypes", Node::FromMember(this, &NamesOrStylesDS::GetStyleTypes));
    RegisterXmlNodeAccessors(table, L"StyleType", Node::FromMember(this, &NamesOrStylesDS::GetStyleType),
                             SetNode::FromMember(this, &NamesOrStylesDS::SetStyleType));
    RegisterXmlNodeAccessors(table, L"StyleNames", Node::FromMember(this, &NamesOrStylesDS::GetStyleNames));
    RegisterXmlNodeAccessors(table, L"StyleName", Node::FromMember(this, &NamesOrStylesDS::GetStyleName),
                             SetNode::FromMember(this, &NamesOrStylesDS::SetStyleName));
    // The style box's focus and edit commands change nothing.
    for (const wchar_t* command : {L"OnStyleNameKillFocus", L"OnStyleNameCommit", L"OnStyleNameCancel"})
        RegisterCommand(table, command, this, &NamesOrStylesDS::DoNothing);
}

void NamesOrStylesDS::BindCriteria() {
    CFindInfo::GetFindInstance(0);
    // Set before the announcement: a listener that reads SaveEnabled at once then gets the state
    // of the switches, and one that reads the style list does not bind a second time.
    m_bound = true;
    NotifyPropertyChanged(L"*");
}

int NamesOrStylesDS::GetFindByName() { return Names().byName ? 1 : 0; }
int NamesOrStylesDS::GetMatchCase() { return Names().matchCase ? 1 : 0; }
QvoString NamesOrStylesDS::GetObjectName() { return FindFieldText(Names().objectName); }
int NamesOrStylesDS::GetFindByStyle() { return Names().byStyle ? 1 : 0; }
// The field is 0 for a search by style name and 1 for one by category.
int NamesOrStylesDS::GetStyleNameEnabled() { return Names().styleNameOrType != 1 ? 1 : 0; }
int NamesOrStylesDS::GetStyleTypeEnabled() { return static_cast<int>(Names().styleNameOrType); }
QvoString NamesOrStylesDS::GetStyleNameOrType() { return Names().styleNameOrType ? L"style_type" : L"style_name"; }

void NamesOrStylesDS::SetFindByName(const int& on) {
    const std::uint32_t value = on ? 1 : 0;
    // An unchanged switch returns here, so writing the same value back does not restart the
    // search.
    if (Names().byName == value) return;
    Names().byName = value;
    // The docker's ready flag is updated before the announcement, so listeners find both in
    // agreement.
    SwitchesChanged();
    NotifyPropertyChanged(L"SaveEnabled,ObjectNameEnabled,FindByName");
}

void NamesOrStylesDS::SetFindByStyle(const int& on) {
    const std::uint32_t value = on ? 1 : 0;
    if (Names().byStyle == value) return;
    Names().byStyle = value;
    SwitchesChanged();
    NotifyPropertyChanged(L"SaveEnabled,StyleEnabled,FindByStyle");
}

void NamesOrStylesDS::SetMatchCase(const int& on) {
    // No comparison with the old value: each call restarts the search and announces the property.
    Names().matchCase = on ? 1 : 0;
    CriteriaChanged();
    NotifyPropertyChanged(L"MatchCase");
}

void NamesOrStylesDS::SetObjectName(const QvoString& name) {
    if (name == FindFieldText(Names().objectName)) return;
    SetFindFieldText(Names().objectName, name);
    CriteriaChanged();
    NotifyPropertyChanged(L"ObjectName");
}

void NamesOrStylesDS::SetStyleNameEnabled(const int& on) {
    if (on == GetStyleNameEnabled()) return;
    // The field has the opposite sense: 0 here stores 1 (category), anything else stores 0 (name).
    Names().styleNameOrType = on == 0 ? 1 : 0;
    CriteriaChanged();
    NotifyPropertyChanged(L"StyleNameActive");
}

void NamesOrStylesDS::SetStyleTypeEnabled(const int& kind) {
    Names().styleNameOrType = static_cast<std::uint32_t>(kind);
    NotifyPropertyChanged(L"StyleTypeEnabled");
}

void NamesOrStylesDS::SetStyleNameOrType(const QvoString& choice) {
    // Any text other than "style_type" counts as a search by style name.
    const std::uint32_t kind = choice == L"style_type" ? 1 : 0;
    if (Names().styleNameOrType == kind) return;
    Names().styleNameOrType = kind;
    CriteriaChanged();
    // All three names are views of the one field, so they are announced together.
    NotifyPropertyChanged(L"StyleNameOrType,StyleNameEnabled,StyleTypeEnabled");
}

void NamesOrStylesDS::BuildCategories() {
    // The old container leaves the document first; otherwise each rebuild would add another one
    // beside it.
    if (m_categories) m_items.GetRootElement().RemoveChild(m_categories);
    m_categories = m_items.GetRootElement().AppendChild(L"container");
    int index = 0;
    for (const Styles::PropertyKey* category : kCategories) {
        WXmlNode item = m_categories.AppendChild(L"itemData");
        item.SetAttribute(L"text", *category);
        item.SetAttribute(L"index", Number(index++));
    }
    // Brings the stored category text into line with the stored index: index 3, for example,
    // selects the paragraph category. An index outside 0 to 4 finds no item and leaves the record
    // alone. m_categories is already set here, so a listener reading StyleType does not start
    // another build.
    if (const WXmlNode chosen = ItemWithIndex(m_categories, static_cast<std::int32_t>(Names().styleTypeIndex))) SetStyleType(chosen);
}

WXmlNode NamesOrStylesDS::GetStyleTypes() {
    if (!m_categories) BuildCategories();
    // The caller gets a copy, so changes made to it do not reach the list kept here.
    return m_categories.Clone();
}

WXmlNode NamesOrStylesDS::GetStyleType() {
    if (!m_categories) BuildCategories();
    return ItemWithIndex(m_categories, static_cast<std::int32_t>(Names().styleTypeIndex));
}

void NamesOrStylesDS::SetStyleType(const WXmlNode& item) {
    if (!item) return;
    const int index = IndexOf(item);
    const QvoString text = item.GetAttribute(L"text");
    // The index alone is not enough: BuildCategories passes the item at the stored index, and its
    // text may still have to be written.
    if (index == static_cast<std::int32_t>(Names().styleTypeIndex) && text == FindFieldText(Names().styleType)) return;
    Names().styleTypeIndex = static_cast<std::uint32_t>(index);
    SetFindFieldText(Names().styleType, text);
    CriteriaChanged();
    NotifyPropertyChanged(L"StyleType");
}

// Rebuilds the list for the active document, then selects an entry. With `restore` the remembered
// text is looked up as a StyleName first; failing that, the entry at the record's index is taken,
// then the one with index 0. Without a document the list is left empty and the record keeps its
// style.
void NamesOrStylesDS::BuildStyles(bool restore) {
    // Read before BindCriteria sets the flag, since the choice of byStyle below depends on it.
    const bool boundNow = !m_bound;
    if (boundNow) BindCriteria();
    if (m_styles) m_items.GetRootElement().RemoveChild(m_styles);
    m_styles = m_items.GetRootElement().AppendChild(L"container");
    WQZDoc* document = GetActiveDocument();
    if (!document) return;
    // Ordinary styles by their place among all names; the engine keeps no
    // colour styles, so none follow them.
    const std::vector<QvoString> names = STYGetStyleNames(document, Styles::StyleCategoryName);
    for (size_t i = 0; i < names.size(); ++i) {
        // A skipped style still uses up its number: with names A, B, C and A a default style, the
        // items get indexes 1 and 2. An index is therefore a place among all names, not a position
        // in this list.
        if (IsDefaultStyle(names[i])) continue;
        WXmlNode item = m_styles.AppendChild(L"itemData");
        item.SetAttribute(L"text", ConvertStyleNameToUIName(names[i]));
        item.SetAttribute(L"IsColorStyle", L"false");
        item.SetAttribute(L"StyleName", names[i]);
        item.SetAttribute(L"index", Number(static_cast<int>(i)));
    }
    if (!m_styles.GetFirstChild()) {
        // With no style to offer, -1 matches no item, so GetStyleName finds nothing.
        Names().further = static_cast<std::uint32_t>(-1);
    } else if (boundNow) {
        // Only the build that binds the source turns the search by style on; later rebuilds
        // respect the user's switch.
        Names().byStyle = 1;
    }
    QvoString remembered;
    for (const auto& [owner, text] : m_remembered)
        if (owner == document) {
            // The newest choices stand at the front, so the first hit for this document is its
            // latest one and the loop must stop there.
            remembered = text;
            break;
        }
    WXmlNode chosen = restore && !remembered.IsEmpty() ? ItemWithStyleName(m_styles, remembered) : WXmlNode();
    if (!chosen && m_styles.GetFirstChild()) {
        chosen = ItemWithIndex(m_styles, static_cast<std::int32_t>(Names().further));
        if (!chosen) chosen = ItemWithIndex(m_styles, 0);
    }
    // Going through SetStyleName keeps index, name and colour mark in the record together.
    if (chosen) SetStyleName(chosen);
}

WXmlNode NamesOrStylesDS::GetStyleNames() {
    // An empty container counts as built, so a list made without a document stays empty until
    // RefreshStyles runs.
    if (!m_styles) BuildStyles(false);
    return m_styles.Clone();
}

WXmlNode NamesOrStylesDS::GetStyleName() {
    if (!m_styles) BuildStyles(false);
    return ItemWithIndex(m_styles, static_cast<std::int32_t>(Names().further));
}

void NamesOrStylesDS::SetStyleName(const WXmlNode& item) {
    if (!item) return;
    const QvoString text = item.GetAttribute(L"text");
    if (text.IsEmpty()) return;
    int index = IndexOf(item);
    if (index == static_cast<std::int32_t>(Names().further) && text == FindFieldText(Names().styleName)) return;
    // An item that carries only text takes the index of the listed style whose StyleName equals
    // that text.
    if (index == -1)
        if (const WXmlNode found = ItemWithStyleName(m_styles, text)) index = IndexOf(found);
    // The index is stored unsigned, so a negative one must not get past this point; nothing has
    // been written yet.
    if (index < 0) return;
    // The document's own style name is preferred to the displayed text, which may be a converted
    // form.
    SetFindFieldText(Names().styleName, item.HasAttribute(L"StyleName") ? item.GetAttribute(L"StyleName") : text);
    Names().further = static_cast<std::uint32_t>(index);
    // The matcher looks colour styles up only for an item marked as one.
    Names().colorStyle = item.GetAttribute(L"IsColorStyle").EqualsNoCase(L"true") ? 1 : 0;
    CriteriaChanged();
    NotifyPropertyChanged(L"StyleName");
    // The document pointer serves only as a key to compare and is not followed. A document may
    // have several entries, so the limit counts choices, not documents: the 100th drops the
    // oldest, whichever document it belongs to.
    m_remembered.emplace_front(GetActiveDocument(), text);
    if (m_remembered.size() > kRememberedStyles) m_remembered.pop_back();
}

int NamesOrStylesDS::GetSaveEnabled() {
    const CFindInfo* record = CFindInfo::FindInstance();
    // Without a record, or with its names-or-styles search off, this page holds nothing back.
    // Otherwise it must be bound and have at least one of its two switches on.
    if (!record || !record->namesOrStyles) return 1;
    if (!m_bound) return 0;
    return record->namesAndStyles.byName || record->namesAndStyles.byStyle ? 1 : 0;
}

void NamesOrStylesDS::RefreshStyles() {
    // Without an active document the previous list and choice are kept.
    if (!GetActiveDocument()) return;
    BuildStyles(true);
    NotifyPropertyChanged(L"StyleName,StyleNames");
}

void NamesOrStylesDS::CriteriaChanged() {
    // Uses the held engine and never asks for one, so editing criteria does not create an engine.
    // The local pointer keeps it alive during the call.
    if (std::shared_ptr<IFRWFindPage> engine = HeldFindPage()) engine->SetRestart(true);
}

void NamesOrStylesDS::SwitchesChanged() {
    CriteriaChanged();
    FindObjectsDockerDS* docker = FindFindObjectsDockerDS(GetDataContext());
    // The source may live in a context without the docker; then there is no flag to update.
    if (!docker) return;
    const bool ready = Names().byName || Names().byStyle;
    // Announced only when readiness flips: turning on the second switch while the first is on
    // changes nothing for the button.
    if (docker->IsQueryReady() != ready) {
        docker->SetQueryReady(ready);
        docker->NotifyPropertyChanged(L"IsFindButtonEnabled");
    }
}
