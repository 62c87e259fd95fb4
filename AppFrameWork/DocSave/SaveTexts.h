// The resource texts of saving and exporting, by identifier.
#pragma once

#include "Strings/QvoString.h"

namespace SaveTexts {
inline constexpr const wchar_t* kMultiPageCaption = L"4ce8738b-7d6b-4db6-b152-7fe0623d03a5";
inline constexpr const wchar_t* kMultiPageAsPages = L"e4570ace-333e-438e-887b-76497d98e41e";
inline constexpr const wchar_t* kMultiPageCurrentOnly = L"e3666ad9-55e0-4c31-904e-4aeed9e6d49d";
// The text has two %ls places, first the target path and then the version text. The arguments go
// in by position, so a resource text must keep that order.
inline constexpr const wchar_t* kConvertToVersion = L"0867aaa6-714b-4a56-a26f-c94b4868971c";
inline constexpr const wchar_t* kCannotCloseNow = L"e93b68ad-d9f6-42bd-8da6-db70891b0537";
// This text, the next two and the two failure texts at the end each take one %ls for the path;
// without it the message would not name the file.
inline constexpr const wchar_t* kReadOnlyTarget = L"e0f92cf8-8e44-432d-9b37-211a2f4bb37e";
inline constexpr const wchar_t* kChangedOnDisk = L"9844d045-6515-4f93-9a98-75ccfca8ebae";
inline constexpr const wchar_t* kCannotWrite = L"3dc39247-9ebd-498a-98a7-ec5822624dab";
inline constexpr const wchar_t* kNothingToExport = L"e9fa7cb4-84e9-4f15-a8e0-b77374d7252e";
inline constexpr const wchar_t* kExportFailed = L"5b1e7f0c-2a4d-4f5e-9c3b-7d8e6f1a2b40";
inline constexpr const wchar_t* kSaveWrittenFailed = L"c7d2e9a4-3b6f-4e1d-8a5c-9f0b1e2d3c47";

// The text, or the fallback when the resource library lacks it.
QvoString Text(const wchar_t* id, const wchar_t* fallback);
}  // namespace SaveTexts
