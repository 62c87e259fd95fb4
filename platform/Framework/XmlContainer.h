// The framework's view of a "container" element of an item description: the
// items of a composite list row are "itemData" children of it.
#pragma once

#include "Strings/QvoString.h"
#include "Xml/WXmlNode.h"

namespace Framework {

class XmlContainer {
public:
    explicit XmlContainer(WXmlNode container) : m_container(std::move(container)) {}

    // A new "itemData" child with the given text, resource GUID and item
    // type; empty ones are left out.
    WXmlNode CreateItem(const QvoString& text, const QvoString& guid, const QvoString& type);
    WXmlNode Node() const { return m_container; }

private:
    WXmlNode m_container;
};

}  // namespace Framework
