// A view for the image manager's tests: a window of pixels over a drawing,
// with a plain zoom of units per pixel from an origin.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "AppFrameWork/ViewImage/IViewImageHost.h"
#include "Raster/RIPDraw.h"
#include "Math/Units.h"

namespace ViewImageTest {

// Tests steer the host by writing its public fields between calls, and the getters hand those
// values to the manager on the next call. Feedback calls draw nothing and are just noted in
// events, so they cannot disturb pixel comparisons.
class TestHost : public ViewImage::IViewImageHost {
public:
    TestHost(int width, int height) : width(width), height(height) {
        // The window starts out black, which lets a test recognise a window that no paint has
        // touched.
        window = RIPCreateImageEx(1, width, height, kScreenDpi, kScreenDpi, 2, 0x000000);
        page = model.GetPage(1);
        layer = model.GetActiveLayer();
        update = {0, 0, width, height};
    }
    ~TestHost() override { RIPDestroyImage(window); }

    void Add(const NodeData& data) {
        model.BeginChanges();
        model.CreateNode(layer, data);
        model.EndChanges();
    }

    CDrawModel* GetDocumentModel() override { return &model; }
    WNodeHandle GetCurrentPage() override { return page; }
    int GetDisplayMode() override { return mode; }
    bool IsInterruptibleDisplay() override { return interruptible; }
    bool IsComplexScrollAllowed() override { return complexScroll; }
    int GetNodesPerSlice() override { return nodesPerSlice; }
    RECT GetVisibleRect() override { return {0, 0, width, height}; }
    // Logical y grows downwards like device y, so there is no flip. With the default origin of
    // -10, pixel 40 maps to 30.
    void DPtoLP(int x, int y, double* lx, double* ly) override {
        *lx = originX + x * unitsPerPixel;
        *ly = originY + y * unitsPerPixel;
    }
    ViewImage::BackgroundColours GetBackgroundColours() override {
        return ViewImage::MakeBackgroundColours(desktop, ViewImage::PaperColourModel::Rgb, false);
    }
    // The inverse of DPtoLP, less one on the right and bottom because page edges are inclusive.
    // The defaults give 10, 10, 89, 69. Rounding with floor keeps a page edge left of or above the
    // window on the right pixel: -0.5 becomes -1, where a plain cast would give 0.
    ViewImage::PageBackgroundLayout GetPageBackgroundLayout() override {
        ViewImage::PageBackgroundLayout layout;
        auto px = [&](double v, double origin) { return LONG(std::floor((v - origin) / unitsPerPixel)); };
        layout.currentPage = {px(0, originX), px(0, originY), px(pageWidth, originX) - 1, px(pageHeight, originY) - 1};
        return layout;
    }
    CInterruptedDisplayInfo* GetInterruptInfo() override { return &info; }
    RIPImage* GetWindowSurface() override { return window; }
    RECT GetUpdateRect() override { return update; }
    // Moving the picture right lowers the origin: dx 13 takes originX from -10 to -23. The pixels
    // in window are not moved here.
    void ScrollWindow(int dx, int dy) override {
        originX -= dx * unitsPerPixel;
        originY -= dy * unitsPerPixel;
    }
    void RequestRepaint() override { ++repaintRequests; }
    // The request is recorded even when timerWorks makes it fail.
    bool SetViewTimer(int id, int ms) override {
        timerId = id, timerMs = ms;
        return timerWorks;
    }

    void HideToolFeedback() override { events.push_back("hide"); }
    void DrawSelectionFeedback(RIPImage*) override { events.push_back("draw"); }
    void ShowToolFeedback() override { events.push_back("show"); }
    bool IsNodeSelected(const WNodeHandle& node) override { return model.IsSelected(node); }
    void DrawNodeHighlight(RIPImage*, const WNodeHandle&) override { events.push_back("highlight"); }

    // Copies all pixels as one run of 32-bit values, which relies on rows following each other
    // without padding.
    std::vector<uint32_t> WindowPixels() const {
        const SkBitmap& b = RIPGetBitmap(window);
        const auto* p = static_cast<const uint32_t*>(b.getPixels());
        return {p, p + size_t(width) * height};
    }
    COLORREF At(int x, int y) const { return RIPGetPixel(window, x, height - 1 - y); }

    int width, height;
    CDrawModel model;
    WNodeHandle page, layer;
    CInterruptedDisplayInfo info;
    RIPImage* window = nullptr;
    RECT update;
    int mode = 3;
    bool interruptible = false;
    bool complexScroll = true;
    int nodesPerSlice = 64;
    double unitsPerPixel = 1, originX = -10, originY = -10;
    double pageWidth = 80, pageHeight = 60;
    COLORREF desktop = RGB(200, 200, 200);
    int repaintRequests = 0;
    int timerId = 0, timerMs = 0;
    bool timerWorks = true;
    std::vector<std::string> events;  // feedback calls in order
};

// The fill is written as 0xRRGGBB, the reverse of the byte order in a COLORREF.
inline NodeData Box(double x, double y, double w, double h, std::uint32_t fill) {
    NodeData data;
    data.objectType = OBJ_RECTANGLE;
    data.geometry.x = x, data.geometry.y = y, data.geometry.w = w, data.geometry.h = h;
    data.fill = Fill::Uniform(fill);
    data.outline = Outline::Solid(1, 0x000000);
    return data;
}

// A drawing of many overlapping boxes, so that order matters.
inline void AddBoxes(TestHost& host, int count) {
    // Successive boxes shift by 3 and 2 units but measure 15 by 12, so neighbours overlap. The
    // factor runs from 1 to 20, and 20 times 0x0c is 240, so no channel carries into the next.
    for (int i = 0; i < count; ++i) host.Add(Box(i * 3 % 70, i * 2 % 50, 15, 12, 0x0a0b0cu * (i % 20 + 1)));
}

}  // namespace ViewImageTest
