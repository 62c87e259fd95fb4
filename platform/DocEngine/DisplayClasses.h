// The engine's display objects: they draw the nodes of one page of a
// document (the master layers' objects, then the page's own) into a view's
// off-screen image through the one renderer (DrawRenderer.h), antialiased,
// in one of the display modes, a number of nodes at a time when
// interruption is allowed, and resume from the node after the last one
// drawn. Drawing keeps within the raster's clip rectangle when it has one.
//
//   0 simple wireframe, 1 wireframe: outlines only, in black
//   2 draft: fills and outlines, bitmaps as boxes
//   3 normal, 4 enhanced, 5 pixels: fills, outlines, bitmaps and text
//   6 pattern: fills as a checker pattern of their colour
#pragma once

#include <memory>

#include "DocEngine/DisplayOffScreenImage.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/DrawRenderer.h"
#include "Raster/CgiDC.h"

class CScreenDisplay2 {
public:
    // A slice of an interruptible drawing, in nodes.
    static constexpr int kDefaultNodesPerSlice = 64;

    CScreenDisplay2(CDrawModel* document, void* view, void* progress, WOffScreenViewImage* image);
    virtual ~CScreenDisplay2() = default;
    CScreenDisplay2(const CScreenDisplay2&) = delete;
    CScreenDisplay2& operator=(const CScreenDisplay2&) = delete;

    void SetPage(const WNodeHandle& page) { m_page = page; }
    // The page itself means from the beginning.
    void SetStartNode(const WNodeHandle& node) { m_next = node; }
    void SetOption(int option) noexcept { m_option = option; }
    void SetSingleRect(bool single) noexcept { m_singleRect = single; }
    void SetOverrideFlag(bool on) noexcept { m_override = on; }
    void SuspendLensEffect(bool suspend) noexcept { m_lensSuspended = suspend; }
    void SetAllowAbort(bool allow) noexcept { m_allowAbort = allow; }
    bool GetAllowAbort() const noexcept { return m_allowAbort; }
    void SetDisplayPageBackground(bool on) noexcept { m_pageBackground = on; }
    void SetIncludeNonPrintables(bool on) noexcept { m_includeNonPrintables = on; }
    void SetNodesPerSlice(int nodes) noexcept { m_nodesPerSlice = nodes > 0 ? nodes : 1; }
    // The image is the document's active view's (RenderOptions::viewDocument).
    void SetViewDocument(CDrawlibDoc* document) noexcept { m_viewDocument = document; }

    bool StartDisplay(__CGIDC* dc);
    // A display needs a document, a page of it and an image with a raster.
    bool IsValid() const;
    // Draws to the end, or one slice when interruption is allowed: 1 when
    // the page is complete, 0 when interrupted.
    int DoDisplay(void* reserved);
    // Brings the display up to date after an interruption, so that the next
    // DoDisplay goes on from the node after the last one drawn.
    void UpdateDisplay() noexcept {}
    void EndDisplay(__CGIDC* dc);
    __CGIDC* GetViewDC() const noexcept { return m_dc; }

    WNodeHandle GetLastNodeDrawn() const { return m_last; }
    // The node of a page's drawing order that comes after the node: the next
    // in a depth-first walk of its page; null after the last. After the last
    // master-layer object it is the first node of the page that the latest
    // display drew it on.
    static WNodeHandle GetNodeToDisplayAfter(const WNodeHandle& node);
    int GetNodesDrawn() const noexcept { return m_nodesDrawn; }

protected:
    virtual int Mode() const = 0;

    CDrawModel* m_document;
    WOffScreenViewImage* m_image;

private:
    RenderOptions Options() const;

    WNodeHandle m_page, m_next, m_last;
    __CGIDC* m_dc = nullptr;
    int m_option = 0;
    bool m_singleRect = false, m_override = false, m_lensSuspended = false;
    bool m_allowAbort = false, m_pageBackground = false, m_includeNonPrintables = true;
    bool m_started = false, m_ended = false;
    bool m_guidelinesDrawn = false;
    int m_nodesPerSlice = kDefaultNodesPerSlice;
    int m_nodesDrawn = 0;
    CDrawlibDoc* m_viewDocument = nullptr;
};

// Draws onto the image of a view; the view DC may be replaced on resumption.
class COffScreenImageDisplay : public CScreenDisplay2 {
public:
    using CScreenDisplay2::CScreenDisplay2;
    void SetViewDC(__CGIDC* dc) noexcept { m_viewDC = dc; }

private:
    __CGIDC* m_viewDC = nullptr;
};

template <int ModeValue>
class CModeDisplay : public COffScreenImageDisplay {
public:
    using COffScreenImageDisplay::COffScreenImageDisplay;

protected:
    int Mode() const override { return ModeValue; }
};

class CSimpleWireFrameDisplay : public CModeDisplay<0> { using CModeDisplay::CModeDisplay; };
class CWireFrameDisplay : public CModeDisplay<1> { using CModeDisplay::CModeDisplay; };
class CDraftDisplay : public CModeDisplay<2> { using CModeDisplay::CModeDisplay; };
class CNormalDisplay : public CModeDisplay<3> { using CModeDisplay::CModeDisplay; };
class CEnhancedDisplay : public CModeDisplay<4> { using CModeDisplay::CModeDisplay; };
class CMaskDisplay : public CModeDisplay<3> { using CModeDisplay::CModeDisplay; };

// Enhanced display in modes 4 (enhanced) and 5 (pixels); `enhancedValue` is
// the view preference that the enhanced displays take.
class CEnhancedSeparationsDisplay : public COffScreenImageDisplay {
public:
    CEnhancedSeparationsDisplay(CDrawModel* document, void* view, void* progress, WOffScreenViewImage* image,
                                int enhancedValue = 0)
        : COffScreenImageDisplay(document, view, progress, image), m_value(enhancedValue) {}
    int GetEnhancedValue() const noexcept { return m_value; }

protected:
    int Mode() const override { return 4; }

private:
    int m_value;
};

class CEnhancedPatternDisplay : public CEnhancedSeparationsDisplay {
public:
    using CEnhancedSeparationsDisplay::CEnhancedSeparationsDisplay;

protected:
    int Mode() const override { return 6; }
};

// The display for a display mode, or null for the modes drawn without the
// image (0 simple wireframe, 2 draft) and unknown ones.
std::unique_ptr<COffScreenImageDisplay> MakeDisplayForMode(int mode, CDrawModel* document, void* view,
                                                           WOffScreenViewImage* image, int enhancedValue);

// A display that draws a page into a navigator's thumbnail raster.
template <class Display>
class CThumbDisplay : public Display {
public:
    using Display::Display;
    void SuspendLensEffectForNavigator(int flags) { this->SuspendLensEffect(flags != 0); }
};
