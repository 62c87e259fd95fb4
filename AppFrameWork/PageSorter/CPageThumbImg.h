// One thumbnail record of the page sorter: a page's small cached image with
// its drop shadow, and what the sorter keeps on it (size, selection, label).
#pragma once

#include <memory>

#include <list>
#include <optional>
#include <vector>

#include "AppFrameWork/PageSorter/PageSorterDocument.h"
#include "DocEngine/WNodeHandle.h"
#include "Win32/GdiTypes.h"
#include "Win32/Types.h"


class CPageThumbImg {
public:
    static constexpr int kShadow = 4;

    CPageThumbImg(IPageSorterDocument* document, bool hasView, int page, const WNodeHandle& node);

    // Prepares the cached image for the current size (to be rendered at the
    // next paint).
    void InitThumb();
    // Marks the cached image out of date.
    void Dirty() { m_rendered = false; }
    // The image's size in pixels, shadow included: the page's shape fitted
    // into the thumbnail square.
    SIZE GetImageSize() const { return m_imageSize; }
    // The page shape (width over height) the image was laid out for.
    double GetAspect() const noexcept { return m_aspect; }
    static SIZE GetShadowSize(int width, int height);
    // Draws the cached image (an outline while it is not rendered yet).
    void DisplayPageImage(HDC dc, const RECT& clip, POINT origin) const;
    void SetDestinationClipRect(const RECT& clip) { m_clip = clip; }
    void SetDestinationImageOrigin(POINT origin) { m_origin = origin; }
    // Renders the page into the image and draws it at the destination.
    void DoDisplay(HDC dc);

    bool IsRendered() const noexcept { return m_rendered; }
    int GetRenderCount() const noexcept { return m_renderCount; }

    int page = 0;
    WNodeHandle node;
    int thumbnailSize = 250;
    bool hasView = false;
    bool selected = false;
    std::optional<std::list<CPageThumbImg*>::iterator> selectionEntry;
    bool labelShown = true;

private:
    void DrawPage(HDC dc, POINT origin, bool withContent) const;

    struct RasterDeleter {
        void operator()(struct RIPImage* raster) const;
    };

    IPageSorterDocument* m_document;
    std::vector<PageShape> m_shapes;  // what the last rendering showed
    // The page as the engine drew it at the last rendering; without it the
    // objects show as their boxes.
    std::unique_ptr<struct RIPImage, RasterDeleter> m_raster;
    SIZE m_imageSize{};
    double m_aspect = 1.0;
    RECT m_clip{};
    POINT m_origin{};
    bool m_rendered = false;
    int m_renderCount = 0;
};
