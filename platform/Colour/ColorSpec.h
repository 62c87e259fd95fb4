// A colour specification: a colour model and its components.
#pragma once

#include <array>
#include <cstdint>

enum CLR_MODEL : int32_t {
    CLR_MODEL_NONE = 0,
    CLR_MODEL_RGB = 5,
};

struct CLR_COLORSPEC {
    CLR_MODEL model = CLR_MODEL_NONE;
    // Up to five components in the model's order (RGB: red, green, blue, 0-255).
    std::array<int32_t, 5> components{};

    friend bool operator==(const CLR_COLORSPEC&, const CLR_COLORSPEC&) = default;
};

inline CLR_COLORSPEC MakeRgbColorSpec(uint8_t red, uint8_t green, uint8_t blue) {
    CLR_COLORSPEC spec;
    spec.model = CLR_MODEL_RGB;
    spec.components = {red, green, blue, 0, 0};
    return spec;
}
