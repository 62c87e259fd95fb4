// The off-screen raster a settings preview draws into: the target's size in
// pixels, port units of 10000 to the pixel with y up and the origin at the
// centre, copied to the target device context when done.
#pragma once

#include "Raster/RIPImage.h"
#include "Win32/GdiTypes.h"
#include "Win32/Types.h"

class PreviewPort {
public:
    static constexpr double kUnitsPerPixel = 10000;

    // Without a device context no raster is made (geometry only).
    PreviewPort(HDC dc, const RECT& target, COLORREF background);
    ~PreviewPort();
    PreviewPort(const PreviewPort&) = delete;
    PreviewPort& operator=(const PreviewPort&) = delete;

    int Width() const noexcept { return m_width; }
    int Height() const noexcept { return m_height; }
    double Left() const { return -m_width * kUnitsPerPixel / 2; }
    double Top() const { return m_height * kUnitsPerPixel / 2; }
    double Right() const { return m_width * kUnitsPerPixel / 2; }
    double Bottom() const { return -m_height * kUnitsPerPixel / 2; }
    // Port units to pixels from the raster's top left.
    double PixelX(double x) const { return (x - Left()) / kUnitsPerPixel; }
    double PixelY(double y) const { return (Top() - y) / kUnitsPerPixel; }

    // Null when the raster could not be made.
    RIPImage* GetImage() const noexcept { return m_image; }
    void Clear(COLORREF colour);
    bool CopyToTarget() const;

private:
    HDC m_dc;
    RECT m_target;
    int m_width, m_height;
    RIPImage* m_image = nullptr;
};

// A colour of the window skin's scheme as a device colour; the entries the
// previews draw with.
COLORREF PreviewSchemeColour(int entry);
namespace PreviewColours {
inline constexpr int kGuideLine = 11;
inline constexpr int kInk = 28;
inline constexpr int kBackground = 29;
}  // namespace PreviewColours
