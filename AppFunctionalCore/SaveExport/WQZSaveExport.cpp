/*
 * Asks for an export's target and format, then runs the export through the filter manager.
 * RunExportDialog leaves the path in the record and the filter in the driver; ExportWithFilter
 * takes the file from the manager's clip data and uses the driver's filter only when the clip data
 * names none. The export runs between a pair of before and after events. If it succeeds while a
 * macro recorder is present, it is also written out as script statements. Driver and clip data are
 * shared state that both the export and the recording read.
 */
#include "AppFunctionalCore/SaveExport/WQZSaveExport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "AppFrameWork/DocSave/SaveRecord.h"
#include "AppFunctionalCore/SaveExport/CDrawSaveDlg.h"
#include "Framework/MessageBox.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/IDrawMacroRecorder.h"
#include "Math/Units.h"
#include "Filter/WDrawFilterManager.h"
#include "Utilities/CallJournal.h"

namespace {

bool Offered(const WQZSaveExport& driver, int filterId) {
    const auto& filters = driver.Filters();
    return filters.empty() || std::find(filters.begin(), filters.end(), filterId) != filters.end();
}

// Without a list of its own the driver offers every filter that can export, so those are counted
// instead.
int OfferedCount(const WQZSaveExport& driver) {
    if (!driver.Filters().empty()) return int(driver.Filters().size());
    const auto& all = FLTGetFilters();
    return int(std::count_if(all.begin(), all.end(), [](const FilterInfo& f) { return f.canExport; }));
}

}  // namespace

bool RunExportDialog(CDrawlibDoc*, HWND, StringPairWithList& record, SaveExportOptions* options, WQZSaveExport& driver) {
    QvoUtils::JournalStep("RunExportDialog");
    // The dialog works on a copy, so the record's path changes only once the outcome is known.
    QvoString path = record.targetPath;
    CDrawSaveDlg dialog(driver.GetDialogKind(), driver.GetDialogFlags(), driver.GetDialogId());
    dialog.SetFilterCount(OfferedCount(driver));
    if (!dialog.Show(L"Save Drawing", path)) {
        record.targetPath.Empty();
        return false;
    }
    // The format follows the extension; a name without an offered one gets
    // the extension of the first offered format (a drawing when all are).
    int filterId = FLTGetFilterIdFromExtension(path, true);
    // The extension is appended, not replaced: if the first offered filter's default extension is
    // png, "plan.txt" becomes "plan.txt.png". The same happens to a known extension whose filter
    // is not in the driver's list.
    if (!filterId || !Offered(driver, filterId)) {
        const auto& offered = driver.Filters();
        filterId = offered.empty() ? int(FILTER_DRAWING) : offered.front();
        path += L"." + FLTGetDefaultExtension(filterId);
    }
    // The dialog is told the final filter before its choices are read below.
    dialog.Accept(filterId);
    // Options may be null when the caller needs only path and filter. The page list in them is
    // left as it was.
    if (options) {
        const SaveDialogChoices& choices = dialog.Choices();
        options->selectionOnly = choices.selectedOnly;
        options->thisPageOnly = choices.thisPageOnly;
        options->useDefaultValues = choices.useDefaultValues;
        options->embedMacroProject = choices.embedMacroProject;
        options->objectsOnPageOnly = choices.objectsOnPageOnly;
    }
    record.targetPath = path;
    record.saveAsCompleted = true;
    driver.SetFilterId(filterId);
    driver.SetCompleted(true);
    return true;
}

// Only 8 bits per pixel looks at the palette: grey gives 2, colour gives 3. Depths without a case,
// such as 24, give 4.
int RecordedImageType(int bitsPerPixel, bool greyPalette) {
    switch (bitsPerPixel) {
    case 1: return 0;
    case 4: return 1;
    case 8: return greyPalette ? 2 : 3;
    case 32: return 5;
    default: return 4;
    }
}

long RecordedDotsPerInch(long dotsPerKilometre) {
    // An inch is 25.4 mm, so dots per inch are dots per kilometre times 254 / 10000000, and adding
    // half the divisor rounds to nearest. For 11811024 the product is 3000000096, which gives 300.
    // That product does not fit a 32-bit long, hence the long long.
    return long((static_cast<long long>(dotsPerKilometre) * 254 + 5000000) / 10000000);
}

namespace {

// The export events of the application and of the document.
constexpr long kAppBeforeExport = 13, kAppAfterExport = 14;
constexpr long kDocBeforeExport = 11, kDocAfterExport = 12;

bool IsRasterFilter(int filterId) { return filterId == FILTER_PNG || filterId == FILTER_JPEG; }

QvoString Bool(bool value) { return value ? L"True" : L"False"; }
QvoString Enum(const wchar_t* type, long value) { return QvoString::Format(L"%ls(%ld)", type, value); }

// The bitmap saved by itself: the selection's one bitmap object.
WNodeHandle LoneSelectedBitmap(CDrawlibDoc* document, bool selectionOnly) {
    const CDrawModel* model = document->GetDrawModel();
    // A null handle means the export is not a lone bitmap: no selection-only export, no model, or
    // a selection of other than one object.
    if (!selectionOnly || !model || model->GetSelectionCount() != 1) return WNodeHandle();
    const WNodeHandle node = model->GetFirstSelected();
    const NodeData* data = model->GetData(node);
    return data && data->objectType == OBJ_BITMAP_IMAGE ? node : WNodeHandle();
}

// The application's event goes first and carries the document as an argument; the document's event
// is addressed to it and needs no such argument. Without an application neither fires.
void FireExportEvent(CDrawlibDoc* document, const FLTCLIPDATA& clip, bool selectionOnly, long appEvent,
                     long docEvent) {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    if (!app) return;
    app->FireEvent(appEvent, {QvoUtils::Any(document), QvoUtils::Any(clip.fileName), QvoUtils::Any(long(clip.filterId)),
                              QvoUtils::Any(selectionOnly)});
    app->FireDocEvent(document, docEvent,
                      {QvoUtils::Any(clip.fileName), QvoUtils::Any(long(clip.filterId)), QvoUtils::Any(selectionOnly)});
}

// The palette of an 8-bit colour export as a recorded palette-options
// variable: the record's defaults but for the colour count of the palette
// the export ran with (an export on an empty, lent palette keeps them all).
QvoString RecordStructPaletteOptions(IDrawMacroRecorder& recorder, const std::vector<std::uint32_t>& palette) {
    const QvoString variable = L"palopt";
    recorder.CreateStructure(L"CreateStructPaletteOptions", variable, L"StructPaletteOptions");
    if (!palette.empty()) {
        // The recorded count stays within 2 to 256: a palette of one colour is recorded as 2, one
        // of 300 as 256. The size is cut to 256 before the cast so that it fits a long.
        const long count = std::clamp(long(std::min<size_t>(palette.size(), 256)), 2L, 256L);
        recorder.AssignMember(variable, L"ColorCount", QvoString::Format(L"%ld", count));
    }
    return variable;
}

// The export as statements: `Set expflt = <object>.<method>(...)`.
void RecordExport(IDrawMacroRecorder& recorder, CDrawlibDoc* document, const WQZSaveExport& driver,
                  const FLTCLIPDATA& clip, const ExportWithFilterValues& values, long range) {
    // Picks one of three script calls: SaveAs for a bitmap saved by itself, ExportBitmap for other
    // raster exports, and ExportEx with an options structure for the rest.
    recorder.DocumentTargeted(document);
    const bool raster = IsRasterFilter(clip.filterId);
    const int imageType = RecordedImageType(values.colourDepth, values.greyPalette);
    const long dpiX = RecordedDotsPerInch(clip.resolutionX), dpiY = RecordedDotsPerInch(clip.resolutionY);
    // Opens the statement and writes the arguments shared by all three calls, file name and
    // filter. The argument list is left open, so each caller adds its own arguments in the
    // method's order and then ends the statement.
    auto begin = [&](const wchar_t* object, const wchar_t* member, const wchar_t* method) {
        recorder.BeginStatement();
        recorder.AssignResultTo(L"expflt", L"ExportFilter");
        recorder.ObjectReference(object);
        if (member) recorder.MemberName(member);
        recorder.MethodName(method);
        recorder.BeginArgumentList();
        recorder.StringArgument(clip.fileName);
        recorder.EnumArgument(L"pxaFilter", clip.filterId);
    };
    if (driver.GetBitmapNode()) {
        begin(L"ActiveShape", L"Bitmap", L"SaveAs");
        recorder.EnumArgument(L"pxaCompressionType", clip.compression);
        recorder.EndStatement();
    } else if (raster && !clip.blackAlwaysOverprinted) {
        // Matches the value RecordedImageType gives for 8 bits with a colour palette.
        constexpr int kColourPaletteImage = 3;
        const QvoString palette =
            imageType == kColourPaletteImage ? RecordStructPaletteOptions(recorder, clip.rasterPalette) : QvoString();
        // The palette structure is recorded before this statement is opened, because creating it
        // writes to the same recorder and the variable must exist before the call uses it.
        begin(L"ActiveDocument", nullptr, L"ExportBitmap");
        recorder.EnumArgument(L"pxaExportRange", range);
        recorder.EnumArgument(L"pxaImageType", imageType);
        recorder.LongArgument(values.pixelWidth);
        recorder.LongArgument(values.pixelHeight);
        recorder.LongArgument(dpiX);
        recorder.LongArgument(dpiY);
        recorder.EnumArgument(L"pxaAntiAliasingType", values.antiAliasing ? 1 : 0);
        recorder.BoolArgument(values.dithered);
        recorder.BoolArgument(values.transparent);
        recorder.BoolArgument(clip.embedColorProfiles);
        recorder.BoolArgument(values.maintainLayers);
        recorder.EnumArgument(L"pxaCompressionType", clip.compression);
        // The palette is the last argument, so it can simply be left out for other image types.
        if (!palette.IsEmpty()) recorder.VariableArgument(palette);
        recorder.EndStatement();
    } else {
        // Reached by non-raster filters, and by raster exports that always overprint black, a
        // setting that ExportBitmap's arguments above do not carry. The structure has to be
        // recorded before the ExportEx statement that names it.
        recorder.CreateStructure(L"CreateStructExportOptions", L"expopt", L"StructExportOptions");
        if (raster) {
            const std::pair<const wchar_t*, QvoString> members[] = {
                {L"SizeX", QvoString::Format(L"%d", values.pixelWidth)},
                {L"SizeY", QvoString::Format(L"%d", values.pixelHeight)},
                {L"ResolutionX", QvoString::Format(L"%ld", dpiX)},
                {L"ResolutionY", QvoString::Format(L"%ld", dpiY)},
                {L"ImageType", Enum(L"pxaImageType", imageType)},
                {L"AntiAliasingType", Enum(L"pxaAntiAliasingType", values.antiAliasing ? 1 : 0)},
                {L"UseColorProfile", Bool(clip.embedColorProfiles)},
                {L"Compression", Enum(L"pxaCompressionType", clip.compression)},
                {L"Dithered", Bool(values.dithered)},
                {L"Transparent", Bool(values.transparent)},
                {L"MaintainLayers", Bool(values.maintainLayers)},
                {L"AlwaysOverprintBlack", Bool(clip.blackAlwaysOverprinted)},
            };
            for (const auto& [member, value] : members) recorder.AssignMember(L"expopt", member, value);
        } else {
            recorder.AssignMember(L"expopt", L"UseColorProfile", Bool(clip.embedColorProfiles));
        }
        begin(L"ActiveDocument", nullptr, L"ExportEx");
        recorder.EnumArgument(L"pxaExportRange", range);
        recorder.VariableArgument(L"expopt");
        recorder.EndStatement();
    }
    // Finish is called on expflt, the variable the export statement assigned, so it has to follow
    // that statement.
    if (clip.finishExport) {
        recorder.BeginStatement();
        recorder.ObjectReference(L"expflt");
        recorder.MethodName(L"Finish");
        recorder.EndStatement();
    }
    recorder.StatementCompleted(document);
}

}  // namespace

// Returns WIO_BAD_ARGUMENT before any event fires when document or manager is null. Otherwise both
// event pairs fire whatever the export's result.
int ExportWithFilter(WQZSaveExport& driver, CDrawlibDoc* document, WDrawFilterManager* manager,
                     const ExportWithFilterValues& values) {
    if (!document || !manager) return WIO_BAD_ARGUMENT;
    FLTCLIPDATA& clip = manager->GetClipData();
    // Settled before the first event, since the events report the filter and the raster test below
    // depends on it.
    if (!clip.filterId) clip.filterId = driver.GetFilterId();
    FireExportEvent(document, clip, values.selectionOnly, kAppBeforeExport, kDocBeforeExport);
    const bool raster = IsRasterFilter(clip.filterId);
    // A node already set on the driver is kept. The node also decides later whether SaveAs is
    // recorded.
    if (raster && !driver.GetBitmapNode()) driver.SetBitmapNode(LoneSelectedBitmap(document, values.selectionOnly));
    // A bitmap saved by itself is a selection-only export.
    const bool selectionOnly = values.selectionOnly || driver.GetBitmapNode();
    // A raster export without a palette of its own runs on a lent, empty one.
    const bool lentPalette = raster && clip.rasterPalette.empty();
    // The bit marks the palette as lent only while this export runs. The decision is held in
    // lentPalette, so the bit is cleared afterwards even if the export has filled the palette.
    if (lentPalette) clip.status |= FLTCLIPDATA::kStatusLentPalette;

    FilterExportOptions options;
    options.pages = values.pages;
    options.selectionOnly = selectionOnly;
    options.alpha = values.transparent || (clip.flags & FLTCLIPDATA::kAlphaFlag);
    // Pixels per document unit come from the horizontal resolution alone; zero or less falls back
    // to the screen's resolution.
    options.pixelsPerUnit = DocUnits::ToDots(1.0, values.resolutionX > 0 ? values.resolutionX : kScreenPixelsPerInch);
    const int result = manager->Export(options);

    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    // A failed export is not recorded, so a script repeats only exports that wrote their file.
    if (IDrawMacroRecorder* recorder = app ? app->GetMacroRecorder() : nullptr; recorder && result == WIO_OK) {
        // The range is 2 for a selection, which wins over the status bit; the bit alone gives 1,
        // and neither gives 0.
        const long range = selectionOnly ? 2 : (clip.status & FLTCLIPDATA::kStatusSelectionRecorded) ? 1 : 0;
        // What the export ran with, where the caller left it to the defaults.
        FLTCLIPDATA recorded = clip;
        // Missing values are filled into copies, so the clip data and the caller's values stay as
        // they were.
        ExportWithFilterValues used = values;
        // The inverse of RecordedDotsPerInch: 96 becomes 3779528, which converts back to 96.
        auto perKilometre = [](int dpi) { return long(std::llround(dpi * 10000000.0 / 254.0)); };
        if (!recorded.resolutionX) recorded.resolutionX = perKilometre(values.resolutionX);
        if (!recorded.resolutionY) recorded.resolutionY = perKilometre(values.resolutionY);
        ExportArea area;
        const int page = values.pages.empty() ? 0 : values.pages.front();
        // If either side is missing both are computed again, from the area of the first chosen
        // page, or page 0 when none is chosen. If the area cannot be found, the sizes stay as
        // given.
        if ((!used.pixelWidth || !used.pixelHeight) && FLTComputeExportArea(document, page, selectionOnly, area)) {
            used.pixelWidth = int(std::lround(DocUnits::ToDots(area.right - area.left, values.resolutionX)));
            // Top minus bottom gives the height because document coordinates grow upwards.
            used.pixelHeight = int(std::lround(DocUnits::ToDots(area.top - area.bottom, values.resolutionY)));
        }
        RecordExport(*recorder, document, driver, recorded, used, range);
        if (clip.finishExport) clip.finishExport();
        clip.finishExport = nullptr;
    }
    if (lentPalette) clip.status &= ~FLTCLIPDATA::kStatusLentPalette;
    // The events carry the caller's selection flag, not the local one that a bitmap node on the
    // driver can turn on.
    FireExportEvent(document, clip, values.selectionOnly, kAppAfterExport, kDocAfterExport);
    return result;
}
