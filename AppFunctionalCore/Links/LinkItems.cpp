#include "AppFunctionalCore/Links/LinkItems.h"

#include <charconv>
#include <string>

#include "Framework/Markers.h"
#include "Win32/Guid.h"

WXmlNode CreateItem(WXmlNode parent, const QvoString* text) {
    WXmlNode item = parent.AppendChild(L"itemData");
    if (!item) return item;
    item.SetAttribute(L"type", L"statusText");
    item.SetAttribute(L"guid", GuidToResourceText(Framework::NewMarkerId()));
    if (text) item.SetAttribute(L"text", *text);
    return item;
}

WXmlNode InsertNewItem(WXmlNode container, size_t position) {
    WXmlNode before = GetItemAt(container, position);
    WXmlNode item = container.InsertChildBefore(L"itemData", before);
    if (!item) return item;
    item.SetAttribute(L"type", L"statusText");
    item.SetAttribute(L"guid", GuidToResourceText(Framework::NewMarkerId()));
    return item;
}

WXmlNode GetItemAt(const WXmlNode& container, size_t index) {
    size_t at = 0;
    for (WXmlNode child = container.GetFirstChild(L"itemData"); child; child = child.GetNextSibling(L"itemData"))
        if (at++ == index) return child;
    return {};
}

size_t CountItems(const WXmlNode& container) { return container.GetChildren(L"itemData").size(); }

void DeleteItemByGuid(WXmlNode container, const QvoString& guid) {
    if (guid.IsEmpty()) return;
    for (const WXmlNode& child : container.GetChildren(L"itemData"))
        if (child.GetAttribute(L"guid") == guid) container.RemoveChild(child);
}

void DeleteAllItems(WXmlNode container) {
    for (const WXmlNode& child : container.GetChildren(L"itemData")) container.RemoveChild(child);
}

WXmlNode FindItemByGuid(const WXmlNode& node, const QvoString& guid) {
    if (!node || guid.IsEmpty()) return {};
    // The GUID may come from a control: it is bound, never pasted into the query.
    return node.SelectSingleNode(L".//itemData[@guid=$guid]", {{L"guid", guid}});
}

std::vector<WXmlNode> FindItemsOfObject(const WXmlNode& node, std::uint64_t handle) {
    std::vector<WXmlNode> found;
    if (!node || handle == 0) return found;
    for (const WXmlNode& child : node.GetChildren(L"itemData"))
        if (ReadUInt64Attribute(child, L"spnode") == handle) found.push_back(child);
    return found;
}

std::vector<WXmlNode> FindItemsOfPage(const WXmlNode& node, std::int64_t page) {
    if (!node || page < 0) return {};
    return node.SelectNodes(QvoString(L".//itemData[@page=") + QvoString::FromUtf8(std::to_string(page)) + L"]");
}

std::uint64_t ReadUInt64Attribute(const WXmlNode& node, const QvoString& name) {
    const std::string text = node.GetAttribute(name).ToUtf8();
    std::uint64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0;
}

void WriteUInt64Attribute(WXmlNode node, const QvoString& name, std::uint64_t value) {
    node.SetAttribute(name, QvoString::FromUtf8(std::to_string(value)));
}

std::int64_t ReadIntAttribute(const WXmlNode& node, const QvoString& name, std::int64_t fallback) {
    if (!node.HasAttribute(name)) return fallback;
    const std::string text = node.GetAttribute(name).ToUtf8();
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : fallback;
}

WNodeHandle EntryObject(const WXmlNode& entry) {
    const WNodeHandle node(static_cast<std::uintptr_t>(ReadUInt64Attribute(entry, L"spnode")));
    return node && node.IsAlive() ? node : WNodeHandle();
}
