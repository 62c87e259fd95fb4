// Links to a page or bookmark of the same document are written as this
// prefix, the page number, "#" and the bookmark's name.
#pragma once

inline const wchar_t* GetPXATRAANCHORPAGEString() noexcept { return L"_PAGE"; }
