/*
 * Exports a drawing's pages as PDF, PNG or JPEG, and renders single pages to pixels for callers.
 * FLTExportFile settles the filter, then the pages, then the model to draw (the document's own or
 * a temporary copy of the selection), then one area for each page. PDF goes to ExportPdf, which
 * draws vectors; the bitmap formats go through RenderPageRgba, which FLTRenderPage shares, and
 * then WriteBitmap. Export failures come back from Fail as a status with a text.
 */
#include "Filter/FilterExport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include <cairo-pdf.h>
#include <cairo.h>

#include "DocEngine/CairoPixels.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawRenderer.h"
#include "DocEngine/DocFileIO.h"
#include "Filter/BitmapCodec.h"
#include "Filter/FilterIds.h"
#include "Filter/PdfPageDrawing.h"
#include "Tools/ObjectGeometry.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"

namespace {

// Bound on each edge of an area, in document units. The tests are written as !(x <= limit), so
// that a NaN edge is refused too.
constexpr double kLargestCoordinate = 1e9;

FilterExportResult Fail(int status, const std::string& why) {
    FilterExportResult result;
    result.status = status;
    result.error = QvoString::FromUtf8(why);
    return result;
}

// Only plain objects and groups count; null data, hidden nodes and guidelines do not.
bool IsShownObject(const NodeData* data) {
    return data && !(data->flags & NODE_HIDDEN) && (data->treeType == TREE_OBJECT || data->treeType == TREE_GROUP) &&
           data->objectType != OBJ_GUIDELINE;
}


// The objects a page export draws: the shown top-level objects of the
// page's shown layers, or the selected objects on it.
std::vector<WNodeHandle> ExportedObjects(const CDrawModel& model, const WNodeHandle& page, bool selectionOnly) {
    // Filled in the model's child order, which the copies made by SelectionDrawing then follow. A
    // group is one entry; its members are not listed.
    std::vector<WNodeHandle> objects;
    for (const WNodeHandle& layer : model.GetChildren(page)) {
        const NodeData* layerData = model.GetData(layer);
        if (!layerData || layerData->treeType != TREE_LAYER || (layerData->flags & NODE_HIDDEN)) continue;
        for (const WNodeHandle& object : model.GetChildren(layer))
            if (IsShownObject(model.GetData(object)) && (!selectionOnly || model.IsSelected(object)))
                objects.push_back(object);
    }
    return objects;
}

std::optional<DocumentRect> AreaOf(const CDrawModel& model, const std::vector<WNodeHandle>& objects) {
    std::optional<DocumentRect> all = ObjectsBounds(model, objects, true);
    if (!all) return all;
    // Whole units, so that equal drawings give equal pixels.
    all->left = std::floor(all->left), all->bottom = std::floor(all->bottom);
    // Each side is at least one unit long: edges at 10.2 and 10.7 become 10 and 11, and a vertical
    // line at exactly 10 also gets 10 to 11 instead of an empty area.
    all->right = std::max(std::ceil(all->right), all->left + 1);
    all->top = std::max(std::ceil(all->top), all->bottom + 1);
    for (double edge : {all->left, all->top, all->right, all->bottom})
        if (!(std::fabs(edge) <= kLargestCoordinate)) return std::nullopt;
    return all;
}

ExportArea ToExportArea(const DocumentRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// Page numbers start at 1. A number out of range stands for the active page, which is how
// FLTExportFile asks for it with 0, and a failed lookup ends at page 1.
int PageIndexOf(const CDrawModel& model, int page) {
    if (page >= 1 && page <= model.GetPageCount()) return page;
    return std::max(1, model.GetPageIndex(model.GetActivePage()));
}

// A drawing of the selected objects alone, for selection-only exports.
std::unique_ptr<CDrawModel> SelectionDrawing(const CDrawModel& model, const WNodeHandle& page) {
    auto copy = std::make_unique<CDrawModel>();
    if (!copy->BeginChanges()) return nullptr;
    // Copies a node before its children, because each child needs the handle of its new parent. It
    // is a std::function so that it can call itself.
    std::function<bool(const WNodeHandle&, const WNodeHandle&)> clone = [&](const WNodeHandle& node,
                                                                             const WNodeHandle& parent) {
        const WNodeHandle made = copy->CreateNode(parent, *model.GetData(node));
        if (made.IsNull()) return false;
        for (const WNodeHandle& child : model.GetChildren(node))
            if (!clone(child, made)) return false;
        return true;
    };
    bool copied = true;
    // After one failure the && skips the remaining objects. EndChanges still runs, and the partial
    // copy is dropped by returning null.
    for (const WNodeHandle& object : ExportedObjects(model, page, true))
        copied = copied && clone(object, copy->GetActiveLayer());
    copy->EndChanges();
    return copied ? std::move(copy) : nullptr;
}

// The page's area drawn through the renderer: RGBA pixels, top row first,
// over a white page or, with alpha, over nothing.
bool RenderPageRgba(CDrawModel& model, const WNodeHandle& page, const ExportArea& area, double pixelsPerUnit,
                    bool alpha, DecodedBitmap& out, std::string& error) {
    // The small subtraction absorbs rounding error: a product of 100.00000000001 gives 100 pixels,
    // not 101.
    const double w = std::ceil((area.right - area.left) * pixelsPerUnit - 1e-9);
    const double h = std::ceil((area.top - area.bottom) * pixelsPerUnit - 1e-9);
    // Tested while still doubles, because converting an oversized or NaN value to int is
    // undefined. Written so that NaN fails.
    if (!(w >= 1 && h >= 1 && w <= kLargestBitmapSide && h <= kLargestBitmapSide)) {
        error = "the exported image would be too large";
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w), int(h));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        error = "the page cannot be drawn";
        return false;
    }
    cairo_t* cr = cairo_create(surface);
    DrawPageArea(cr, model, page, area, pixelsPerUnit, !alpha);
    cairo_destroy(cr);
    // cairo requires a flush before its pixel memory is read directly.
    cairo_surface_flush(surface);
    out.width = int(w), out.height = int(h);
    out.pixels.resize(size_t(out.width) * out.height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < out.height; ++y) {
        // Rows are found by cairo's stride, which is in bytes, not by the width. An ARGB32 pixel
        // is a 32-bit word in native byte order with premultiplied colour, hence the conversion
        // for each pixel.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < out.width; ++x) out.pixels[size_t(y) * out.width + x] = FromCairoPixel(row[x]);
    }
    cairo_surface_destroy(surface);
    return true;
}

// Any filter but JPEG gets a PNG here, and `quality` then plays no part.
bool WriteBitmap(int filterId, const QvoString& path, const DecodedBitmap& bitmap, int quality, std::string& error) {
    return filterId == FILTER_JPEG ? EncodeJpegFile(path, bitmap, quality, error) : EncodePngFile(path, bitmap, error);
}

// cairo hands over the PDF piece by piece. `closure` is the string in ExportPdf, which has to live
// until the surface is finished.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// One PDF page per document page, drawn as vectors, each of its own area's size.
void SetPdfMetadata(cairo_surface_t* surface, const FilterExportOptions::PdfMetadata& metadata) {
    const std::pair<cairo_pdf_metadata_t, const QvoString*> fields[] = {
        {CAIRO_PDF_METADATA_TITLE, &metadata.title},
        {CAIRO_PDF_METADATA_AUTHOR, &metadata.author},
        {CAIRO_PDF_METADATA_SUBJECT, &metadata.subject},
        {CAIRO_PDF_METADATA_KEYWORDS, &metadata.keywords},
        {CAIRO_PDF_METADATA_CREATOR, &metadata.creator},
    };
    // cairo takes UTF-8 text; an empty value is skipped and its entry left unset.
    for (const auto& [field, value] : fields)
        if (!value->IsEmpty()) cairo_pdf_surface_set_metadata(surface, field, value->ToUtf8().c_str());
}

// `pages` and `areas` run in parallel, and neither may be empty, as the first area sizes the new
// surface. The whole PDF is gathered in memory, so nothing is written to `path` when cairo fails.
FilterExportResult ExportPdf(CDrawModel& model, const QvoString& path, const std::vector<int>& pages,
                             const std::vector<ExportArea>& areas, const FilterExportOptions::PdfMetadata& metadata) {
    // A PDF surface measures in points, so this factor takes the place of pixels per unit in
    // DrawPageArea.
    const double pointsPerUnit = DocUnits::ToPoints(1);
    auto widthOf = [&](const ExportArea& a) { return (a.right - a.left) * pointsPerUnit; };
    auto heightOf = [&](const ExportArea& a) { return (a.top - a.bottom) * pointsPerUnit; };
    std::string bytes;
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, widthOf(areas.front()), heightOf(areas.front()));
    SetPdfMetadata(surface, metadata);
    cairo_t* cr = cairo_create(surface);
    FilterExportResult result;
    std::string error;
    for (size_t i = 0; i < pages.size(); ++i) {
        // The size applies to the current page and must be set before anything is drawn on it.
        cairo_pdf_surface_set_size(surface, widthOf(areas[i]), heightOf(areas[i]));
        DrawPageArea(cr, model, model.GetPage(pages[i]), areas[i], pointsPerUnit);
        cairo_show_page(cr);
        ++result.pagesWritten;
    }
    cairo_destroy(cr);
    // Sends the remaining bytes through AppendBytes. `bytes` is complete only after this, and the
    // status has to be read before the surface is destroyed.
    cairo_surface_finish(surface);
    const bool finished = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!finished) return Fail(WIO_WRITE_ERROR, "the PDF writer failed");
    if (!SystemIO::File::WriteAtomic(path, bytes, &error))
        return Fail(WIO_WRITE_ERROR, error.empty() ? "the file cannot be written" : error);
    return result;
}

// The page's own area, as the page-size exports draw it.
ExportArea PageExportArea(const CDrawModel& model, int page) {
    const PageArea a = GetPageArea(model, model.GetPage(page));
    return {a.left, a.top, a.right, a.bottom};
}

}  // namespace

// A page out of range means the active page here, while FLTRenderPage refuses it. On false `area`
// is left untouched.
bool FLTComputeExportArea(CDrawlibDoc* document, int page, bool selectionOnly, ExportArea& area) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    const auto box = AreaOf(*model, ExportedObjects(*model, model->GetPage(PageIndexOf(*model, page)), selectionOnly));
    if (!box) return false;
    area = ToExportArea(*box);
    return true;
}

// Looks through the whole document, not just the active page, and stops at the first page with
// something to draw.
bool FLTAnythingToExport(CDrawlibDoc* document, bool selectionOnly) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    for (int page = 1; page <= model->GetPageCount(); ++page)
        if (!ExportedObjects(*model, model->GetPage(page), selectionOnly).empty()) return true;
    return false;
}

// The first test that fails names the reason; only a successful render returns from inside the
// chain. The negated comparisons also turn away a NaN resolution or edge.
bool FLTRenderPage(CDrawlibDoc* document, int page, const ExportArea& area, double pixelsPerUnit, bool alpha,
                   DecodedBitmap& out, QvoString* error) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    std::string why;
    if (!model || page < 1 || page > model->GetPageCount()) why = "no such page";
    else if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) why = "the resolution is not positive";
    else if (!(area.right > area.left && area.top > area.bottom)) why = "the area is empty";
    else if (RenderPageRgba(*model, model->GetPage(page), area, pixelsPerUnit, alpha, out, why)) return true;
    if (error) *error = QvoString::FromUtf8(why);
    return false;
}

namespace {

// The image of an editor hand-off, pixel for pixel, for the editor to change
// and give back.
FilterExportResult ExportImageForEditor(const DecodedBitmap* image, const QvoString& path) {
    // EncodePng tests the sizes as well, but catching a bad image here reports it as a bad
    // argument and not as a write error.
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->pixels.size() != size_t(image->width) * size_t(image->height))
        return Fail(WIO_BAD_ARGUMENT, "no image to hand over");
    std::string error;
    if (!EncodePngFile(path, *image, error)) return Fail(WIO_WRITE_ERROR, error);
    FilterExportResult result;
    result.pagesWritten = 1;
    return result;
}

}  // namespace

FilterExportResult FLTExportFile(CDrawlibDoc* document, const QvoString& path, const FilterExportOptions& options) {
    QvoUtils::JournalStep("FLTExportFile");
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || path.IsEmpty()) return Fail(WIO_BAD_ARGUMENT, "no document or no file");
    if (QvoUtils::FailurePoint("FLTExportFile")) return Fail(WIO_WRITE_ERROR, "the export failed");
    // A filter id of 0 asks for the format to be taken from the file name's extension.
    const int filterId = options.filterId ? options.filterId : FLTGetFilterIdFromExtension(path, true);
    // Leaves before the filter, page and resolution checks, because the image is written as it is
    // and none of those options apply.
    if (filterId == FILTER_BITMAP_EDIT) return ExportImageForEditor(options.image, path);
    const FilterInfo* info = FLTGetFilterInfo(filterId);
    if (!info || !info->canExport || FLTIsNativeFilter(filterId))
        return Fail(WIO_FORMAT_UNSUPPORTED, "no export filter for this format");
    if (!(options.pixelsPerUnit > 0) || !std::isfinite(options.pixelsPerUnit))
        return Fail(WIO_BAD_ARGUMENT, "the resolution is not positive");

    std::vector<int> pages = options.pages;
    // With no pages named, a format that holds several pages gets all of them and any other gets
    // the active page.
    if (pages.empty()) {
        if (info->multiPage)
            for (int page = 1; page <= model->GetPageCount(); ++page) pages.push_back(page);
        else
            pages.push_back(PageIndexOf(*model, 0));
    }
    for (int page : pages)
        if (page < 1 || page > model->GetPageCount()) return Fail(WIO_BAD_ARGUMENT, "no such page");
    // Cut only after every number was checked: in a five-page document, pages 2 and 99 fail for
    // PNG too, instead of exporting page 2. The list is never empty here, so this only shortens
    // it.
    if (!info->multiPage) pages.resize(1);

    // Selection-only exports draw a drawing of the selected objects alone.
    std::unique_ptr<CDrawModel> selection;
    // Points at the document's model or at the copy that `selection` owns, so `selection` must
    // stay in scope until the export is done.
    CDrawModel* drawing = model;
    if (options.selectionOnly) {
        // Only the first page of the list supplies the selection, even for PDF.
        selection = SelectionDrawing(*model, model->GetPage(pages.front()));
        if (!selection) return Fail(WIO_WRITE_ERROR, "the selection cannot be copied");
        drawing = selection.get();
        // From here on page numbers refer to the copy, whose objects sit on page 1 whatever page
        // they came from.
        pages = {1};
    }

    // A page exports its page's area; a selection its own box.
    std::vector<ExportArea> areas;
    if (options.selectionOnly) {
        // Passes false because the copy holds nothing but selected objects, so no further choice
        // is needed.
        const auto box = AreaOf(*drawing, ExportedObjects(*drawing, drawing->GetPage(1), false));
        if (!box) return Fail(WIO_FORMAT_UNSUPPORTED, "there is nothing to export");
        areas.push_back(ToExportArea(*box));
    } else {
        for (int page : pages) areas.push_back(PageExportArea(*drawing, page));
    }
    // AreaOf has already bounded a selection's box; a page's own area is tested here for the first
    // time.
    for (const ExportArea& area : areas)
        if (!(area.right > area.left && area.top > area.bottom) || !(std::fabs(area.left) <= kLargestCoordinate) ||
            !(std::fabs(area.right) <= kLargestCoordinate) || !(std::fabs(area.top) <= kLargestCoordinate) ||
            !(std::fabs(area.bottom) <= kLargestCoordinate))
            return Fail(WIO_BAD_ARGUMENT, "the page has no size");

    // Vectors need no resolution, so pixelsPerUnit is checked above but not used for PDF.
    if (filterId == FILTER_PDF) return ExportPdf(*drawing, path, pages, areas, options.pdfMetadata);
    DecodedBitmap bitmap;
    std::string error;
    // Alpha is honoured for PNG alone, so other formats are drawn over the white page. A failed
    // render stops the condition before WriteBitmap, and either failure leaves its reason in
    // `error`.
    if (!RenderPageRgba(*drawing, drawing->GetPage(pages.front()), areas.front(), options.pixelsPerUnit,
                        options.alpha && filterId == FILTER_PNG, bitmap, error) ||
        !WriteBitmap(filterId, path, bitmap, options.jpegQuality, error))
        return Fail(WIO_WRITE_ERROR, error);
    FilterExportResult result;
    result.pagesWritten = 1;
    return result;
}
