// Conversions between the wide strings of the interface and pugixml's UTF-8.
#pragma once

#include <string>

#include "Strings/QvoString.h"

namespace XmlText {
inline std::string Narrow(const QvoString& text) { return text.ToUtf8(); }
inline QvoString Widen(const char* utf8) { return QvoString::FromUtf8(utf8 ? utf8 : ""); }
}  // namespace XmlText
