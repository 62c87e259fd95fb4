// Localized strings by group and name, from a file such as "StringMap.xml":
//   <StringMap><Group name="Preset"><String name="Iso">Isometric</String></Group></StringMap>
#pragma once

#include <map>
#include <utility>

#include "Strings/QvoString.h"

class WXmlStringMap {
public:
    // False, keeping nothing, for a missing or malformed file.
    bool Load(const QvoString& path, QvoString* error = nullptr);
    // The text of the name in the group; empty when it has none.
    QvoString GetLocalizedString(const QvoString& group, const QvoString& name) const;
    size_t GetCount() const noexcept { return m_strings.size(); }

private:
    std::map<std::pair<QvoString, QvoString>, QvoString> m_strings;
};
