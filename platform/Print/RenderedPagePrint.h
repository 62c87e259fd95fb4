// A print whose page the caller draws (a sheet rather than the document's
// pages): one PDF page of the given size, drawn through cairo, written to
// the settings' file or handed to their print queue.
#pragma once

#include <functional>

#include <cairo.h>

#include "Print/PrnDocument.h"

// What the renderer draws on. Coordinates are internal units (254000 to
// the inch) with the origin at the page's centre and y up; the renderer
// sets `cancelled` to stop early.
struct PrintPageContext {
    cairo_t* cairo = nullptr;
    double width = 0, height = 0;  // internal units
    bool cancelled = false;
};

using PrintPageRenderer = std::function<void(PrintPageContext& context)>;

// True when the page was written or queued; `error` takes the reason.
bool WriteRenderedPage(const PrintSettingsRecord& settings, double width, double height,
                       const PrintPageRenderer& renderer, QvoString* error = nullptr);
