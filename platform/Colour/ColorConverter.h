// Turns colours (a model and its components) into the display's colours through a colour
// context (the profiles colours are shown with), with Little CMS. The
// context's RGB profile gives RGB, CMY, HSB and HLS values their meaning,
// its CMYK profile CMYK, registration, spot and palette colours, its grey
// profile grey levels; Lab is absolute. The display is sRGB.
//
// A profile name is a built-in default or the description or file name of
// an ICC file in the profile folder; an empty or unknown name takes the
// built-in default of its kind. The built-in CMYK and grey profiles are made
// here from the plain formulas of ColorToRgb (no press profile ships).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "Colour/ColorSpec.h"
#include "Colour/ColorContext.h"
#include "Win32/GdiTypes.h"

// The colour context of the application (used without a document).
const ColorContext& GetActiveColorContext();

// Re-expresses RGB pixels (0xAARRGGBB, alpha kept) given in the RGB profile
// of `from` in that of `to`, with the rendering intent of `from`; two
// contexts naming the same profile leave the pixels as they are. False when
// a profile cannot be used (the pixels are then unchanged).
bool ConvertRgbPixels(const ColorContext& from, const ColorContext& to, std::uint32_t* pixels, size_t count);

class ColorConverter {
public:
    explicit ColorConverter(const ColorContext& context);
    ~ColorConverter();
    ColorConverter(const ColorConverter&);
    ColorConverter& operator=(const ColorConverter&);

    const ColorContext& GetContext() const { return m_context; }
    // Null for a colour without a model.
    std::optional<COLORREF> ToDisplayColor(const CLR_COLORSPEC& clr) const;
    // 0xRRGGBB on the display; null for a colour without a model.
    std::optional<std::uint32_t> ToDisplayRgb(const CLR_COLORSPEC& clr) const;

    struct Transforms;

private:
    std::optional<std::uint32_t> Convert(const CLR_COLORSPEC& clr) const;

    ColorContext m_context;
    std::shared_ptr<const Transforms> m_transforms;  // shared by converters of equal contexts
    // The last few answers: drawings repeat their colours. A converter is
    // used from one thread at a time.
    struct Remembered {
        CLR_MODEL model = CLR_MODEL_NONE;
        std::array<int32_t, 5> components{};
        std::optional<std::uint32_t> rgb;
    };
    mutable std::array<Remembered, 4> m_remembered{};
    mutable unsigned m_nextSlot = 0;
};
