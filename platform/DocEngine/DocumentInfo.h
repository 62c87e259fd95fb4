// What a document tells about itself besides its drawing; the native file
// keeps it with the drawing.
#pragma once

#include "Strings/QvoString.h"

struct NativeDocumentInfo {
    QvoString keywords;
    QvoString notes;
    QvoString author;
    QvoString subject;
};
