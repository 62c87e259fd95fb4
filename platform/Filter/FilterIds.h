// The filters the engine knows: identifiers, names, extensions and what
// each can do. One table (FilterTable.cpp) answers every lookup.
#pragma once

#include <vector>

#include "Strings/QvoString.h"

enum FilterId : int {
    FILTER_UNKNOWN = 0,
    FILTER_JPEG = 774,
    FILTER_PNG = 802,
    FILTER_PDF = 1333,
    // The native formats, written and read by the engine itself.
    FILTER_DRAWING = 1795,
    FILTER_TEMPLATE = 1800,
    FILTER_PATTERN = 1801,
    FILTER_ANIMATION = 1802,
    FILTER_TECHNICAL = 1805,
    // The selected bitmap's own pixels as a PNG, handed to an external editor.
    FILTER_BITMAP_EDIT = 1808,
    FILTER_SYMBOL_LIBRARY = 1810,
};

struct FilterInfo {
    int id;
    const wchar_t* name;
    const wchar_t* extensions;  // without dots, separated by ';', the first is the default
    const wchar_t* mimeType;
    bool canImport;
    bool canExport;
    bool multiPage;  // writes every page of a document into one file
};

// Every known filter, in the order a file dialog lists them.
const std::vector<FilterInfo>& FLTGetFilters();
// The filter's row; null for an unknown identifier.
const FilterInfo* FLTGetFilterInfo(int filterId);
// True for the engine's own formats (1795, 1800, 1801, 1802, 1805, 1810).
bool FLTIsNativeFilter(int filterId);
// The filter whose extensions hold the path's extension (case ignored) and
// that can import (or export); FILTER_UNKNOWN when none.
int FLTGetFilterIdFromExtension(const QvoString& pathOrExtension, bool forExport);
// The filter that recognises the file's first bytes: PNG, JPEG, PDF or the
// native zip container; FILTER_UNKNOWN when none does or it cannot be read.
int FLTAutosenseFile(const QvoString& path);
int FLTAutosenseBytes(const unsigned char* bytes, size_t size);
// The default extension of the filter ("png"); empty for an unknown one.
QvoString FLTGetDefaultExtension(int filterId);
