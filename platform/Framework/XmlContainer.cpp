#include "Framework/XmlContainer.h"

namespace Framework {

WXmlNode XmlContainer::CreateItem(const QvoString& text, const QvoString& guid, const QvoString& type) {
    WXmlNode item = m_container.AppendChild(L"itemData");
    if (!item) return item;
    if (!type.IsEmpty()) item.SetAttribute(L"type", type);
    if (!guid.IsEmpty()) item.SetAttribute(L"guid", guid);
    if (!text.IsEmpty()) item.SetAttribute(L"text", text);
    return item;
}

}  // namespace Framework
