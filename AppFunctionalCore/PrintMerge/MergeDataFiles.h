// Loading and saving merge data files: ".txt" (count-first text or a
// delimited table), ".csv" (a delimited table) and ".rtf" (count-first text
// as rich text). Each answers 1 on success; on failure the user has been
// told why and the answer is 0. Saving replaces the file whole or not at all.
#pragma once

#include "AppFunctionalCore/PrintMerge/PrintMergeData.h"

// Reads the file the data's source names, chosen by its extension.
int LoadMergeDataFile(PrintMergeData& data);
int ReadTextMergeFile(PrintMergeData& data);
int ReadRtfMergeFile(PrintMergeData& data);

// Write the data to its save path.
int WriteTextMergeFile(const PrintMergeData& data);
int WriteCsvMergeFile(const PrintMergeData& data);
int WriteRtfMergeFile(const PrintMergeData& data);

namespace MergeDataFileMessages {
inline constexpr const wchar_t* kUnreadable = L"bcb3b9ba-bdcc-41b8-ac94-41b4cf638c24";
inline constexpr const wchar_t* kCannotOpenOrWrite = L"f9bce10c-8b91-475c-8c08-99f8453978ef";
inline constexpr const wchar_t* kUnnamedField = L"d67e276b-fbc4-42bd-9c9d-383f3cd2baae";
}  // namespace MergeDataFileMessages
