// The page lists the Options dialog shows: groups of pages, each page with
// its caption, identifiers and help topic.
#pragma once

#include <vector>

#include "Strings/QvoString.h"

// One page of a group.
struct OptionItemEntry {
    QvoString caption;
    QvoString pageId;
    QvoString helpId;
    QvoString toolId;   // toolbox pages: the tool the page configures
    QvoString subPage;  // set on the preselected page when a sub-page is asked for
    friend bool operator==(const OptionItemEntry&, const OptionItemEntry&) = default;
};

// One group of pages.
struct OptionItemRecord {
    QvoString parentId;
    QvoString groupId;
    QvoString selectedPageId;
    std::vector<OptionItemEntry> entries;
    friend bool operator==(const OptionItemRecord&, const OptionItemRecord&) = default;
};
