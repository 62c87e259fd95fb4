// Style sheets from and to files: a document's styles written to a native
// file and made the application's default style sheet, and the styles (or
// the objects) of another native file taken into a document.
#pragma once

#include "Strings/QvoString.h"

class WQZDoc;
namespace QvoUtl {
class ITaskProgress;
}

// Writes the file: with `stylesOnly` the styles alone, else the whole
// document. True when written; without `stylesOnly` the styles also become
// the default style sheet.
bool SaveAsDefaultStyleSheet(WQZDoc* document, const QvoString& path, bool stylesOnly);
// 0 when the file could not be read (the document unchanged, the reason
// shown), else 1. With `stylesOnly` only the file's styles are taken, as one
// undoable step; otherwise its objects come too and are selected.
int ImportStyleSheetFromDocumentFile(WQZDoc* document, const QvoString& path, int reserved1, int reserved2,
                                     bool keep, bool stylesOnly, QvoUtl::ITaskProgress* progress);

// The file that holds the application's default style sheet.
QvoString DefaultStyleSheetPath();
