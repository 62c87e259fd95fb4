/*
 * Answers colour-picker requests by averaging pixels of a view's off-screen image. The view
 * creates its source on first request and keeps it; each sample fetches the current image again
 * and wraps its raster in a short-lived getter, so no raster pointer outlives the call.
 */
#include "AppFrameWork/ViewTools/Eyedropper.h"

#include <algorithm>

#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/ViewImage/WViewImageMgr.h"
#include "DocEngine/DisplayOffScreenImage.h"
#include "Raster/RIPImage.h"

bool WEyeDrpColorGetter::GetColorAt(int x, int y, int width, int height, COLORREF* colour) const {
    if (!m_image || !colour) return false;
    const int imageWidth = RIPGetWidth(m_image), imageHeight = RIPGetHeight(m_image);
    if (x < 0 || y < 0 || x >= imageWidth || y >= imageHeight) return false;
    width = std::max(width, 1), height = std::max(height, 1);
    // An even size takes its extra pixel on the right and bottom: at x = 10, width 3 covers 9 to
    // 11 and width 4 covers 9 to 12. Clipping at the image edges keeps the point itself, so count
    // is at least 1 for the division below.
    const int left = std::max(0, x - (width - 1) / 2), right = std::min(imageWidth - 1, x + width / 2);
    const int top = std::max(0, y - (height - 1) / 2), bottom = std::min(imageHeight - 1, y + height / 2);
    unsigned long r = 0, g = 0, b = 0, count = 0;
    for (int py = top; py <= bottom; ++py)
        for (int px = left; px <= right; ++px) {
            // Rows are stored bottom up: in an image 100 high, device row 0 is raster row 99.
            const COLORREF c = RIPGetPixel(m_image, px, imageHeight - 1 - py);
            r += GetRValue(c), g += GetGValue(c), b += GetBValue(c), ++count;
        }
    // Rounded to the nearest value.
    *colour = RGB(BYTE((r + count / 2) / count), BYTE((g + count / 2) / count), BYTE((b + count / 2) / count));
    return true;
}

HRESULT ViewEyedropperSource::SampleColor(int x, int y, int width, int height, COLORREF* colour) {
    ViewImage::WViewImageMgr* images = m_view.GetViewImageManager();
    const WOffScreenViewImage* image = images ? images->GetOffScreenImage() : nullptr;
    const WEyeDrpColorGetter getter(image ? image->GetRaster() : nullptr);
    return getter.GetColorAt(x, y, width, height, colour) ? S_OK : E_FAIL;
}

IEyedropperSource& WQZView::GetEyedropperSource() {
    if (!m_eyedropperSource) m_eyedropperSource = std::make_shared<ViewEyedropperSource>(*this);
    return *m_eyedropperSource;
}
