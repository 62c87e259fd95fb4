// The records through which text layout and drawing ask the application
// about views, drawing ports and links (CDrawlibApp's Text... callbacks).
// The text engine fills a record, the callback reads it and writes its
// answer back into it.
#pragma once

#include <memory>

#include "Graphics/DrawingPort.h"
#include "Strings/QvoString.h"
#include "Win32/Types.h"

class CDrawlibDoc;

// Whether a device rectangle of the document's active view shows.
struct TextRectVisibleParams {
    CDrawlibDoc* document = nullptr;
    RECT rect{};          // device pixels of the view's window
    bool visible = true;  // written
};

// The background under text on a device is to be put back: from the
// view's image (`fromImage`), or, while printing, painted white.
struct TextEraseBackgroundParams {
    bool fromImage = false;
    CDrawlibDoc* document = nullptr;
    UDIPort* device = nullptr;
    RECT rect{};  // device pixels
};

// A drawing port for text.
struct TextCreatePortParams {
    const ColorContext* colourManaged = nullptr;      // the colour context of what the text belongs to
    const KBN_GRAPHICSTATE* defaultSource = nullptr;  // where a shared default state takes its values
    const KBN_GRAPHICSTATE* state = nullptr;          // the text's own state, or null
    std::unique_ptr<UDIPort> port;                    // written
};

// The index of a URL in the document's URL table.
struct TextUrlIndexParams {
    CDrawlibDoc* linkSource = nullptr;  // the document whose anchors keep the table
    QvoString url;
    int urlIndex = -1;  // written
};
