// The items of a list by their data.
#pragma once

#include <algorithm>

#include "datasources/PropertyValueTypes.h"

// The first item carrying `data`; an empty item when none does.
inline WCmnUI_ListItem ItemWithData(const WCmnUI_List& list, int data) {
    for (const WCmnUI_ListItem& item : list.items)
        if (item.data == data) return item;
    return {};
}

inline bool HasItemWithData(const WCmnUI_List& list, int data) {
    return std::any_of(list.items.begin(), list.items.end(), [&](const WCmnUI_ListItem& i) { return i.data == data; });
}
