// How a shape is drawn: colour, style, stroke width, anti-aliasing and an
// optional path effect.
#pragma once

#include "Skia/SkPathEffect.h"
#include "Skia/SkTypes.h"

// Holds plain values and draws nothing itself; SkCanvas takes it by const reference. A default
// paint is an opaque black fill without anti-aliasing or path effect. Copying a paint shares its
// path effect instead of cloning it.
class SkPaint {
public:
    enum Style { kFill_Style, kStroke_Style, kStrokeAndFill_Style };

    SkPaint() = default;
    explicit SkPaint(SkColor colour) : fColor(colour) {}

    SkColor getColor() const { return fColor; }
    void setColor(SkColor colour) { fColor = colour; }
    SkAlpha getAlpha() const { return SkAlpha(SkColorGetA(fColor)); }
    // Replaces only the top byte, so 0x80 on 0xFF112233 gives 0x80112233. Values wrap instead of
    // clamping: 256 becomes 0, fully transparent.
    void setAlpha(unsigned a) { fColor = (fColor & 0x00FFFFFF) | (SkColor(a & 0xFF) << 24); }
    void setARGB(unsigned a, unsigned r, unsigned g, unsigned b) { fColor = SkColorSetARGB(a, r, g, b); }

    Style getStyle() const { return fStyle; }
    void setStyle(Style style) { fStyle = style; }
    // Zero is a hairline: one pixel wide whatever the scale.
    SkScalar getStrokeWidth() const { return fStrokeWidth; }
    // A negative width becomes 0, which means a hairline, not "no stroke".
    void setStrokeWidth(SkScalar width) { fStrokeWidth = width < 0 ? 0 : width; }
    bool isAntiAlias() const { return fAntiAlias; }
    void setAntiAlias(bool on) { fAntiAlias = on; }

    const sk_sp<SkPathEffect>& getPathEffect() const { return fPathEffect; }
    void setPathEffect(sk_sp<SkPathEffect> effect) { fPathEffect = std::move(effect); }

private:
    SkColor fColor = SK_ColorBLACK;
    Style fStyle = kFill_Style;
    SkScalar fStrokeWidth = 0;
    bool fAntiAlias = false;
    sk_sp<SkPathEffect> fPathEffect;
};
