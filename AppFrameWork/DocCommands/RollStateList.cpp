/*
 * Serves a fixed table of roll-over states as an XML list and translates between state numbers and
 * list items. The tree is built on the first request and kept by the object, so the names stay as
 * they were looked up then. Both directions of the translation rest on the "@guid" text, which
 * holds the state number in decimal.
 */
#include "AppFrameWork/DocCommands/RollStateList.h"

#include "ResourceLib/Resources.h"

namespace {

struct StateItem {
    int state;
    int textId;  // a legacy number of the core's resource library
    const wchar_t* icon;
};

constexpr StateItem kStates[] = {
    {1, 31242, L"1a1c048e-8d56-4f6e-8acf-bf16de205775"},
    {2, 31243, L"415388e6-c963-4a3b-afd4-4625eeb09f41"},
    {3, 31244, L"17ace6d9-8540-4d61-91c8-b74369f509ea"},
};

}  // namespace

WXmlNode RollStateList::Items() {
    if (!m_items.IsEmpty()) return m_items.GetRootElement();
    WXmlNode root = m_items.CreateRootElement(L"container");
    for (const StateItem& item : kStates) {
        WXmlNode node = root.AppendChild(L"itemData");
        node.SetAttribute(L"guid", QvoString::Format(L"%d", item.state));
        node.SetAttribute(L"text", Framework::Resources::GetLegacyString(L"QZCoreIntl", item.textId));
        node.SetAttribute(L"colId", QvoString::Format(L"%d", item.state));
        node.SetAttribute(L"icon", QvoString(L"guid://") + item.icon);
        node.SetAttribute(L"type", L"statusText");
    }
    return root;
}

// Asking for 0 finds nothing, because every item built from the table names a state from 1 to 3.
WXmlNode RollStateList::ItemOf(int state) {
    for (const WXmlNode& item : Items().GetChildren(L"itemData"))
        if (StateOf(item) == state) return item;
    return WXmlNode();
}

int RollStateList::StateOf(const WXmlNode& item) {
    if (item.IsNull()) return 0;
    const QvoString guid = item.GetAttribute(L"guid");
    // The text must match exactly: "2" gives 2, while "02" or "4" gives 0.
    for (const StateItem& state : kStates)
        if (guid == QvoString::Format(L"%d", state.state)) return state.state;
    return 0;
}
