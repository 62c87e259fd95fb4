// Names shared by many source files. Each including file keeps its own copy
// (internal linkage), built before the file's own static objects, so a
// static data-source factory can copy its context name from it.
#pragma once

#include "Strings/QvoString.h"

namespace DataContextNames {
// The data contexts of the active document and the active view.
static const QvoString SdiDoc(L"sdiDoc");
static const QvoString SdiView(L"sdiView");
// The application frame's context and the root context.
static const QvoString Frame(L"frame");
static const QvoString Root(L"root");
}  // namespace DataContextNames

namespace ScopeNames {
// The selection, the current page, all pages, a list of pages.
static const QvoString Selection(L"Selection");
static const QvoString CurrentPage(L"CurrentPage");
static const QvoString AllPages(L"AllPages");
static const QvoString Pages(L"Pages");
}  // namespace ScopeNames

namespace SharedNames {
// The framework's names of the null data item and the null item path.
static const QvoString NullData(L"QvoFrmWk::NullData");
static const QvoString NullPath(L"QvoFrmWk::NullPath");
// The name under which the paper-type manager service is found.
static const QvoString PaperTypeManager(L"PaperTypeManager");
// The node-selection event of the node-editing parts.
static const QvoString NodeSelectionChanged(L"NodeSelectionChanged");
static const QvoString Empty;
// User-interface identifiers shared by several source files.
static const QvoString DocumentNodeEventId(L"6b34ea1c-5688-b9aa-452b-02656e4f2374");
static const QvoString SharedUiItemId(L"18d6991b-8ef8-4b48-be1a-d55f769648a9");
}  // namespace SharedNames
