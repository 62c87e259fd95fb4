// Finding open documents by path and making free document paths.
#pragma once

#include "Strings/QvoString.h"

class IDrawDocComponent;

// The open document with this path name, when it is one of this program's
// documents and its file loaded; else null.
IDrawDocComponent* FindOpenDocument(const QvoString& path);

// Gives the path the native extension and, when a file or an open document
// already uses it, the name's first free "_<n>" form (a_1, a_2, never a_1_2).
void MakeUniqueDocumentPath(QvoString& path);
