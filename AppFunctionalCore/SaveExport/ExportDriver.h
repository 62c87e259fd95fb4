// The export driver: the dialog record of a save as or an export, the
// dialog's run, the test whether the selection may go out alone, the page
// list and thumbnails the export dialogs show, the object count of a page
// and the export the office dialog calls.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Preferences/PrefObject.h"
#include "Strings/QvoString.h"
#include "Win32/Types.h"

class CDrawlibDoc;
class CDrawModel;
class CDrawSaveDlg;
class WDrawFilterManager;

namespace QZPrefs {
// The save and export dialogs' colour-profile box, as last left.
extern CAppPrefObject<bool> EmbedColorProfiles;
}  // namespace QZPrefs

namespace ExportFilters {
inline constexpr unsigned kNativeGroup = 0xFE000;
inline constexpr unsigned kOtherGroup = 0xFC000;
// The one filter a restricted filter list keeps.
inline constexpr int kRestrictedFilter = 0x53F;
inline constexpr unsigned kCommandMask = 0x3E057;
inline constexpr unsigned kNarrowCommandMask = 0x803E057;
}  // namespace ExportFilters

// The save as dialog's version choice.
struct ExportVersionRecord {
    int filterId = 0;
    std::uint32_t chosenVersion = 0;  // the file version's id (SaveVersionList)
    bool embedMacroProject = false;
    std::function<void(int event)> optionsCallback;
};

// What the driver asks the dialog and what the dialog answers.
struct ExportDialogRecord {
    int kind = 2;  // 1 save, 2 export
    unsigned flags = 0;  // SaveDialogFlags
    unsigned filterMask = 0;
    QvoString dialogId;
    QvoString fileName;
    // The native group on, or off with these filters on one by one.
    bool nativeGroupEnabled = true;
    std::vector<int> enabledFilters;
    std::optional<ExportVersionRecord> version;
    int chosenFilter = 0;  // after the dialog
};

// Whether the selection may be exported by itself: the drawing has objects,
// no contents are being edited (unless allowed), no cradlet's contents are
// selected.
bool CanExportSelection(CDrawlibDoc* document, bool allowWhileEditing);

// Builds and shows the dialog for the record (the previous dialog object is
// replaced). False when cancelled: the clip data's status says so.
bool ShowSaveExportDialog(WDrawFilterManager* manager, HWND parent, ExportDialogRecord& record,
                          std::unique_ptr<CDrawSaveDlg>& dialog);

// The export command's dialog. True when confirmed; the two choices out.
bool RunExportDialogForCommand(WDrawFilterManager* manager, CDrawlibDoc* document, HWND parent, bool& selectedOnly,
                               bool& thisPageOnly, ExportDialogRecord& record, bool narrowList);

// The save as dialog's record: version record, flags and the filters the
// list allows (empty: every native format).
ExportDialogRecord MakeSaveAsDialogRecord(WDrawFilterManager* manager, CDrawlibDoc* document,
                                          const std::vector<int>& allowedFilters, int defaultFilter);

// The version record's options button (event 3 only, never re-entered):
// `showOptions` opens the options at their page.
void RunSaveOptionsCallback(int event, const std::function<void()>& writePreferences,
                            const std::function<void(int page)>& showOptions);
inline constexpr int kSaveOptionsPage = 35;

// The page list of an export dialog.
struct ExportPageList {
    CDrawlibDoc* document = nullptr;
    int pageCount = 0;
    int activePage = 0;  // 1-based
    bool objectsSelected = false;
    std::vector<int> selectionPages;  // the active page's number when objects are selected
    struct Page {
        QvoString name;
        double width = 0, height = 0;  // document units
    };
    std::vector<Page> pages;
};
void FillExportPageList(CDrawlibDoc* document, ExportPageList& list);

// A page's thumbnail: its rectangle centred on the origin, drawn at the size.
struct ExportThumbnail {
    int left = 0, top = 0, right = 0, bottom = 0;  // the page's rectangle
    int width = 0, height = 0, depth = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBBAA
    std::function<void(const ExportThumbnail&)> onImage;  // the sink; may throw
};
// Nonzero when the page was drawn and handed to the sink.
int CreatePageThumbnail(CDrawlibDoc* document, ExportThumbnail& sink, int page, int depth, int width, int height);

// Counts the objects under a node: every object, or the selected ones (an
// object inside a selected group counts).
class CTraverseTreeForCountingObjects {
public:
    CTraverseTreeForCountingObjects(bool selectedOnly, bool allObjects)
        : m_selectedOnly(selectedOnly), m_allObjects(allObjects) {}
    void Traverse(const CDrawModel& model, const WNodeHandle& top);
    std::int32_t GetCount() const noexcept { return m_count; }

private:
    void Visit(const CDrawModel& model, const WNodeHandle& node, bool underSelected);

    std::int32_t m_count = 0;
    bool m_selectedOnly;
    bool m_allObjects;
};

// The office export dialog's export: the document (or the active one), its
// drawing or selection, at the resolution. True when the file was written.
struct OfficeExportOptions {
    CDrawlibDoc* document = nullptr;  // null: the active document
    bool selectedOnly = false;
    int dotsPerInch = 96;
    unsigned flags = 0;  // bit 0: anti-aliasing
};
bool ExportForOfficeCallback(const QvoString& fileName, int filterId, const OfficeExportOptions& options);
