// The colour picker's source of a view: the colour of the view's drawn
// image under a device point, averaged over a small square around it.
#pragma once

#include "Win32/HResult.h"
#include "Win32/GdiTypes.h"

struct RIPImage;
class WQZView;

class IEyedropperSource {
public:
    virtual ~IEyedropperSource() = default;
    // The colour at the view's device point (x, y), averaged over the
    // width × height pixels around it that lie in the image (a size below 1
    // counts as 1). S_OK with the colour; E_FAIL when the point is outside
    // the image or the view has none.
    virtual HRESULT SampleColor(int x, int y, int width, int height, COLORREF* colour) = 0;
};

// Samples a raster whose rows count from the bottom, at a top-down device point.
class WEyeDrpColorGetter {
public:
    explicit WEyeDrpColorGetter(const RIPImage* image) : m_image(image) {}
    // False outside the image or without one.
    bool GetColorAt(int x, int y, int width, int height, COLORREF* colour) const;

private:
    const RIPImage* m_image;
};

// The view's source: samples its off-screen image.
class ViewEyedropperSource final : public IEyedropperSource {
public:
    explicit ViewEyedropperSource(WQZView& view) : m_view(view) {}
    HRESULT SampleColor(int x, int y, int width, int height, COLORREF* colour) override;

private:
    WQZView& m_view;
};
