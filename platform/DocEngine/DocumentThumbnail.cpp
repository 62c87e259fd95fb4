/*
 * Renders a drawing from its root at the fixed picture size and gathers the PNG bytes in a string;
 * when nothing is rendered the string is empty.
 */
#include "DocEngine/DocumentThumbnail.h"

#include "DocEngine/ObjectThumbnail.h"

namespace DocumentThumbnail {

std::string RenderPng(const CDrawModel& model) {
    const ThumbnailSurface surface = RenderObjectThumbnail(model, model.GetRoot(), ThumbnailLook{}, kPixels);
    if (!surface) return std::string();
    cairo_surface_flush(surface.get());
    std::string png;
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    // A write that fails partway also gives an empty string, so no caller receives a cut-off PNG.
    if (cairo_surface_write_to_png_stream(surface.get(), append, &png) != CAIRO_STATUS_SUCCESS) return std::string();
    return png;
}

}  // namespace DocumentThumbnail
