/*
 * Converts between bitmap handles and PNG files through cairo. Saving encodes the surface into
 * memory and passes the bytes to the file writer; loading decodes into a temporary surface, paints
 * it onto a new bitmap and registers that as a handle.
 */
#include "Win32/GdiPng.h"
#include "Win32/GdiInternal.h"

#include <string>

#include "Utilities/File.h"

using namespace GdiDetail;

bool GdiSaveBitmapPng(HBITMAP handle, const std::string& utf8Path) {
    auto* b = As<Bitmap>(handle, Kind::Bitmap);
    if (!b || utf8Path.empty()) return false;
    // Pending drawing must reach the pixels before they are encoded.
    cairo_surface_flush(b->surface);
    // Made in memory, then written whole: a failed write keeps the previous file.
    std::string bytes;
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    return cairo_surface_write_to_png_stream(b->surface, append, &bytes) == CAIRO_STATUS_SUCCESS &&
           SystemIO::File::WriteAtomic(QvoString::FromUtf8(utf8Path), bytes);
}

HBITMAP GdiLoadBitmapPng(const std::string& utf8Path) {
    if (utf8Path.empty()) return nullptr;
    cairo_surface_t* png = cairo_image_surface_create_from_png(utf8Path.c_str());
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        // A failed load still returns a surface object, which has to be released.
        cairo_surface_destroy(png);
        return nullptr;
    }
    Bitmap* b = NewBitmap(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
    if (b) {
        cairo_t* cr = cairo_create(b->surface);
        cairo_set_source_surface(cr, png, 0, 0);
        // Painting blends over the opaque black of NewBitmap, so half-transparent white becomes
        // mid grey.
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(b->surface);
    }
    cairo_surface_destroy(png);
    return b ? static_cast<HBITMAP>(Register(b)) : nullptr;
}
