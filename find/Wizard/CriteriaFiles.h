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

// The resource keys of the criteria-file questions and errors both pages show.
namespace CriteriaFileTexts {
inline constexpr const wchar_t* kLoadTitle = L"3e488cb1-96eb-a6a4-468b-50267436091a";
inline constexpr const wchar_t* kSaveTitle = L"025b4762-0352-4ba9-4040-e68cff1e39fc";
inline constexpr const wchar_t* kUnusableFile = L"2ac62e67-7da3-402a-a762-0c5fc3753a6e";
inline constexpr const wchar_t* kSaveFailed = L"1f0d9a3c-6e2b-4b57-9c41-8a2d6f3e7b90";
}  // namespace CriteriaFileTexts
