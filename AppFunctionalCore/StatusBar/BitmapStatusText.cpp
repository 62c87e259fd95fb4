/*
 * Words a bitmap's resolution and colour depth for the status bar. The drawn size comes from the
 * node's own width and height stretched by its matrix; pixels per kilometre follow from that and
 * are turned into dots per inch. Pixel preview skips this calculation and shows the stored pixel
 * counts.
 */
#include "AppFunctionalCore/StatusBar/BitmapStatusText.h"

#include <cmath>

#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "CommonUtil/Units.h"
#include "Math/Units.h"

namespace {

// Dots per kilometre of `pixels` spread over `length` document units.
double Resolution(int pixels, double length) {
    // Catches a drawn size of zero, which the division below could not take, and a bitmap without
    // pixels.
    if (pixels <= 0 || length <= 0) return kDefaultBitmapResolution;
    // 300 pixels over one inch (0.0000254 km) give 11811024 after rounding.
    return std::round(pixels / (length / kInternalUnitsPerKilometre));
}

}  // namespace

void BitmapDrawnDpi(const NodeData& bitmap, int& dpiX, int& dpiY) {
    const BitmapContent& content = bitmap.geometry.bitmap.get();
    // The length of a matrix column is the stretch along that axis whatever the rotation; fabs
    // keeps a negative w from counting as no size.
    const double width = std::fabs(bitmap.geometry.w) * std::hypot(bitmap.matrix.d11, bitmap.matrix.d21);
    const double height = std::fabs(bitmap.geometry.h) * std::hypot(bitmap.matrix.d12, bitmap.matrix.d22);
    dpiX = DpiFromResolution(Resolution(content.pixelWidth, width));
    dpiY = DpiFromResolution(Resolution(content.pixelHeight, height));
}

QvoString FormatBitmapResolutionText(const NodeData& bitmap, bool pixelPreview) {
    const BitmapContent& content = bitmap.geometry.bitmap.get();
    if (pixelPreview) {
        static const QvoString format = StatusResource(L"1884a7ff-3527-4adf-ad3f-0874a9db12ac", L"%d x %d pixels");
        return ComposeStatusText(format, {QvoString::Format(L"%d", content.pixelWidth),
                                          QvoString::Format(L"%d", content.pixelHeight)});
    }
    int dpiX = 0, dpiY = 0;
    BitmapDrawnDpi(bitmap, dpiX, dpiY);
    static const QvoString format = StatusResource(L"fa53cd91-e55e-495d-8e7a-460a2f2a44f0", L"%d x %d dpi");
    return ComposeStatusText(format, {QvoString::Format(L"%d", dpiX), QvoString::Format(L"%d", dpiY)});
}

QvoString BuildBitmapStatusText(const NodeData&) {
    constexpr int kPlanes = 4, kBitsPerPlane = 8;  // 0xRRGGBBAA
    static const QvoString format = StatusResource(L"4ee4f341-6c9b-4eab-ae0d-a748fe13aed7", L"%d-bit");
    return L"(" + ComposeStatusText(format, {QvoString::Format(L"%d", kPlanes * kBitsPerPlane)}) + L")";
}
