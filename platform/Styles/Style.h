// A style: named properties of one category (fill, outline, character,
// paragraph ...), or a style set, whose properties are its sub-styles, one
// for each category it holds. A style inherits what it does not set from its
// parent, named; a style set's parent is another style set, a sub-style's a
// single-category style of the sheet.
#pragma once

#include <map>
#include <vector>

#include "Strings/QvoString.h"

namespace Styles {

// The name of a property inside its category ("Outline_Width"), or of a category.
using PropertyKey = QvoString;
// The keys that reach one property: {category, key} inside a style set,
// {key} inside a single-category style.
using PropertyPath = std::vector<PropertyKey>;

inline const PropertyKey StyleCategoryName = L"styleset";
inline const PropertyKey FillStyleCategoryName = L"fill";
inline const PropertyKey OutlineStyleCategoryName = L"outline";
inline const PropertyKey CharacterStyleCategoryName = L"character";
inline const PropertyKey ParagraphStyleCategoryName = L"paragraph";

// Fill: "none" or six hexadecimal digits RRGGBB.
inline const PropertyKey Fill_Color = L"Fill_Color";
// Outline: the width in document units (a whole number), the colour as RRGGBB.
inline const PropertyKey Outline_Width = L"Outline_Width";
inline const PropertyKey Outline_Color = L"Outline_Color";

class Style {
public:
    Style() = default;
    explicit Style(PropertyKey category, QvoString name = QvoString()) : m_category(std::move(category)), m_name(std::move(name)) {}

    const PropertyKey& GetCategoryName() const noexcept { return m_category; }
    bool IsStyleSet() const noexcept { return m_category == StyleCategoryName; }
    const QvoString& GetName() const noexcept { return m_name; }
    void SetName(const QvoString& name) { m_name = name; }
    const QvoString& GetParent() const noexcept { return m_parent; }
    void SetParent(const QvoString& parent) { m_parent = parent; }

    // Own properties of a single-category style.
    const std::map<PropertyKey, QvoString>& GetProperties() const noexcept { return m_properties; }
    const QvoString* GetProperty(const PropertyKey& key) const;
    void SetProperty(const PropertyKey& key, const QvoString& value) { m_properties[key] = value; }
    void ClearProperties() { m_properties.clear(); }

    // Sub-styles of a style set, by category.
    const std::map<PropertyKey, Style>& GetSubstyles() const noexcept { return m_substyles; }
    const Style* GetSubstyle(const PropertyKey& category) const;
    // The sub-style of the category, made empty when `create` and missing.
    Style* GetSubstyle(const PropertyKey& category, bool create);
    void SetSubstyle(Style substyle);

    // Merges the properties (and, for a style set, the sub-styles) of
    // `from` into this style: keys already set stay unless `overwrite`.
    void MergeProperties(const Style& from, bool overwrite);
    // Copies the properties the paths name from `source`; a path whose
    // property the source lacks clears it here.
    void SetProperties(const Style& source, const std::vector<PropertyPath>& paths);

    friend bool operator==(const Style&, const Style&) = default;

private:
    PropertyKey m_category;
    QvoString m_name;
    QvoString m_parent;
    std::map<PropertyKey, QvoString> m_properties;
    std::map<PropertyKey, Style> m_substyles;
};

// The paths of every property the style sets itself.
std::vector<PropertyPath> GetOverriddenPropertyPaths(const Style& style);
// Copies into `destination` those sub-styles of the style set `source` whose
// category the destination holds: whole (replacing) when `copy`, else
// merged over the destination's.
void CopySourceSubstylesThatExistsInDestinationStyle(const Style& source, Style& destination, bool copy);

}  // namespace Styles
