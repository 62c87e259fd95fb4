#include "Colour/ColorConverter.h"

#include <algorithm>

#include "Colour/ColorProfiles.h"

const ColorContext& GetActiveColorContext() {
    static const ColorContext context = [] {
        ColorContext c;
        c.rgbProfile = ColorSystem::GetDefaultProfileName(ColorSystem::ProfileKind::Rgb);
        return c;
    }();
    return context;
}

std::optional<COLORREF> ColorConverter::ToDisplayColor(const CLR_COLORSPEC& spec) const {
    auto component = [&spec](size_t i) { return BYTE(std::clamp(spec.components[i], 0, 255)); };
    switch (spec.model) {
    case CLR_MODEL_RGB:
        // Display colours are in the context's RGB profile already.
        return RGB(component(0), component(1), component(2));
    default:
        return std::nullopt;
    }
}
