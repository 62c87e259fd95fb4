// Whether a document has anything to print.
#pragma once

class CDrawlibDoc;

// The message shown when it has not.
inline constexpr const wchar_t* kNoPrintableContentText = L"e9fa7cb4-84e9-4f15-a8e0-b77374d7252e";

// True as soon as a page, from the master page on, has a printable layer
// holding objects, or while text of the document is edited on the canvas.
bool DocumentHasPrintableContent(CDrawlibDoc* document);
