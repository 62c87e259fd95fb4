// The engine's filter manager: the clip data of one import or export (file,
// filter, parent window, flags) and the lookups of filters by extension and
// content. A manager is taken for a document through WDrawFMHandler and
// released after use.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Filter/BitmapCodec.h"
#include "Filter/FilterExport.h"
#include "Filter/FilterIds.h"
#include "Filter/FilterImport.h"
#include "Strings/QvoString.h"
#include "Win32/Types.h"

class CDrawlibDoc;

// What the next import or export works on.
struct FLTCLIPDATA {
    static constexpr unsigned char kAlphaFlag = 0x80;  // bit 7 of the flag byte

    QvoString fileName;
    int filterId = 0;
    HWND parent = nullptr;
    bool selectionOnly = false;
    unsigned char flags = 0;
    unsigned appSettings = 0;
    QvoString errorMessage;  // set by a failed import or export
    // The image an editor hand-off exports (filter FILTER_BITMAP_EDIT).
    std::shared_ptr<const DecodedBitmap> image;
    // What the export dialog and driver leave for each other.
    unsigned status = 0;              // FLTCLIPDATA status codes below
    bool restrictFilterList = false;  // offer only the one restricted filter
    bool embedColorProfiles = false;
    bool blackAlwaysOverprinted = false;
    QvoString keywords, notes;
    // Raster exports: the palette (0xRRGGBB, empty: none) and the
    // resolutions in dots per kilometre.
    std::vector<std::uint32_t> rasterPalette;
    long resolutionX = 0, resolutionY = 0;
    int compression = 0;
    // The version an office-drawing export writes ("2000").
    QvoString fileVersionText;
    // Called after a recorded export, while set.
    std::function<void()> finishExport;

    static constexpr unsigned kStatusSelectionRecorded = 0x100;  // bit 8
    static constexpr unsigned kStatusLentPalette = 0x40;
    // A cancelled dialog or a failed filter: nothing was written.
    static constexpr unsigned kStatusAborted = 14;
};

class WDrawFilterManager {
public:
    explicit WDrawFilterManager(CDrawlibDoc* document) : m_document(document) {}

    CDrawlibDoc* GetDocument() const noexcept { return m_document; }
    FLTCLIPDATA& GetClipData() noexcept { return m_clip; }
    const FLTCLIPDATA& GetClipData() const noexcept { return m_clip; }

    void SetClipDataFileName(const QvoString& path) { m_clip.fileName = path; }
    void SetClipDataFilterID(int filterId) noexcept { m_clip.filterId = filterId; }
    int GetClipDataFilterID() const noexcept { return m_clip.filterId; }
    void SetClipDataParentHWND(HWND parent) noexcept { m_clip.parent = parent; }
    void SetClipDataSelectionOnly(bool on) noexcept { m_clip.selectionOnly = on; }
    void SetClipDataAlpha(bool on) noexcept {
        m_clip.flags = on ? (m_clip.flags | FLTCLIPDATA::kAlphaFlag) : (m_clip.flags & ~FLTCLIPDATA::kAlphaFlag);
    }
    void SetClipDataAppSettings(unsigned settings) noexcept { m_clip.appSettings = settings; }
    void SetClipDataImage(std::shared_ptr<const DecodedBitmap> image) { m_clip.image = std::move(image); }

    // Lookups of the filter table.
    static int GetFilterIdFromExtension(const QvoString& path, bool forExport = false) {
        return FLTGetFilterIdFromExtension(path, forExport);
    }
    static int AutosenseFile(const QvoString& path) { return FLTAutosenseFile(path); }
    static bool IsFilterMultiPage(int filterId);
    static const FilterInfo* GetFilterInfo(int filterId) { return FLTGetFilterInfo(filterId); }

    // Senses the clip file and takes its filter; the filter, or 0.
    int ReadHeader();
    // Imports the clip file into the document (filter from the clip data, or
    // sensed when 0). WIO_OK with the new objects in `nodes`.
    int Import(std::vector<WNodeHandle>* nodes = nullptr);
    // Exports the document to the clip file with the clip data's filter,
    // selection and alpha flag. WIO_OK when the file was written.
    int Export(FilterExportOptions options = {});
    void EndImport() { m_clip.fileName.Empty(); }
    void EndExport() {
        m_clip.fileName.Empty();
        m_clip.image.reset();
    }

private:
    CDrawlibDoc* m_document;
    FLTCLIPDATA m_clip;
};

// Hands out filter managers for documents.
class WDrawFMHandler {
public:
    // A new manager for the document; null without a document.
    static WDrawFilterManager* GetDrawFMHandle(CDrawlibDoc* document);
    static void ReleaseDrawFMHandle(WDrawFilterManager* handle);
};

// Releases a filter-manager handle on every way out.
class FilterManagerHandle {
public:
    explicit FilterManagerHandle(CDrawlibDoc* document) : m_handle(WDrawFMHandler::GetDrawFMHandle(document)) {}
    ~FilterManagerHandle() { WDrawFMHandler::ReleaseDrawFMHandle(m_handle); }
    FilterManagerHandle(const FilterManagerHandle&) = delete;
    FilterManagerHandle& operator=(const FilterManagerHandle&) = delete;
    WDrawFilterManager* get() const noexcept { return m_handle; }
    WDrawFilterManager* operator->() const noexcept { return m_handle; }
    explicit operator bool() const noexcept { return m_handle != nullptr; }

private:
    WDrawFilterManager* m_handle;
};
