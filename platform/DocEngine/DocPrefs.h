// A document's preferences of the engine: paper, page size and orientation,
// units, resolution, drawing scale, preview and page layout. The
// application keeps one set as the defaults of new documents.
#pragma once

#include "CommonUtil/Units.h"

class CDrawlibDoc;
class CDrawModel;

// A whole-number document property of the drawing (its root); `fallback`
// without a drawing and for a value it lacks or holds malformed.
int DrawingIntValue(const CDrawModel* model, const wchar_t* name, int fallback);

class CDocPrefs {
public:
    // Preferences of their own (the defaults of new documents).
    CDocPrefs() = default;
    // A document's preferences: its page size and orientation are those of
    // the document's default page (its drawing's root), never a copy.
    explicit CDocPrefs(CDrawlibDoc& document) : m_document(&document) {}
    CDocPrefs(const CDocPrefs&) = delete;
    CDocPrefs& operator=(const CDocPrefs&) = delete;

    // A document's paper type, page layout and facing pages are values of
    // its drawing (undone with the steps that change them): set inside an
    // open transaction, false when none is open.
    int GetPaperType() const { return Get(kPaperTypeName, m_paperType); }
    bool SetPaperType(int type) { return Set(kPaperTypeName, type, m_paperType); }
    // Internal units, whole numbers.
    double GetPageWidth() const;
    double GetPageHeight() const;
    bool GetLandscape() const;
    // A document's preferences change its default page inside the open
    // transaction; false when none is open or the size is refused.
    bool SetPageSize(double width, double height);
    bool SetLandscape(bool landscape);

    // The unit of the rulers and of the drawing; the two settings usually agree.
    int GetUnit() const noexcept { return m_unit; }
    int GetDrawingUnit() const noexcept { return m_drawingUnit; }
    void SetUnit(int unit) noexcept { m_unit = unit; }
    void SetDrawingUnit(int unit) noexcept { m_drawingUnit = unit; }
    // The vertical ruler's unit: the unit above until one of its own is set.
    int GetVerticalUnit() const noexcept { return m_verticalUnit != 0 ? m_verticalUnit : m_unit; }
    void SetVerticalUnit(int unit) noexcept { m_verticalUnit = unit; }
    // The rulers' further settings, kept as given: tick divisions across and
    // up, and the page and world lengths of the drawing scale.
    struct RulerValues {
        int ticksHorizontal = 8;
        int ticksVertical = 8;
        double scalePageLength = 1.0;
        double scaleWorldLength = 1.0;
        friend bool operator==(const RulerValues&, const RulerValues&) = default;
    };
    const RulerValues& GetRulerValues() const noexcept { return m_rulerValues; }
    void SetRulerValues(const RulerValues& values) noexcept { m_rulerValues = values; }
    // The 16-bit unit setting of the page and the nudge unit, which follows
    // the page unit when the document says so.
    short GetPageUnit16() const noexcept { return m_pageUnit16; }
    void SetPageUnit16(short unit) noexcept { m_pageUnit16 = unit; }
    int GetOutlineUnit() const noexcept { return m_outlineUnit; }
    void SetOutlineUnit(int unit) noexcept { m_outlineUnit = unit; }
    bool GetNudgeFollowsUnit() const noexcept { return m_nudgeFollowsUnit; }
    void SetNudgeFollowsUnit(bool on) noexcept { m_nudgeFollowsUnit = on; }
    short GetNudgeUnit16() const noexcept { return m_nudgeUnit16; }
    void SetNudgeUnit16(short unit) noexcept { m_nudgeUnit16 = unit; }

    // Engine resolution values (dots per inch x 100000 / 2.54); `changed`
    // tells the engine the user chose them.
    double GetResolutionX() const noexcept { return m_resolutionX; }
    double GetResolutionY() const noexcept { return m_resolutionY; }
    void SetResolutionX(double value, bool changed) noexcept { m_resolutionX = value, m_resolutionChanged |= changed; }
    void SetResolutionY(double value, bool changed) noexcept { m_resolutionY = value, m_resolutionChanged |= changed; }
    bool GetResolutionChanged() const noexcept { return m_resolutionChanged; }

    double GetDrawingScale() const noexcept { return m_scale; }
    void SetDrawingScale(double scale) noexcept { m_scale = scale; }
    bool GetPixelPreview() const noexcept { return m_pixelPreview; }
    void SetPixelPreview(bool on) noexcept { m_pixelPreview = on; }
    // The document's snapping switches: to device pixels, to the grid and
    // to the guidelines.
    bool GetSnapToPixel() const noexcept { return m_snapToPixel; }
    void SetSnapToPixel(bool on) noexcept { m_snapToPixel = on; }
    bool GetSnapToGrid() const noexcept { return m_snapToGrid; }
    void SetSnapToGrid(bool on) noexcept { m_snapToGrid = on; }
    bool GetSnapToGuidelines() const noexcept { return m_snapToGuidelines; }
    void SetSnapToGuidelines(bool on) noexcept { m_snapToGuidelines = on; }
    // The view quality new views of the document start with.
    int GetPreviewMode() const noexcept { return m_previewMode; }
    void SetPreviewMode(int mode) noexcept { m_previewMode = mode; }

    // Snapping to the baseline grid (spacing and the first line's offset
    // from the page top, internal units), and the outline preview of pixel
    // snapping.
    bool GetBaselineGridSnap() const noexcept { return m_baselineGridSnap; }
    void SetBaselineGridSnap(bool on) noexcept { m_baselineGridSnap = on; }
    int GetBaselineGridSpacing() const noexcept { return m_baselineGridSpacing; }
    void SetBaselineGridSpacing(int spacing) noexcept { m_baselineGridSpacing = spacing; }
    int GetBaselineGridOffset() const noexcept { return m_baselineGridOffset; }
    void SetBaselineGridOffset(int offset) noexcept { m_baselineGridOffset = offset; }
    bool GetPixelOutlinePreview() const noexcept { return m_pixelOutlinePreview; }
    void SetPixelOutlinePreview(bool on) noexcept { m_pixelOutlinePreview = on; }
    // The grid: lines per unit across and up, their units and the origin
    // (internal units).
    struct GridValues {
        double frequencyX = 4.0;
        double frequencyY = 4.0;
        int unitX = UNIT_INCHES;
        int unitY = UNIT_INCHES;
        double originX = 0;
        double originY = 0;
        friend bool operator==(const GridValues&, const GridValues&) = default;
    };
    const GridValues& GetGridValues() const noexcept { return m_grid; }
    void SetGridValues(const GridValues& grid) noexcept { m_grid = grid; }

    short GetPageLayoutType() const { return static_cast<short>(Get(kPageLayoutName, m_layoutType)); }
    bool SetPageLayoutType(short type) { return Set(kPageLayoutName, type, m_layoutType); }
    bool GetFacingPages() const { return Get(kFacingPagesName, m_facingPages) != 0; }
    bool SetFacingPages(bool on) { return Set(kFacingPagesName, on ? 1 : 0, m_facingPages); }
    // 1: facing pages start on the left side; 0: on the right.
    int GetFacingPagesStartOn() const { return Get(kFacingStartOnName, m_facingStartOn); }
    bool SetFacingPagesStartOn(int side) { return Set(kFacingStartOnName, side, m_facingStartOn); }

    // Page numbering: the number the first page shows, the page numbering
    // starts on and the style of the numbers (PageNumberStyle).
    int GetFirstPageNumber() const { return Get(kFirstPageNumberName, m_firstPageNumber); }
    bool SetFirstPageNumber(int number) { return Set(kFirstPageNumberName, number, m_firstPageNumber); }
    int GetStartOnPage() const { return Get(kStartOnPageName, m_startOnPage); }
    bool SetStartOnPage(int page) { return Set(kStartOnPageName, page, m_startOnPage); }
    int GetPageNumberStyle() const { return Get(kPageNumberStyleName, m_pageNumberStyle); }
    bool SetPageNumberStyle(int style) { return Set(kPageNumberStyleName, style, m_pageNumberStyle); }

    // True for a document's preferences, false for the defaults of new documents.
    bool HasOwnSettings() const noexcept { return m_document != nullptr; }
    // How far duplicates lie from their originals (internal units, y up). A
    // document's offsets are values of its drawing, changed by its
    // nudge-settings step (NudgeSettings.h).
    int GetDuplicateOffsetX() const;
    int GetDuplicateOffsetY() const;
    // The offsets of the defaults of new documents; false (nothing changes)
    // for a document's preferences, which change by their step only.
    bool SetDefaultDuplicateOffsetX(int units);
    bool SetDefaultDuplicateOffsetY(int units);

    // The names of those values among the drawing's document properties.
    static constexpr const wchar_t* kPaperTypeName = L"PaperType";
    static constexpr const wchar_t* kPageLayoutName = L"PageLayout";
    static constexpr const wchar_t* kFacingPagesName = L"FacingPages";
    static constexpr const wchar_t* kFacingStartOnName = L"FacingPagesStartOn";
    static constexpr const wchar_t* kFirstPageNumberName = L"FirstPageNumber";
    static constexpr const wchar_t* kStartOnPageName = L"StartOnPage";
    static constexpr const wchar_t* kPageNumberStyleName = L"PageNumberStyle";

private:
    struct Page {
        double width, height;  // internal units
        bool landscape;
    };
    Page GetPage() const;
    bool SetPage(const Page& page);
    // A whole-number value of the drawing (the own field without a
    // document; `fallback` for a value the drawing lacks or holds malformed).
    int Get(const wchar_t* name, int fallback) const;
    bool Set(const wchar_t* name, int value, int& own);

    CDrawlibDoc* m_document = nullptr;
    int m_paperType = 2;  // Letter
    double m_pageWidth = 8.5 * kInternalUnitsPerInch;
    double m_pageHeight = 11.0 * kInternalUnitsPerInch;
    bool m_landscape = false;
    int m_unit = UNIT_INCHES;
    int m_drawingUnit = UNIT_INCHES;
    int m_verticalUnit = 0;  // none of its own
    RulerValues m_rulerValues;
    short m_pageUnit16 = UNIT_INCHES;
    int m_outlineUnit = UNIT_POINTS;
    bool m_nudgeFollowsUnit = false;
    short m_nudgeUnit16 = UNIT_INCHES;
    double m_resolutionX = 11811024;  // 300 dots per inch
    double m_resolutionY = 11811024;
    bool m_resolutionChanged = false;
    double m_scale = 1.0;
    bool m_pixelPreview = false;
    bool m_snapToPixel = false;
    bool m_snapToGrid = false;
    bool m_snapToGuidelines = true;
    int m_previewMode = 4;
    int m_layoutType = 0;
    int m_facingPages = 0;
    int m_facingStartOn = 0;
    int m_firstPageNumber = 1;
    // A quarter inch right and down.
    int m_duplicateOffsetX = static_cast<int>(kInternalUnitsPerInch / 4);
    int m_duplicateOffsetY = -static_cast<int>(kInternalUnitsPerInch / 4);
    int m_startOnPage = 1;
    int m_pageNumberStyle = 0;
    bool m_baselineGridSnap = false;
    int m_baselineGridSpacing = 49389;  // 14 points
    int m_baselineGridOffset = 0;
    bool m_pixelOutlinePreview = true;
    GridValues m_grid;
};
