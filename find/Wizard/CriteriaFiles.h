// Reading and writing the search record as a criteria file, shared by the
// find-objects page and the find wizard.
#pragma once

#include "Strings/QvoString.h"

enum class CriteriaFileLoad {
    Loaded,
    NotRead,            // missing, unreadable or larger than any criteria file
    NotCriteria,        // read, but no criteria file this version can use
    NotSearchCriteria,  // a criteria file of another tool (replace criteria)
};

// Replaces the search record by the file's; on any failure the search record
// is a fresh one.
CriteriaFileLoad LoadSearchCriteriaFile(const QvoString& path);
// Writes the search record, stamped as search criteria, in one step (a
// failed write leaves the old file); false when there is no record or the
// write failed.
bool SaveSearchCriteriaFile(const QvoString& path);
