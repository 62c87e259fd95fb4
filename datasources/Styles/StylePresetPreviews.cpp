/*
 * Renders a small picture for each preset record by drawing a rectangle that has borrowed the
 * preset's style. Each picture is drawn on its own cairo surface and copied into a pixel vector,
 * which travels with the record's names and data. The rectangle is a temporary that is not added
 * to the document; its model only serves the renderer.
 */
#include "datasources/Styles/StylePresetPreviews.h"

#include <cairo.h>

#include <cstring>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/DrawRenderer.h"
#include "DocEngine/StyleSets.h"
#include "Math/Units.h"
#include "Styles/StylePresets.h"

namespace {

using Preview = StylePresetPreview;

void Draw(const CDrawModel& model, const Styles::Style* preset, std::vector<std::uint32_t>& pixels) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Preview::kWidth, Preview::kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // An unknown preset leaves the image plain white, still at full size.
    if (preset) {
        // Document units, y up, onto the image, y down.
        const double scale = DocUnits::ToScreenPixels(1);
        cairo_scale(cr, scale, -scale);
        // Translation follows the scale, so it is in document units. Height 0 lands on the bottom
        // row edge, kHeight, and the full height lands on 0.
        cairo_translate(cr, 0, -DocUnits::FromScreenPixels(Preview::kHeight));
        NodeData box;
        box.objectType = OBJ_RECTANGLE;
        // The margin is taken off twice, once for each side, and the translation in DrawObject
        // centres the box.
        box.geometry.w = DocUnits::FromScreenPixels(Preview::kWidth - 2 * Preview::kMargin);
        box.geometry.h = DocUnits::FromScreenPixels(Preview::kHeight - 2 * Preview::kMargin);
        STYLendStyle(box, *preset);
        const double margin = DocUnits::FromScreenPixels(Preview::kMargin);
        DrawRenderer(model, RenderOptions()).DrawObject(cr, box, MATRIX::Translation(margin, margin));
    }
    cairo_destroy(cr);
    // Cairo requires pending drawing to be flushed before the pixels are read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    pixels.resize(size_t(Preview::kWidth) * Preview::kHeight);
    // Rows are copied one at a time because cairo's stride may exceed the 4 bytes per pixel of a
    // row, while the target has no padding.
    for (int y = 0; y < Preview::kHeight; ++y)
        std::memcpy(&pixels[size_t(y) * Preview::kWidth], data + size_t(y) * stride, size_t(Preview::kWidth) * 4);
    cairo_surface_destroy(surface);
}

}  // namespace

std::vector<StylePresetPreview> RenderPresetPreviews(const CDrawlibDoc& document, std::vector<StylePresetRecord>& records,
                                                     const QvoString& kind) {
    std::vector<StylePresetPreview> previews;
    const CDrawModel* model = document.GetDrawModel();
    for (const StylePresetRecord& record : records) {
        StylePresetPreview preview{ConvertStyleNameToUIName(record.name), record.name, record.itemData, {}};
        const Styles::Style* preset = Styles::StylePresetManager::GetInstance().GetPreset(kind, record.name);
        // Without a model the preview is still returned, with its pixels empty.
        if (model) Draw(*model, preset, preview.pixels);
        previews.push_back(std::move(preview));
    }
    // This empties the caller's own list, so the names and data have to be copied into the
    // previews first.
    records.clear();
    return previews;
}
