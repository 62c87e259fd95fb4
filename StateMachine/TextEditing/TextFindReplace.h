// Finding and replacing text across the document's text objects, in tree
// order page by page, wrapping round once. A find selects the object and
// opens it for editing on the canvas with the occurrence selected, so the
// next request can replace it there; replace-all changes every text it
// can as one undo step.
#pragma once

#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

class WQZView;

struct FindReplaceRequest {
    enum Mode { kFindNext = 0, kFind = 1, kReplace = 2, kReplaceAll = 3 };
    QvoString searchText;  // empty: finds nothing
    QvoString replaceText;
    bool matchCase = false;
    Mode mode = kFindNext;
    std::vector<int> pages;  // when not empty, only these pages (1-based), in this order
    // Answers: something was found (or replaced), and the text it lies in.
    bool found = false;
    WNodeHandle current;
    int replaced = 0;  // occurrences replaced
};

// Runs the request on the view's document. Nothing found ends with the
// message "565325d3-...", a replace-all that replaced something with
// "c7a1b60c-...".
void FindReplaceTextInDocument(WQZView& view, FindReplaceRequest& request);

// The first occurrence of `search` in `text` at or after `from`; npos when none.
size_t FindInText(std::wstring_view text, std::wstring_view search, size_t from, bool matchCase);
