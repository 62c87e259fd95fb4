// The thumbnail of a view's current page that the navigator shows: the area
// it covers, its raster drawn a piece at a time, the page frame, and scaled
// copies of it for the navigator window.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "DocEngine/DisplayClasses.h"
#include "Strings/QvoString.h"
#include "Win32/GdiTypes.h"
#include "Win32/Types.h"

namespace ViewImage {

// What the thumbnail needs of its view. Rectangles in internal units are
// normalised (left < right, top < bottom) with y growing upwards, so `top`
// is the lower edge.
class INavigatorView {
public:
    virtual ~INavigatorView() = default;
    virtual CDrawModel* GetDocumentModel() = 0;
    virtual WNodeHandle GetCurrentPage() = 0;
    // The current page, or both pages of a facing pair (left first).
    virtual std::vector<RECT> GetPageRects() = 0;
    virtual RECT GetDisplayArea() = 0;
    virtual COLORREF GetCanvasColour() = 0;
    // A device rectangle of the view in internal units.
    virtual RECT DeviceToLogical(const RECT& device) = 0;
    virtual RECT GetVisibleLogicalRect() = 0;
    // Zooms the view to show the rectangle and updates its window at once.
    virtual void ZoomToRect(const RECT& logical) = 0;
};

using ThumbListener = std::function<void(const QvoString&)>;

class CNavigatorThumbImg {
public:
    CNavigatorThumbImg(INavigatorView* view, int size);
    virtual ~CNavigatorThumbImg();
    CNavigatorThumbImg(const CNavigatorThumbImg&) = delete;
    CNavigatorThumbImg& operator=(const CNavigatorThumbImg&) = delete;

    // Draws the next piece; true when the thumbnail is complete.
    bool DrawStep(int mode, bool enhanced, bool separations, int lensFlags);
    // Marks the thumbnail for rebuilding; the device rectangle (or, with
    // none, the whole area) is drawn again.
    void Invalidate(const RECT* deviceRect = nullptr);
    void KeepViewInArea();
    // A white raster of the pixel size with the part of the thumbnail in the
    // logical rectangle scaled into it; false (and no raster) when the blit fails.
    bool RenderScaled(RIPImage** out, const RECT& logicalRect, SIZE pixelSize);

    // Listeners are kept weakly: one whose owner let it go is dropped.
    void AddStartListener(const std::shared_ptr<ThumbListener>& l) { m_startListeners.push_back(l); }
    void AddCompleteListener(const std::shared_ptr<ThumbListener>& l) { m_completeListeners.push_back(l); }

    const RECT& GetArea() const noexcept { return m_area; }
    RIPImage* GetRaster() const noexcept { return m_raster; }
    bool IsComplete() const noexcept { return m_complete; }
    WNodeHandle GetResumeNode() const noexcept { return m_resumeNode; }
    void SetNodesPerSlice(int nodes) noexcept { m_nodesPerSlice = nodes; }

    // The area the thumbnail covers for the view's current state.
    RECT ComputeArea();

private:
    bool Rebuild();
    void DrawPageFrame();
    RIPRect LogicalToPixels(const RECT& logical) const;
    static void Tell(std::list<std::weak_ptr<ThumbListener>>& listeners);

    int m_areaFlag = 1;
    int m_resolution = 100;
    int m_reservedLimit = 4000000;
    int m_reservedSteps = 25;
    int m_marginPixels = 10;
    int m_size;
    int m_shadowOffsetX = 2;
    int m_shadowOffsetY = 1;
    int m_shadowMinWidth = 50;
    double m_marginMinimum = DocUnits::FromInches(0.05);  // around the page, at least
    int m_minimumPixels = 1;
    INavigatorView* m_view;
    RECT m_area{};
    bool m_needsRebuild = true;
    RIPImage* m_raster = nullptr;  // owned by m_image once wrapped
    std::unique_ptr<WOffScreenViewImage> m_image;
    std::unique_ptr<WOffScreenViewImage> m_previousImage;
    bool m_drawn = false;
    WNodeHandle m_page;
    WNodeHandle m_resumeNode;
    bool m_complete = false;
    RECT m_dirtyRect{};
    std::list<std::weak_ptr<ThumbListener>> m_startListeners, m_completeListeners;
    int m_nodesPerSlice = CScreenDisplay2::kDefaultNodesPerSlice;
};

}  // namespace ViewImage
