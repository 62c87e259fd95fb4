// The choice lists several criteria pages share: the page units (their id
// in an attribute the page names) and the more / less / equal comparison.
#pragma once

#include <cstdint>
#include <functional>

#include "Xml/WXmlNode.h"
#include "datasources/DataSourcePropertyTable.h"

namespace CriteriaLists {

// Fills `container` (emptied first) with one item per page unit.
void FillUnits(WXmlNode& container, const wchar_t* attribute);
// The three comparison items, "@index" 0 more than, 1 less than, 2 equal to.
void FillComparisons(WXmlNode& container);
// Items with the captions of these resource ids, "@index" 0, 1, ...
void FillCaptions(WXmlNode& container, std::initializer_list<const wchar_t*> captionIds);
// The text of a whole number, as list attributes and string properties hold it.
QvoString Number(long long value);
// A string property's whole number; 0 for text that is none.
int ParseInt(const QvoString& text);

// A page's announcement of a comma-joined list of properties.
using Notify = std::function<void(const wchar_t*)>;
// A check that stores what it is given and announces its own name.
void RegisterCheck(DataSourcePropertyTable::Table& table, const wchar_t* name, std::uint32_t& (*field)(), const Notify& notify);
// A choice of a list by "@index" (announcing `notice`; an invalid node
// changes nothing), and its list as a deep copy beside it.
void RegisterChoice(DataSourcePropertyTable::Table& table, const wchar_t* selected, const wchar_t* items, WXmlNode list,
                    std::uint32_t& (*field)(), const wchar_t* notice, const Notify& notify);
// A property of a page served by its member functions (without a setter:
// read-only).
template <typename Page, typename V>
void AddMember(DataSourcePropertyTable::Table& table, Page* page, const wchar_t* name, V (Page::*get)(),
               void (Page::*set)(const V&) = nullptr) {
    Binding::Setter<V> setter;
    if (set) setter = Binding::Setter<V>::FromMember(page, set);
    Binding::AddProperty<V>(table, name, Binding::Getter<V>::FromMember(page, get), setter);
}
// A count typed as a number: truncated toward zero (0 out of range).
std::uint32_t Truncated(double value);

}  // namespace CriteriaLists
