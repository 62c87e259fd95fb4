// A document's descriptive metadata, shown and edited in the document
// information (keywords and notes are the engine document's own).
#pragma once

#include "Strings/QvoString.h"

struct DocumentMetadata {
    QvoString title;
    QvoString subject;
    int rating = 0;
    QvoString author;
    QvoString copyright;
};
