/*
 * Turns one row record into a detached XML item for the tree control. SerializeRow checks the
 * index, CreateObjectSerializer picks a serialiser and a template from the record, the serialiser
 * deep-clones the template and fills the clone, and SetListItemAttributes then marks the
 * container. The templates are shared by the whole process and built under a lock, so serialisers
 * must write to their clone and not to the template. Items are found by their id, so the ids in
 * the kinds and those passed to Item must stay the same text.
 */
#include "objectmanager/OMTreeSerializers.h"

#include <cstdio>
#include <initializer_list>
#include <mutex>

#include "DocEngine/DrawModel.h"
#include "Framework/XmlContainer.h"
#include "objectmanager/QZObjectManager.h"

namespace ObjectManager {

namespace {

// Unscoped so that the values index the templates array directly; that array has ten slots, so a
// new value here needs a larger array as well.
enum Template : std::size_t { T0, T1, T2, T3, T4, T5, T6, T7, T8, T9 };

using Attributes = std::initializer_list<std::pair<const wchar_t*, const wchar_t*>>;

// The id is the key that Item looks up later; type and guid go to CreateItem. The attribute list
// does not own its pairs: they last because the kinds below are namespace constants initialised in
// place. A kind filled from a temporary list would be left pointing at dead pairs.
struct ItemKind {
    const wchar_t* id;
    const wchar_t* type;
    const wchar_t* guid;
    Attributes attributes;
};

// As in the other check buttons here, the guid repeats the unchecked resource, so the starting
// picture agrees with check being false; change the two together. SetToggle overwrites check and
// showOnHot in each clone.
const ItemKind kShow{L"show", L"checkButton", L"a533b45c-d20f-4d8a-9610-eeecc2e00285",
                     {{L"uncheckedResource", L"a533b45c-d20f-4d8a-9610-eeecc2e00285"},
                      {L"checkedResource", L"fb357014-07a3-4057-86f0-ea078dd79e04"}, {L"dock", L"right"},
                      {L"check", L"false"}, {L"showOnHot", L"true"}, {L"scaleLayout", L"0.9"}, {L"fixedHeight", L"18"}}};
const ItemKind kLock{L"lock", L"checkButton", L"d9a699f2-c613-4fef-a000-27e0a4d0038c",
                     {{L"uncheckedResource", L"d9a699f2-c613-4fef-a000-27e0a4d0038c"},
                      {L"checkedResource", L"ccf47b86-b627-46bf-bb6b-12a4737fff36"}, {L"dock", L"right"},
                      {L"check", L"false"}, {L"showOnHot", L"true"}, {L"scaleLayout", L"0.9"}, {L"fixedHeight", L"18"}}};
const ItemKind kExpanded{L"expanded", L"checkButton", L"2d73aed8-56e0-4d5c-ba75-a8664a26ed38",
                         {{L"uncheckedResource", L"2d73aed8-56e0-4d5c-ba75-a8664a26ed38"},
                          {L"checkedResource", L"ec7d11ea-99a0-4d23-82c9-31a01d4c116c"}, {L"dock", L"left"},
                          {L"scale_x", L"0.7"}, {L"scale_y", L"0.7"}, {L"check", L"false"}, {L"fixedHeight", L"18"}}};
const ItemKind kCaption{L"caption", L"caption", L"46af67b5-06bb-9583-4538-70798db050a1", {{L"dock", L"fill"}}};
// The scaleLayout of 0.5 is the indentation per level: Indent reads it back from the clone and
// multiplies it, so changing it here changes the step of the whole tree.
const ItemKind kSpacer{L"spacerItem", L"spacer", L"",
                       {{L"dock", L"left"}, {L"scaleLayout", L"0.5"}, {L"fixedHeight", L"18"}}};
const ItemKind kThumbnail{L"thumbnail", L"listItemThumbnail", L"", {{L"dock", L"left"}, {L"check", L"false"}}};
const ItemKind kPrinted{L"layerPrinted", L"checkButton", L"9c85a089-7f8f-4aee-81b9-c7d15c6485b3",
                        {{L"uncheckedResource", L"9c85a089-7f8f-4aee-81b9-c7d15c6485b3"},
                         {L"checkedResource", L"9a821eac-554e-4768-ac0d-de9fb00051d2"}, {L"dock", L"right"},
                         {L"check", L"false"}, {L"showOnHot", L"true"}, {L"scaleLayout", L"0.9"},
                         {L"fixedHeight", L"18"}}};
// The colour of 0 and the empty guid are placeholders; the layer serialiser sets both for each
// row.
const ItemKind kColor{L"layerColor", L"colorButton", L"",
                      {{L"color", L"0"}, {L"scale_x", L"0.2"}, {L"dock", L"right"}, {L"check", L"false"},
                       {L"scaleLayout", L"0.9"}, {L"fixedHeight", L"18"}, {L"leftRightOffset", L"6"}}};
const ItemKind kLens{L"lens", L"listItemStaticIcon", L"ecf098f1-4ef8-47a5-98c9-9db17c6f682d",
                     {{L"dock", L"right"}, {L"tooltipSuffix", L""}, {L"scaleLayout", L"0.9"}, {L"fixedHeight", L"18"}}};
const ItemKind kEffects{L"nonDestructiveEffects", L"checkButton", L"df86f132-e3a5-4970-82c5-2b237215c771",
                        {{L"uncheckedResource", L"df86f132-e3a5-4970-82c5-2b237215c771"},
                         {L"checkedResource", L"97e6a932-9b3b-4796-bcbc-cce9dbcdb948"}, {L"dock", L"right"},
                         {L"check", L"false"}, {L"scaleLayout", L"0.9"}, {L"fixedHeight", L"18"}}};

const wchar_t* const kSwatchOn = L"8d8f4442-e8b8-4b05-bad0-eeba43cbabcd";
const wchar_t* const kSwatchOff = L"832a8d6c-17c9-49b8-8ff1-55a7322ce682";
const wchar_t* const kFrozenLensIcon = L"2690e40c-9869-43d7-a27a-8008cf6d8cdc";

// A slot that is already filled is left alone, which makes repeated calls cheap. The node is a
// reference into the set, so the assignment fills the slot itself, and the items go into the
// container in the order given.
void BuildTemplate(TreeItemTemplates& set, Template which, std::initializer_list<const ItemKind*> items) {
    WXmlNode& node = set.templates[which];
    if (node.IsValid()) return;
    node = set.document.GetRootElement().AppendChild(L"navComposite");
    Framework::XmlContainer container(node.AppendChild(L"container"));
    for (const ItemKind* kind : items) {
        WXmlNode item = container.CreateItem(QvoString(), kind->guid, kind->type);
        item.SetAttribute(L"id", kind->id);
        for (const auto& [name, value] : kind->attributes) item.SetAttribute(name, value);
    }
    if (which == T1) container.Node().SetAttribute(L"childCount", L"9");
}

const wchar_t* Bool(bool value) { return value ? L"true" : L"false"; }

// The item "container/itemData[@id='<id>']", found by a walk of the few
// children rather than an XPath query per attribute.
WXmlNode Item(const WXmlNode& root, const wchar_t* id) {
    const WXmlNode container = root.GetFirstChild(L"container");
    for (WXmlNode item = container.GetFirstChild(L"itemData"); item; item = item.GetNextSibling(L"itemData"))
        if (item.GetAttribute(L"id") == id) return item;
    // An invalid node when the template has no such item. Indent and LensAndEffects test for it;
    // the other callers rely on their template having the item.
    return {};
}

// Six significant digits at most and no trailing zeros, so 32 characters are ample: 1.5 gives
// "1.5" and 2.0 gives "2".
QvoString Number(double value) {
    wchar_t text[32];
    std::swprintf(text, 32, L"%g", value);
    return text;
}

// Hidden, locked or non-printing rows show their toggles always; the others
// only while the pointer is over the row.
void SetToggle(const WXmlNode& root, const wchar_t* id, std::uint32_t state, bool enabled, bool hotWhenOn) {
    // With hotWhenOn true, as for show and print, a state of 7 gives check true, enable true and
    // showOnHot true; 5 gives check false, enable true and showOnHot false, so the toggle stays in
    // view. Lock passes false, which swaps the showOnHot results. STATE_SHOWN is not looked at
    // here.
    WXmlNode item = Item(root, id);
    const bool on = (state & STATE_ON) != 0;
    item.SetAttribute(L"check", Bool(on));
    item.SetAttribute(L"enable", Bool((state & STATE_CHANGEABLE) && enabled));
    item.SetAttribute(L"showOnHot", Bool(hotWhenOn ? on : !on));
}

// Reads neither the list nor the index, so it also works for an empty list or an index past the
// end.
class WEmptySerializer : public IObjectSerializer {
public:
    explicit WEmptySerializer(WXmlNode templ) : m_template(std::move(templ)) {}
    WXmlNode Serialize(const WOMModel&, std::size_t) override { return m_template.Clone(true); }

private:
    WXmlNode m_template;
};

// Holds the steps the row kinds share. A subclass calls Start first, since it makes the clone that
// the other helpers look items up in and change.
class WRowSerializer : public IObjectSerializer {
public:
    explicit WRowSerializer(WXmlNode templ) : m_template(std::move(templ)) {}

protected:
    WXmlNode Start(const WOMModel& list, std::size_t index, const RowRecord& entry) {
        WXmlNode root = m_template.Clone(true);
        root.SetAttribute(L"index", QvoString::Format(L"%zu", index));
        WXmlNode caption = Item(root, L"caption");
        caption.SetAttribute(L"text", entry.IsPseudo() ? entry.pseudoText : entry.name);
        caption.SetAttribute(L"enable", Bool(entry.present));
        caption.SetAttribute(L"check", Bool(entry.selected));
        (void)list;
        return root;
    }
    // The templates for rows without children have no expand button, so hasChildren must be tested
    // before the item is looked up.
    static void Expander(const WOMModel& list, std::size_t index, const RowRecord& entry, const WXmlNode& root) {
        if (entry.hasChildren) Item(root, L"expanded").SetAttribute(L"check", Bool(IsEntryExpanded(list, index)));
    }
    static void Indent(const RowRecord& entry, const WXmlNode& root) {
        WXmlNode spacer = Item(root, L"spacerItem");
        if (!spacer) return;
        const QvoString text = spacer.GetAttribute(L"scaleLayout");
        // A spacer without the attribute counts as 1.0. The factor is read from the clone and
        // overwritten below, so Indent must run once per item: a second call would scale the
        // result again.
        const double scale = text.IsEmpty() ? 1.0 : std::wcstod(text.c_str(), nullptr);
        const double base = QZObjectManager::GetIndentationBaseLevel();
        // A row without children gets 1.0 more, in place of the expand button it lacks. With a
        // factor of 0.5, a base of 1 and level 3, a row with children gets 0.5 * 2 = 1 and one
        // without gets 2.
        spacer.SetAttribute(L"scaleLayout", Number(scale * (double(entry.level) - base) + (entry.hasChildren ? 0 : 1.0)));
    }
    static void Thumbnail(std::size_t index, const RowRecord& entry, const WXmlNode& root) {
        WXmlNode item = Item(root, L"thumbnail");
        // The key joins the index, the node's id and the name, so it changes when the row moves,
        // shows another node or is renamed. Row 4 named Unnamed gives "4-", the id, then
        // "(Unnamed)"; the bracket opened in the format is closed after the name.
        const QvoString key = QvoString::Format(L"%zu-%p(", index, reinterpret_cast<void*>(entry.node.GetId())) +
                              entry.name + L")";
        item.SetAttribute(L"icon", key);
        item.SetAttribute(L"check", Bool(entry.selected));
        item.SetAttribute(L"enable", Bool(entry.present));
    }
    // T6 and T9 hold both items although a row may need just one, so the one whose word lacks
    // STATE_SHOWN is removed from the clone. In T5 and T7 neither item exists, and the lookup in
    // the else branch finds nothing to remove.
    static void LensAndEffects(const RowRecord& entry, WXmlNode& root) {
        if (entry.lens & STATE_SHOWN) {
            WXmlNode lens = Item(root, L"lens");
            lens.SetAttribute(L"tooltipSuffix", L" " + entry.lensText);
            lens.SetAttribute(L"enable", Bool((entry.lens & STATE_CHANGEABLE) && entry.present));
            // Frozen counts only within a shown lens: on its own it neither adds the icon nor
            // affects the choice of template.
            if (entry.frozenLens & STATE_SHOWN) lens.SetAttribute(L"guid", kFrozenLensIcon);
        } else if (WXmlNode lens = Item(root, L"lens")) {
            lens.GetParent().RemoveChild(lens);
        }
        if (entry.effects & STATE_SHOWN) {
            WXmlNode effects = Item(root, L"nonDestructiveEffects");
            effects.SetAttribute(L"check", Bool(entry.effects & STATE_ON));
            effects.SetAttribute(L"enable", Bool((entry.effects & STATE_CHANGEABLE) && entry.present));
        } else if (WXmlNode effects = Item(root, L"nonDestructiveEffects")) {
            effects.GetParent().RemoveChild(effects);
        }
    }

    WXmlNode m_template;
};

class WPageSerializer : public WRowSerializer {
public:
    using WRowSerializer::WRowSerializer;
    // The row data is dereferenced without a test, here and in the other row serialisers, so the
    // index must lie inside the list; SerializeRow sees to that.
    WXmlNode Serialize(const WOMModel& list, std::size_t index) override {
        const RowRecord& entry = *list.GetRowData(index);
        WXmlNode root = Start(list, index, entry);
        WXmlNode caption = Item(root, L"caption");
        caption.SetAttribute(L"primeItem", L"true");
        caption.SetAttribute(L"fontWeight", L"bold");
        Expander(list, index, entry, root);
        Indent(entry, root);
        return root;
    }
};

class WLayerSerializer : public WRowSerializer {
public:
    using WRowSerializer::WRowSerializer;
    WXmlNode Serialize(const WOMModel& list, std::size_t index) override {
        const RowRecord& entry = *list.GetRowData(index);
        WXmlNode root = Start(list, index, entry);
        // A node without a model gives null; the row is then drawn without the bold caption that
        // marks the active layer.
        const CDrawModel* model = CDrawModel::ModelOf(entry.node);
        if (model && model->GetActiveLayer() == entry.node) Item(root, L"caption").SetAttribute(L"fontWeight", L"bold");
        SetToggle(root, L"show", entry.visibility, entry.present, true);
        SetToggle(root, L"lock", entry.lock, entry.present, false);
        Expander(list, index, entry, root);
        SetToggle(root, L"layerPrinted", entry.printing, entry.present, true);
        WXmlNode color = Item(root, L"layerColor");
        color.SetAttribute(L"enable", Bool((entry.layerColor & STATE_CHANGEABLE) && entry.present));
        // The shift drops the state bits and the top byte is set to FF, then the value is written
        // as a signed number: 0xFF000007 becomes 0x00FF0000, then 0xFFFF0000, written as -65536.
        color.SetAttribute(L"color", QvoString::Format(L"%d", std::int32_t((entry.layerColor >> 8) | 0xFF000000u)));
        color.SetAttribute(L"check", Bool(entry.layerColor & STATE_ON));
        color.SetAttribute(L"guid", (entry.layerColor & STATE_ON) ? kSwatchOn : kSwatchOff);
        Thumbnail(index, entry, root);
        Indent(entry, root);
        return root;
    }
};

class WGroupSerializer : public WRowSerializer {
public:
    // The flag must match the template: true for T5 and T6, which have an expand button, false for
    // T7 and T9, which do not.
    WGroupSerializer(WXmlNode templ, bool expander) : WRowSerializer(std::move(templ)), m_expander(expander) {}
    WXmlNode Serialize(const WOMModel& list, std::size_t index) override {
        const RowRecord& entry = *list.GetRowData(index);
        WXmlNode root = Start(list, index, entry);
        Item(root, L"caption").SetAttribute(L"tooltip", entry.tooltip);
        SetToggle(root, L"show", entry.visibility, entry.present, true);
        SetToggle(root, L"lock", entry.lock, entry.present, false);
        if (m_expander) Expander(list, index, entry, root);
        LensAndEffects(entry, root);
        Thumbnail(index, entry, root);
        Indent(entry, root);
        return root;
    }

private:
    bool m_expander;
};

// T8 has just a spacer and a caption, so no toggle, thumbnail or expander step may be called here.
// Indent still goes by hasChildren, which is true in a record unless it is cleared.
class WEffectSerializer : public WRowSerializer {
public:
    using WRowSerializer::WRowSerializer;
    WXmlNode Serialize(const WOMModel& list, std::size_t index) override {
        const RowRecord& entry = *list.GetRowData(index);
        WXmlNode root = Start(list, index, entry);
        Indent(entry, root);
        return root;
    }
};

}  // namespace

TreeItemTemplates& BuildTreeItemTemplates() {
    static TreeItemTemplates* set = [] {
        // The set comes from a static initialiser, which runs once even when threads race. The
        // root element must exist before the first template, because BuildTemplate appends under
        // it.
        auto* made = new TreeItemTemplates();  // kept until the process ends
        made->document = WXmlDoc::FromText(L"<QzTreeDS/>");
        return made;
    }();
    static std::mutex building;
    // BuildTemplate tests a slot and then fills it, so two threads must not run it together. The
    // lock ends with this function; callers read the finished templates without it.
    std::lock_guard<std::mutex> lock(building);
    BuildTemplate(*set, T0, {});
    BuildTemplate(*set, T1, {&kExpanded, &kSpacer, &kCaption});
    BuildTemplate(*set, T2, {&kSpacer, &kCaption});
    // T3 and T4 differ only in the expand button, as do T1 and T2, T5 and T7, and T6 and T9. A
    // change to one of a pair normally belongs in the other too.
    BuildTemplate(*set, T3, {&kSpacer, &kExpanded, &kThumbnail, &kCaption, &kColor, &kPrinted, &kLock, &kShow});
    BuildTemplate(*set, T4, {&kSpacer, &kThumbnail, &kCaption, &kColor, &kPrinted, &kLock, &kShow});
    BuildTemplate(*set, T5, {&kSpacer, &kExpanded, &kThumbnail, &kCaption, &kLock, &kShow});
    BuildTemplate(*set, T6, {&kSpacer, &kExpanded, &kThumbnail, &kCaption, &kEffects, &kLens, &kLock, &kShow});
    BuildTemplate(*set, T7, {&kSpacer, &kThumbnail, &kCaption, &kLock, &kShow});
    BuildTemplate(*set, T8, {&kSpacer, &kCaption});
    BuildTemplate(*set, T9, {&kSpacer, &kThumbnail, &kCaption, &kEffects, &kLens, &kLock, &kShow});
    return *set;
}

bool IsEntryExpanded(const WOMModel& list, std::size_t index) {
    if (list.IsEmpty()) return false;
    // kNoRow stands for the root above the level-1 rows, open whenever there are rows. It is the
    // largest index value, so it must be handled before the range test, which would refuse it.
    if (index == kNoRow) return true;
    // The subtree size counts the row itself, so a row of size 1 is reported closed even when its
    // expanded flag is set.
    return index < list.GetRowCount() && list.GetSubtreeSize(index) >= 2 && list.IsRowExpanded(index);
}

std::unique_ptr<IObjectSerializer> CreateObjectSerializer(const RowRecord* entry) {
    TreeItemTemplates& set = BuildTreeItemTemplates();
    const auto& t = set.templates;
    if (!entry) return std::make_unique<WEmptySerializer>(t[T0]);
    // Tested before the node type and the children, so a row with one of these object types gets
    // T8 whatever else its record says.
    if (entry->objectType >= 43 && entry->objectType <= 45) return std::make_unique<WEffectSerializer>(t[T8]);
    if (entry->treeNodeType == ROW_PAGE) return std::make_unique<WPageSerializer>(t[entry->hasChildren ? T1 : T2]);
    if (entry->treeNodeType == ROW_LAYER) return std::make_unique<WLayerSerializer>(t[entry->hasChildren ? T3 : T4]);
    // Compares the whole words, not just STATE_SHOWN, so that any row with a shown lens or effect
    // gets a template with both items. Effects of 7 and a lens of 0 on a row without children
    // choose T9, and the lens item is taken out later.
    const bool plain = entry->effects == 0 && entry->lens == 0;
    if (entry->hasChildren) return std::make_unique<WGroupSerializer>(t[plain ? T5 : T6], true);
    return std::make_unique<WGroupSerializer>(t[plain ? T7 : T9], false);
}

void SetListItemAttributes(const WOMModel& list, std::size_t index, WXmlNode& item) {
    const RowRecord* entry = list.GetRowData(index);
    WXmlNode container = item.GetFirstChild(L"container");
    // The item is left as it is when the row has no record or the item has no container.
    if (!entry || !container) return;
    container.SetAttribute(L"type", L"listItemComposite");
    container.SetAttribute(L"id", QvoString::Format(L"%p", reinterpret_cast<void*>(entry->node.GetId())));
    container.SetAttribute(L"index", QvoString::Format(L"%zu", index));
    container.SetAttribute(L"check", Bool(entry->selected));
    if (entry->IsPage()) {
        container.SetAttribute(L"primeItem", L"true");
        container.SetAttribute(L"borders", L"3");
    } else if (entry->IsLayer()) {
        container.SetAttribute(L"borders", L"2");
    }
}

WXmlNode SerializeRow(const WOMModel& list, std::size_t index) {
    try {
        // The range test comes before any row data is read; it also turns away kNoRow, which
        // exceeds every row count.
        if (list.IsEmpty() || index >= list.GetRowCount()) return CreateObjectSerializer(nullptr)->Serialize(list, index);
        WXmlNode item = CreateObjectSerializer(list.GetRowData(index))->Serialize(list, index);
        SetListItemAttributes(list, index, item);
        return item;
    } catch (...) {
        // A half-filled item is simply dropped: it was a clone, so the shared template is
        // unchanged and the caller still gets an item to show.
        return CreateObjectSerializer(nullptr)->Serialize(list, index);
    }
}

}  // namespace ObjectManager
