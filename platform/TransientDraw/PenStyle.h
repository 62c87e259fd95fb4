// Pens and brushes of on-screen feedback: colour, opacity, dash pattern and
// width in device pixels. Literal types, so the default styles are constants.
#pragma once

#include <array>
#include <cstdint>

#include "Win32/GdiTypes.h"

namespace Transient {

// A dash list in device pixels: on, off, on, off ... (count 0: solid).
struct DashPattern {
    std::array<uint8_t, 4> lengths{};
    int count = 0;
    friend constexpr bool operator==(const DashPattern&, const DashPattern&) = default;
};

constexpr DashPattern GetLargeDashedPenStylePattern() { return {{6, 4, 0, 0}, 2}; }
constexpr DashPattern GetSmallDashedPenStylePattern() { return {{3, 3, 0, 0}, 2}; }
constexpr DashPattern GetDottedPenStylePattern() { return {{1, 2, 0, 0}, 2}; }
constexpr DashPattern GetMarginDashedStylePattern() { return {{4, 2, 1, 2}, 4}; }

class CPenStyle {
public:
    // Stored in settings as a 32-bit number.
    enum PenPattern : int { kSolid = 0, kLargeDashed = 1, kSmallDashed = 2, kDotted = 5 };

    constexpr CPenStyle() = default;
    constexpr CPenStyle(COLORREF colour, PenPattern pattern = kSolid, int width = 1)
        : m_colour(colour), m_dashes(DashesOf(pattern)), m_width(width) {}
    constexpr CPenStyle(COLORREF colour, DashPattern dashes, int width)
        : m_colour(colour), m_dashes(dashes), m_width(width) {}
    // A pen that draws nothing (shapes drawn with it are only filled).
    static constexpr CPenStyle Null() {
        CPenStyle pen;
        pen.m_null = true;
        return pen;
    }

    constexpr COLORREF GetColor() const { return m_colour; }
    constexpr void SetColor(COLORREF colour) { m_colour = colour; }
    // 255 opaque, 0 invisible.
    constexpr uint8_t GetAlpha() const { return m_alpha; }
    constexpr void SetAlpha(uint8_t alpha) { m_alpha = alpha; }
    constexpr int GetWidth() const { return m_width; }
    constexpr void SetWidth(int width) { m_width = width < 1 ? 1 : width; }
    constexpr const DashPattern& GetDashes() const { return m_dashes; }
    constexpr bool IsNull() const { return m_null || m_alpha == 0; }

    static constexpr DashPattern DashesOf(PenPattern pattern) {
        switch (pattern) {
        case kLargeDashed: return GetLargeDashedPenStylePattern();
        case kSmallDashed: return GetSmallDashedPenStylePattern();
        case kDotted: return GetDottedPenStylePattern();
        default: return {};
        }
    }

    friend constexpr bool operator==(const CPenStyle&, const CPenStyle&) = default;

private:
    COLORREF m_colour = 0;
    DashPattern m_dashes{};
    int m_width = 1;
    uint8_t m_alpha = 255;
    bool m_null = false;
};

namespace UiLinePattern {
// The patterns a user picks from, in the order the lists show them.
inline constexpr std::array<CPenStyle::PenPattern, 4> StandardUiPatterns() {
    return {CPenStyle::kSolid, CPenStyle::kLargeDashed, CPenStyle::kSmallDashed, CPenStyle::kDotted};
}
}  // namespace UiLinePattern

class CBrushStyle {
public:
    constexpr CBrushStyle() = default;
    constexpr explicit CBrushStyle(COLORREF colour, uint8_t alpha = 255) : m_colour(colour), m_alpha(alpha) {}
    static constexpr CBrushStyle Null() { return CBrushStyle(0, 0); }

    constexpr COLORREF GetColor() const { return m_colour; }
    constexpr uint8_t GetAlpha() const { return m_alpha; }
    constexpr bool IsNull() const { return m_alpha == 0; }
    friend constexpr bool operator==(const CBrushStyle&, const CBrushStyle&) = default;

private:
    COLORREF m_colour = 0;
    uint8_t m_alpha = 0;  // the default brush fills nothing
};

// The styles every feedback object may start from.
namespace DefaultSurfaceStyle {
inline constexpr CPenStyle kQZBlackPen{RGB(0, 0, 0)};
inline constexpr CPenStyle kQZLightBluePen{RGB(0, 160, 255)};
inline constexpr CPenStyle kQZRedDottedPen{RGB(255, 0, 0), CPenStyle::kDotted};
inline constexpr CPenStyle kQZNullPen = CPenStyle::Null();
inline constexpr CBrushStyle kQZWhiteBrush{RGB(255, 255, 255)};
inline constexpr CBrushStyle kQZBlackBrush{RGB(0, 0, 0)};
inline constexpr CBrushStyle kQZNullBrush = CBrushStyle::Null();
}  // namespace DefaultSurfaceStyle

// The node colour scheme: feedback of the primary and secondary colour
// swaps its colours when the scheme is toggled.
COLORREF GetPrimaryColor();
COLORREF GetSecondaryColor();
void ToggleActiveNodeColor();
// True while the secondary set is active.
bool GetActiveNodeColorState();

CPenStyle GetPrimaryColorPen();
CPenStyle GetPrimaryColorDottedPen();
CPenStyle GetPrimaryColorSmallDottedPen();
CPenStyle GetSecondaryColorDottedPen();
CBrushStyle GetPrimaryColorBrush();

}  // namespace Transient
