// The texts of a list's items, in their order.
#pragma once

#include <vector>

#include "Xml/WXmlDoc.h"

inline std::vector<QvoString> ItemTexts(const WXmlNode& list) {
    std::vector<QvoString> texts;
    for (const WXmlNode& item : list.GetChildren(L"itemData")) texts.push_back(item.GetAttribute(L"text"));
    return texts;
}
