// The save/export dialog's driver and the export worker that runs a
// foreign-format export through the filter manager. Headless, the dialog is
// the framework's save-file question: a queued "answer file <path>" accepts
// it, and the filter follows the chosen file's extension.
#pragma once

#include <cstdint>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"
#include "Win32/Types.h"

class CDrawlibDoc;
class WDrawFilterManager;
struct StringPairWithList;

// The dialog's answers beyond the path and the filter.
struct SaveExportOptions {
    std::vector<int> pages;  // chosen pages (1-based); empty: the default
    bool selectionOnly = false;
    bool thisPageOnly = false;
    bool useDefaultValues = false;
    bool embedMacroProject = false;
    bool objectsOnPageOnly = false;
};

class WQZSaveExport {
public:
    int GetFilterId() const noexcept { return m_filterId; }
    void SetFilterId(int filterId) noexcept { m_filterId = filterId; }
    // True when the user chose a path, format or version in the dialog.
    bool GetCompleted() const noexcept { return m_completed; }
    void SetCompleted(bool completed) noexcept { m_completed = completed; }
    // The filters the dialog offers; empty: every filter that can write.
    std::vector<int>& Filters() noexcept { return m_filters; }
    const std::vector<int>& Filters() const noexcept { return m_filters; }

    // The dialog's kind (1 save, others export), record flags and id.
    int GetDialogKind() const noexcept { return m_dialogKind; }
    void SetDialogKind(int kind) noexcept { m_dialogKind = kind; }
    unsigned GetDialogFlags() const noexcept { return m_dialogFlags; }
    void SetDialogFlags(unsigned flags) noexcept { m_dialogFlags = flags; }
    const QvoString& GetDialogId() const noexcept { return m_dialogId; }
    void SetDialogId(const QvoString& id) { m_dialogId = id; }
    // Set when one bitmap object is saved by itself.
    const WNodeHandle& GetBitmapNode() const noexcept { return m_bitmapNode; }
    void SetBitmapNode(const WNodeHandle& node) { m_bitmapNode = node; }

private:
    int m_filterId = 0;
    bool m_completed = false;
    std::vector<int> m_filters;
    int m_dialogKind = 1;
    unsigned m_dialogFlags = 0x1000;
    QvoString m_dialogId;
    WNodeHandle m_bitmapNode;
};

// Shows the save/export dialog for the record's target path. True when
// accepted: the record's target path, the driver's filter and completion
// flag and the options are filled. A cancelled dialog empties the target.
bool RunExportDialog(CDrawlibDoc* document, HWND parent, StringPairWithList& record, SaveExportOptions* options,
                     WQZSaveExport& driver);

// The export worker's values.
struct ExportWithFilterValues {
    bool multiPage = false;
    bool selectionOnly = false;
    int resolutionX = 300, resolutionY = 300;
    int colourDepth = 8;  // bits per pixel of a raster export
    bool greyPalette = false;  // an 8-bit export in greys
    std::vector<int> pages;
    // A raster export's size in pixels and its rendering choices.
    int pixelWidth = 0, pixelHeight = 0;
    bool antiAliasing = true, dithered = false, transparent = false, maintainLayers = false;
};

// The raster image type scripts know for a colour depth.
int RecordedImageType(int bitsPerPixel, bool greyPalette);
// A clip-data resolution (dots per kilometre) in whole dots per inch,
// rounded to the nearest.
long RecordedDotsPerInch(long dotsPerKilometre);

// Runs the export of the filter manager's clip data (file, filter, flags),
// between the export events, and records it while the macro recorder
// records. Returns the engine's result: 0 (WIO_OK) when the file was written.
int ExportWithFilter(WQZSaveExport& driver, CDrawlibDoc* document, WDrawFilterManager* manager,
                     const ExportWithFilterValues& values);
