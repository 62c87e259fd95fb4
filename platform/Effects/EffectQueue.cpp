#include "Effects/EffectQueue.h"

#include <vector>

namespace QvoFX {
namespace {
AppServicesFactory& Factory() {
    static AppServicesFactory factory;
    return factory;
}

bool ToPixels(const RIPSampleImage* image, std::vector<std::uint32_t>& pixels) {
    const int width = RIPGetWidth(image), height = RIPGetHeight(image);
    const int type = RIPGetImageType(image);
    if (type != RIP_TYPE_RGB && type != RIP_TYPE_GRAY) return false;
    pixels.assign(size_t(width) * size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        // Pixel rows run top-down, raster rows bottom-up.
        const std::uint8_t* s = RIPGetSampleRow(image, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t r = type == RIP_TYPE_RGB ? s[3 * x + 2] : s[x];
            const std::uint32_t g = type == RIP_TYPE_RGB ? s[3 * x + 1] : s[x];
            const std::uint32_t b = type == RIP_TYPE_RGB ? s[3 * x] : s[x];
            pixels[size_t(y) * size_t(width) + size_t(x)] = r << 24 | g << 16 | b << 8 | 0xFFu;
        }
    }
    return true;
}

RIPSampleImage* FromPixels(const std::vector<std::uint32_t>& pixels, const RIPSampleImage* like) {
    const int width = RIPGetWidth(like), height = RIPGetHeight(like);
    RIPSampleImage* image = RIPCreateSampleImage(RIP_TYPE_RGB, width, height, RIPGetHRes(like), RIPGetVRes(like));
    if (!image) return nullptr;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* s = RIPGetSampleRow(image, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[size_t(y) * size_t(width) + size_t(x)];
            s[3 * x] = std::uint8_t(p >> 8), s[3 * x + 1] = std::uint8_t(p >> 16), s[3 * x + 2] = std::uint8_t(p >> 24);
        }
    }
    return image;
}
}  // namespace

std::unique_ptr<EffectsQueue> MakeEffectsQueue(const Styles::Style* style, bool) {
    if (!style || style->GetCategoryName() != kStackedBitmapEffects) return nullptr;
    EffectsQueue queue = BitmapEffectsFromStyle(*style);
    if (queue.empty() && !style->GetProperties().empty()) return nullptr;
    return std::make_unique<EffectsQueue>(std::move(queue));
}

bool ApplyEffect(IFXAppServices*, const EffectsQueue& queue, const RIPSampleImage* image, RIPSampleImage** result, int* x,
                 int* y) {
    if (!result) return false;
    *result = nullptr;
    std::vector<std::uint32_t> pixels;
    if (!image || !ToPixels(image, pixels) || !ApplyBitmapEffects(queue, pixels, RIPGetWidth(image), RIPGetHeight(image)))
        return false;
    *result = FromPixels(pixels, image);
    if (x) *x = 0;
    if (y) *y = 0;
    return *result != nullptr;
}

void SetAppServicesFactory(AppServicesFactory factory) { Factory() = std::move(factory); }

IFXAppServices* CreateIFXAppServices(IDrawDocComponent* document, bool, const WNodeHandle* node, bool noNode, bool bind) {
    if (!Factory()) return nullptr;
    IFXAppServices* services = Factory()(document);
    if (services && bind) services->BindTargets(document, noNode, node);
    return services;
}

}  // namespace QvoFX
