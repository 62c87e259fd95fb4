// A feedback view of 100 × 100 device pixels for the pick tool's objects:
// logical points are device points, drawn on a white raster.
#pragma once

#include <vector>

#include "Raster/RIPImage.h"
#include "TransientDraw/ObjectMgr.h"
#include "Math/Units.h"

namespace picktool_test {

class PixelView : public Transient::IView {
public:
    static constexpr int kSize = 100;
    PixelView() : pixels(RIPCreateImageEx(1, kSize, kSize, kScreenDpi, kScreenDpi, 0, RGB(255, 255, 255))) {}
    ~PixelView() override { RIPDestroyImage(pixels); }
    PixelView(const PixelView&) = delete;
    PixelView& operator=(const PixelView&) = delete;

    RECT GetClientRect() const override { return {0, 0, kSize, kSize}; }
    bool IsDrawingBuffered() const override { return true; }
    Transient::Matrix GetCurrentDC() override { return {}; }
    RIPImage* GetTransientDC() override { return pixels; }
    void RequestRedraw(const RECT* rect) override { redraws.push_back(rect ? *rect : RECT{0, 0, kSize, kSize}); }
    void ReleaseCurrentDC() override {}
    Transient::WindowMetrics GetWindowMetrics() const override { return {}; }
    RECT GetRegionBoundingBox(const Transient::Region&) override { return {}; }

    // The colour at a device point (top-down), after drawing the objects on a fresh white raster.
    COLORREF Drawn(Transient::IObjectMgr& manager, int x, int y) {
        RIPImage* fresh = RIPCreateImageEx(1, kSize, kSize, kScreenDpi, kScreenDpi, 0, RGB(255, 255, 255));
        manager.DrawObjects(fresh);
        const COLORREF c = RIPGetPixel(fresh, x, kSize - 1 - y);
        RIPDestroyImage(fresh);
        return c;
    }

    RIPImage* pixels;
    std::vector<RECT> redraws;
};

}  // namespace picktool_test
