// Values of an element by path: "@name" is an attribute, "name" the text of
// the first child element of that name.
#pragma once

#include "Xml/WXmlNode.h"

class WXmlValueAccessor {
public:
    static bool Exists(const WXmlNode& node, const QvoString& path);
    static QvoString GetString(const WXmlNode& node, const QvoString& path, const QvoString& fallback = QvoString());
    static bool SetString(WXmlNode& node, const QvoString& path, const QvoString& value);
};
