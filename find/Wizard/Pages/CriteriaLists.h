// The choice lists several criteria pages share: the page units (their id
// in an attribute the page names) and the more / less / equal comparison.
#pragma once

#include "Xml/WXmlNode.h"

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

}  // namespace CriteriaLists
