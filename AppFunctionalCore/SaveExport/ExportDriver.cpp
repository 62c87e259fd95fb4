/*
 * Prepares the records behind the save and export dialogs, runs the dialog and carries its answers
 * back to the record, the filter manager's clip data and a preference. A command builds or
 * completes a record, ShowSaveExportDialog settles path and filter from it, and the result is read
 * from the record's flags, whose bits mean permission before the dialog and choice after it. The
 * remaining functions serve the export itself: page lists, page thumbnails, object counts and an
 * export for Office that shows no dialog.
 */
#include "AppFunctionalCore/SaveExport/ExportDriver.h"

#include <algorithm>
#include <cmath>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/SaveExport/CDrawSaveDlg.h"
#include "AppFunctionalCore/SaveExport/SaveVersionList.h"
#include "AppFunctionalCore/SaveExport/WQZSaveExport.h"
#include "AppFunctionalCore/SelectionInfo/WSelectionInfo.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EditContents.h"
#include "Filter/FilterExport.h"
#include "Filter/WDrawFilterManager.h"
#include "Preferences/PrefObject.h"
#include "ResourceLib/Resources.h"
#include "Utilities/Path.h"

namespace QZPrefs {
// Gives the colour profile box its starting state and takes the box's state back after an accepted
// dialog.
CAppPrefObject<bool> EmbedColorProfiles(L"Export", L"Embed Color Profiles", true);
}  // namespace QZPrefs

namespace {

namespace Flags = SaveDialogFlags;

// "Save Drawing"
constexpr const wchar_t* kSaveTitle = L"6d7233b7-fa1f-4fbc-8e51-5469c605bbc3";
// "Page" (an unnamed page of the page list, followed by its number)
constexpr const wchar_t* kUnnamedPage = L"62122941-d5ae-4d03-a455-0f57a068b0e9";
constexpr size_t kMaxTitle = 260;

// A null document gives a null model, so callers need to test only the model.
CDrawModel* ModelOf(CDrawlibDoc* document) { return document ? document->GetDrawModel() : nullptr; }

bool MultiPage(CDrawlibDoc* document) {
    const CDrawModel* model = ModelOf(document);
    return model && model->GetPageCount() > 1;
}

// A document that is not a WQZDoc, or has no selection info, counts as false.
bool AnySelectedIsCradletContents(CDrawlibDoc* document) {
    auto* qz = dynamic_cast<WQZDoc*>(document);
    WSelectionInfo* info = qz ? qz->GetSelectionInfo() : nullptr;
    return info && info->AnySelectedIsCradletContents();
}

// Pages and layers: what holds the drawing, not a part of it.
bool IsStructural(const NodeData& data) { return data.objectType == OBJ_NONE; }

}  // namespace

// Tells whether the document's state permits exporting a selection, not whether anything is
// selected; the export command checks the count itself. The model test also covers a null
// document, so it must stay ahead of the call on document.
bool CanExportSelection(CDrawlibDoc* document, bool allowWhileEditing) {
    const CDrawModel* model = ModelOf(document);
    if (!model || !document->HasAnyObject()) return false;
    if (!allowWhileEditing && GetEditContentsLevel(*model) >= 0) return false;
    return !AnySelectedIsCradletContents(document);
}

// Returns false on cancel with the record's file name and filter untouched and the clip data
// marked as aborted. The dialog object is handed to the caller in both cases. The manager may be
// null, in which case the clip data steps are skipped.
bool ShowSaveExportDialog(WDrawFilterManager* manager, HWND parent, ExportDialogRecord& record,
                          std::unique_ptr<CDrawSaveDlg>& dialog) {
    record.flags |= Flags::kShown;
    QvoString title = record.kind == CDrawSaveDlg::kSaveKind || (record.flags & Flags::kVersionRecord)
                          ? Framework::Resources::GetString(kSaveTitle)
                          : QvoString(L"Export");
    if (title.GetLength() > int(kMaxTitle)) title = title.Left(int(kMaxTitle));
    if (manager) manager->SetClipDataParentHWND(parent);
    dialog = std::make_unique<CDrawSaveDlg>(record.kind, record.flags, record.dialogId);
    dialog->SetEmbedColorProfiles(QZPrefs::EmbedColorProfiles.GetValue());
    // The dialog works on a copy, so a cancelled one cannot alter the record's file name.
    QvoString path = record.fileName;
    if (!dialog->Show(title, path)) {
        if (manager) manager->GetClipData().status = FLTCLIPDATA::kStatusAborted;
        return false;
    }
    // The list offers the native group, or only the filters enabled one by one.
    int filterId = FLTGetFilterIdFromExtension(path, true);
    // Filter 0 means that the extension named no filter. While the native group is off, a native
    // filter passes only if it is in the enabled list.
    const auto& enabled = record.enabledFilters;
    const bool offered = filterId && (record.nativeGroupEnabled || !FLTIsNativeFilter(filterId) ||
                                      std::find(enabled.begin(), enabled.end(), filterId) != enabled.end());
    // The replacement is the first enabled filter when the native group is off, else the version
    // record's filter, else the drawing filter. Its extension is appended rather than swapped in,
    // so whatever the user typed stays in front of it.
    if (!offered) {
        filterId = !record.nativeGroupEnabled && !enabled.empty() ? enabled.front()
                   : record.version                             ? record.version->filterId
                                                                : int(FILTER_DRAWING);
        if (!filterId) filterId = FILTER_DRAWING;
        path += L"." + FLTGetDefaultExtension(filterId);
    }
    // Accept has to wait until the filter is final, since it puts that id in the recent list and
    // saves it.
    dialog->Accept(filterId);
    const SaveDialogChoices& choices = dialog->Choices();
    record.fileName = path;
    record.chosenFilter = filterId;
    // The dialog answers in the record's flags: the selection box in its
    // own bit, a ticked page box by clearing the multi-page bit.
    record.flags = choices.selectedOnly ? record.flags | Flags::kSelectionAllowed
                                        : record.flags & ~Flags::kSelectionAllowed;
    // Clearing is the answer "this page only", so a caller must remember whether it had set the
    // bit in the first place.
    if (choices.thisPageOnly) record.flags &= ~Flags::kThisPageAllowed;
    // The version list keeps the version chosen before while it offers it.
    const std::vector<SaveVersionChoice> versions = SaveVersionsForFilter(filterId);
    // Only records that carry a version get these answers; the export command's own setup does not
    // add one.
    if (record.version) {
        record.version->filterId = filterId;
        record.version->embedMacroProject = choices.embedMacroProject;
        record.version->chosenVersion = ChooseSaveVersion(versions, record.version->chosenVersion);
    }
    // The export reads its file, filter and colour profile choice from the clip data, so these
    // must match what went into the record.
    if (manager) {
        FLTCLIPDATA& clip = manager->GetClipData();
        clip.fileName = path;
        clip.filterId = filterId;
        clip.embedColorProfiles = choices.embedColorProfiles;
        if (filterId == kOfficeDrawingFilter)
            clip.fileVersionText = QvoString::Format(L"%u", ChooseSaveVersion(versions, 0));
    }
    QZPrefs::EmbedColorProfiles.SetValue(choices.embedColorProfiles);
    return true;
}

// Both output flags are meaningful only when the result is true: after a cancel the selection bit
// still holds the permission set below, not a choice.
bool RunExportDialogForCommand(WDrawFilterManager* manager, CDrawlibDoc* document, HWND parent, bool& selectedOnly,
                               bool& thisPageOnly, ExportDialogRecord& record, bool narrowList) {
    record.kind = 2;
    record.filterMask = narrowList ? ExportFilters::kNarrowCommandMask : ExportFilters::kCommandMask;
    // A restricted manager reduces the list to a single filter by turning the native group off for
    // the length of this dialog.
    const bool restricted = manager && manager->GetClipData().restrictFilterList;
    if (restricted) {
        record.nativeGroupEnabled = false;
        record.enabledFilters = {ExportFilters::kRestrictedFilter};
    }
    const bool multiPage = MultiPage(document);
    record.flags |= Flags::kExportCommand;
    if (multiPage) record.flags |= Flags::kThisPageAllowed;
    // CanExportSelection is false for a null document, which protects the call after it.
    if (CanExportSelection(document, true) && document->GetSelectionCount() > 0)
        record.flags |= Flags::kSelectionAllowed;
    if (document) record.fileName = document->GetTitle();
    std::unique_ptr<CDrawSaveDlg> dialog;
    const bool confirmed = ShowSaveExportDialog(manager, parent, record, dialog);
    if (restricted) record.nativeGroupEnabled = true;  // the other group comes back for the next list
    selectedOnly = (record.flags & Flags::kSelectionAllowed) != 0;
    // A single-page document never had the bit set here, so a missing bit says something only when
    // there are several pages.
    thisPageOnly = multiPage && !(record.flags & Flags::kThisPageAllowed);
    return confirmed;
}

// Builds the record for a save, without showing anything. The version record flag makes the dialog
// use the save title and start with the selection box clear.
ExportDialogRecord MakeSaveAsDialogRecord(WDrawFilterManager* manager, CDrawlibDoc* document,
                                          const std::vector<int>& allowedFilters, int defaultFilter) {
    ExportDialogRecord record;
    record.kind = 1;
    record.version = ExportVersionRecord{defaultFilter, false, {}};
    if (manager && document) {
        FLTCLIPDATA& clip = manager->GetClipData();
        clip.keywords = document->GetKeywords();
        clip.notes = document->GetNotes();
    }
    record.flags = Flags::kVersionRecord;
    // Unlike the export command, a save does not permit the selection while an object's contents
    // are being edited.
    if (CanExportSelection(document, false)) record.flags |= Flags::kSelectionAllowed;
    // An empty list means no restriction, so the native group stays as the record has it.
    if (!allowedFilters.empty()) {
        record.nativeGroupEnabled = false;
        record.enabledFilters = allowedFilters;
    }
    // A document saved before proposes its full path, and one without a path its title.
    if (document) record.fileName = document->GetPathName().IsEmpty() ? document->GetTitle() : document->GetPathName();
    return record;
}

// Acts only on event 3. The static flag turns away a second call that arrives while the options
// are still open, and it is shared by every caller.
void RunSaveOptionsCallback(int event, const std::function<void()>& writePreferences,
                            const std::function<void(int page)>& showOptions) {
    static bool running = false;
    if (event != 3 || running) return;
    running = true;
    // The options read the preferences from their store: what this session
    // changed is written first (no document here is ever edited in place).
    if (writePreferences) writePreferences();
    if (showOptions) showOptions(kSaveOptionsPage);
    running = false;
}

// The list is reset first, so without a model it holds the document and otherwise only default
// values.
void FillExportPageList(CDrawlibDoc* document, ExportPageList& list) {
    list = ExportPageList();
    list.document = document;
    const CDrawModel* model = ModelOf(document);
    if (!model) return;
    list.pageCount = model->GetPageCount();
    // Pages are numbered from 1, and an index below that is raised to the first page.
    list.activePage = std::max(model->GetPageIndex(model->GetActivePage()), 1);
    list.objectsSelected = model->GetSelectionCount() > 0;
    // The selection is taken to lie on the active page, so that is the one page listed for it.
    if (list.objectsSelected) list.selectionPages = {list.activePage};
    const QvoString unnamed = Framework::Resources::GetString(kUnnamedPage);
    for (int n = 1; n <= list.pageCount; ++n) {
        const WNodeHandle page = model->GetPage(n);
        const NodeData* data = model->GetData(page);
        const PageProperties size = model->GetPageSize(page);
        ExportPageList::Page entry;
        // Page 2 named Plan is listed as "2: Plan"; an unnamed page 3 gets the resource text
        // followed directly by 3.
        entry.name = data && !data->name.IsEmpty() ? QvoString::Format(L"%d: %ls", n, data->name.c_str())
                                                   : QvoString::Format(L"%ls%d", unnamed.c_str(), n);
        entry.width = size.width;
        entry.height = size.height;
        list.pages.push_back(entry);
    }
}

// Returns 1 when the image was rendered and the sink's callback, if set, did not throw, and 0
// otherwise. The pixels are cleared after the callback either way, so it must copy what it wants
// to keep.
int CreatePageThumbnail(CDrawlibDoc* document, ExportThumbnail& sink, int page, int depth, int width, int height) {
    CDrawModel* model = ModelOf(document);
    if (!model || page < 1 || page > model->GetPageCount() || width <= 0 || height <= 0) return 0;
    const PageProperties size = model->GetPageSize(model->GetPage(page));
    const long long w = std::llround(size.width), h = std::llround(size.height);
    // Rounding can bring a tiny page down to 0, which would then be a divisor in the scale.
    if (w <= 0 || h <= 0) return 0;
    // The area is centred on the origin, with the odd unit going to the right and top: a width of
    // 5 gives -2 to 3, still 5 wide.
    sink.left = int(-(w / 2));
    sink.right = int(w - w / 2);
    sink.bottom = int(-(h / 2));
    sink.top = int(h - h / 2);
    const ExportArea area{double(sink.left), double(sink.top), double(sink.right), double(sink.bottom)};
    // The smaller ratio makes the whole page fit without distortion: 2000 by 1000 into 100 by 100
    // gives 0.05, so about 100 by 50.
    const double scale = std::min(double(width) / double(w), double(height) / double(h));
    DecodedBitmap image;
    if (!FLTRenderPage(document, page, area, scale, false, image)) return 0;
    // The sink reports the size actually rendered, which can be smaller than the box asked for.
    sink.width = image.width;
    sink.height = image.height;
    sink.depth = depth;
    sink.pixels = std::move(image.pixels);
    try {
        if (sink.onImage) sink.onImage(sink);
    } catch (...) {
        sink.pixels.clear();
        return 0;
    }
    sink.pixels.clear();  // the sink has taken what it needs
    return 1;
}

// The top node itself is not counted. The count is not reset here, so repeated calls add up.
void CTraverseTreeForCountingObjects::Traverse(const CDrawModel& model, const WNodeHandle& top) {
    for (const WNodeHandle& child : model.GetChildren(top)) Visit(model, child, false);
}

// When counting the selection, a selected group with three plain children counts 4, as the
// children inherit its state. A selected child inside an unselected group is not reached. Pages
// and layers are not counted but are always walked through.
void CTraverseTreeForCountingObjects::Visit(const CDrawModel& model, const WNodeHandle& node, bool underSelected) {
    const NodeData* data = model.GetData(node);
    if (!data) return;
    const bool structural = IsStructural(*data);
    const bool selected = underSelected || (!structural && model.IsSelected(node));
    if (!structural && (!m_selectedOnly || m_allObjects || selected)) ++m_count;
    // Inside an object only what a selected ancestor brings counts.
    if (!structural && !selected && m_selectedOnly && !m_allObjects) return;
    for (const WNodeHandle& child : model.GetChildren(node)) Visit(model, child, selected);
}

// Exports the active page, or the selection on it, without asking the user. Name and area are
// checked before a manager is obtained, so those failures leave no export to end.
bool ExportForOfficeCallback(const QvoString& fileName, int filterId, const OfficeExportOptions& options) {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    CDrawlibDoc* document = options.document ? options.document : (app ? app->GetActiveDocument() : nullptr);
    auto* qz = dynamic_cast<WQZDoc*>(document);
    if (!qz || !qz->GetSelectionInfo() || fileName.IsEmpty() || fileName.GetLength() > 256) return false;
    ExportArea area;
    const CDrawModel* model = ModelOf(document);
    const int page = model ? std::max(model->GetPageIndex(model->GetActivePage()), 1) : 1;
    if (!FLTComputeExportArea(document, page, options.selectedOnly, area)) return false;
    FilterManagerHandle manager(document);
    if (!manager) return false;
    FLTCLIPDATA& clip = manager->GetClipData();
    clip.fileName = fileName;
    clip.filterId = filterId;
    clip.compression = 0;
    clip.notes.Empty();
    clip.appSettings = 4;
    clip.rasterPalette.clear();
    clip.selectionOnly = options.selectedOnly;
    // Dots per inch become dots per kilometre: 96 dpi gives 96 * 10000000 / 254, rounded to
    // 3779528. The filter values below keep plain dots per inch, so the two must not be mixed.
    const long dotsPerKm = long(std::llround(options.dotsPerInch * 10000000.0 / 254.0));
    clip.resolutionX = clip.resolutionY = dotsPerKm;
    ExportWithFilterValues values;
    values.selectionOnly = options.selectedOnly;
    values.resolutionX = values.resolutionY = options.dotsPerInch;
    values.colourDepth = 24;
    // The division by 254000 turns drawing units into inches: 508000 units are 2 inches, or 192
    // pixels at 96 dpi. Fractions of a pixel are dropped.
    values.pixelWidth = int((area.right - area.left) / 254000.0 * options.dotsPerInch);
    values.pixelHeight = int((area.top - area.bottom) / 254000.0 * options.dotsPerInch);
    values.antiAliasing = (options.flags & 1) != 0;
    values.pages = {page};
    WQZSaveExport driver;
    driver.SetFilterId(filterId);
    const int result = ExportWithFilter(driver, document, manager.get(), values);
    // EndExport follows on success and failure alike, and a failure is marked in the clip data
    // before it runs.
    if (result != WIO_OK) clip.status = FLTCLIPDATA::kStatusAborted;
    manager->EndExport();
    return result == WIO_OK;
}
