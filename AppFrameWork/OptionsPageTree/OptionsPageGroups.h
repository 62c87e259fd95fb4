// The pages each group of the Options dialog holds, in the order shown, and
// the page of each group remembered from one showing of the dialog to the next.
#pragma once

#include "Settings/OptionItems.h"

// Builds the record of group 85 to 89 with `selectedPage` selected; the
// entry of that page gets `subPage`. Another number yields an empty record.
OptionItemRecord BuildOptionsGroup(int group, const QvoString& selectedPage, const QvoString& subPage = {});

// The group number of a group id, or 0 when it names no group.
int OptionsGroupOfId(const QvoString& groupId);

// The page (id and sub-page) remembered for a group; both empty when none.
struct RememberedOptionsPage {
    QvoString pageId;
    QvoString subPage;
};
RememberedOptionsPage RememberedPageOfGroup(int group);

// Stores the record's selected page (and that entry's sub-page) for its
// group: 1 when the group is known, 0 (and nothing stored) otherwise.
int RememberOptionsPage(const OptionItemRecord& record);
// Forgets every remembered page (a new process state, for tests).
void ForgetRememberedOptionsPages();
