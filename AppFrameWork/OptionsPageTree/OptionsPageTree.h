// The page groups of the Options dialog: which group a page number opens
// and which page of it is selected first.
#pragma once

#include <map>

#include "Settings/OptionItems.h"
#include "Win32/Guid.h"

// Group numbers.
inline constexpr int kOptionsGroupWorkspace = 85;
inline constexpr int kOptionsGroupDocument = 86;
inline constexpr int kOptionsGroupCustomization = 87;
inline constexpr int kOptionsGroupToolbox = 88;
inline constexpr int kOptionsGroupGlobal = 89;

// The record of a page number: its group with the page selected. Numbers
// without a page of their own open the workspace group's first page.
OptionItemRecord BuildOptionsPageTree(unsigned int page);
// The record of group 85 to 89 with its default page selected; an empty
// record for any other number. A page remembered for the group (see
// OptionsPageGroups.h) is selected instead of the default.
OptionItemRecord BuildOptionsPageTreeFiltered(unsigned int group);

namespace OptionsPageTree {
// 85 to 89 build their group, other numbers their page.
OptionItemRecord Build(int number);
}  // namespace OptionsPageTree

// The group whose record a page number selects: the group of its page, 87
// for the customisation pages 21 to 23, 86 for 84; the number itself when
// it has no page.
int OptionsGroupOfPage(int page);

// Adds the pages that loaded components contribute, keyed by component.
void AddOptionsPagesOfComponents(std::map<GUID, OptionItemRecord>& pages);
