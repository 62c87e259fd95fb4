// The pages a search walks: mode 1 the current page, 2 every page, 3 the
// pages of a page-number text ("1, 3-5") that exist, in the text's order
// without repeats; any other mode no page.
#pragma once

#include <vector>

#include "Strings/QvoString.h"

class CDrawlibDoc;

std::vector<int> SearchPageList(CDrawlibDoc* document, int mode, const QvoString& pageText);
// The page numbers of a page-number text, each between 1 and `pageCount`;
// parts that are no number or range are passed over.
std::vector<int> ParsePageNumbers(const QvoString& text, int pageCount);
