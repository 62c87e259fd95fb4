// A view for feedback-object tests: white pixels, logical = device
// coordinates, and a log of the areas it was asked to repaint.
#pragma once

#include <vector>

#include "Raster/RIPImage.h"
#include "TransientDraw/IView.h"
#include "Math/Units.h"

class FakeTransientView : public Transient::IView {
public:
    FakeTransientView(int width = 100, int height = 100)
        : m_width(width), m_height(height), pixels(RIPCreateImageEx(1, width, height, kScreenDpi, kScreenDpi, 0, RGB(255, 255, 255))) {}
    ~FakeTransientView() override { RIPDestroyImage(pixels); }
    FakeTransientView(const FakeTransientView&) = delete;
    FakeTransientView& operator=(const FakeTransientView&) = delete;

    RECT GetClientRect() const override { return RECT{0, 0, m_width, m_height}; }
    bool IsDrawingBuffered() const override { return true; }
    Transient::Matrix GetCurrentDC() override { return matrix; }
    RIPImage* GetTransientDC() override { return pixels; }
    void RequestRedraw(const RECT* rect) override { repaints.push_back(rect ? *rect : GetClientRect()); }
    void ReleaseCurrentDC() override {}
    Transient::WindowMetrics GetWindowMetrics() const override { return {}; }
    RECT GetRegionBoundingBox(const Transient::Region&) override { return {}; }

    // True when some repaint covers the device point.
    bool Repainted(int x, int y) const {
        for (const RECT& r : repaints)
            if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
        return false;
    }
    // Device rows count from the top; the raster counts them from the bottom.
    COLORREF At(int x, int y) const { return RIPGetPixel(pixels, x, m_height - 1 - y); }

    Transient::Matrix matrix{};
    std::vector<RECT> repaints;

private:
    int m_width, m_height;

public:
    RIPImage* pixels;
};
