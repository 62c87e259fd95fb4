// A view's zoom: device pixels per document unit and the document point
// shown at the device origin. Document y grows upwards, device y downwards.
#pragma once

#include <cmath>

#include "ToolBase/IDrawViewComponent.h"

struct DevicePoint {
    int x = 0, y = 0;
};

// A device rectangle, edges included.
struct DeviceBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class ViewZoom {
public:
    double GetScale() const noexcept { return m_scale; }
    // Scales that are not positive and finite are refused.
    bool SetScale(double pixelsPerUnit) noexcept {
        if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) return false;
        m_scale = pixelsPerUnit;
        return true;
    }
    DocumentPoint GetOrigin() const noexcept { return m_origin; }
    void SetOrigin(DocumentPoint origin) noexcept { m_origin = origin; }

    DocumentPoint DeviceToDocument(int x, int y) const noexcept {
        return {m_origin.x + x / m_scale, m_origin.y - y / m_scale};
    }
    DevicePoint DocumentToDevice(DocumentPoint p) const noexcept {
        return {int(std::lround((p.x - m_origin.x) * m_scale)), int(std::lround((m_origin.y - p.y) * m_scale))};
    }

private:
    double m_scale = 1.0;
    DocumentPoint m_origin{};
};
