// A line of text on a filled box, placed at a logical point and a device
// offset from it, so it keeps its size at every zoom.
#pragma once

#include "TransientDraw/Object.h"

namespace Transient {

class TransientText : public WBaseObject {
public:
    TransientText(const CPenStyle& text, const CBrushStyle& background) : WBaseObject(text) { SetBrushStyle(background); }

    void SetText(const QvoString& text);
    const QvoString& GetText() const noexcept { return m_text; }
    void SetAnchor(LPoint at, POINT deviceOffset);
    LPoint GetAnchor() const noexcept { return m_anchor; }
    void SetPixelHeight(int height) { m_height = height; }
    void SetMargin(int margin) { m_margin = margin; }

    bool Display(ISurface* surface, int displayType) override;

private:
    QvoString m_text;
    LPoint m_anchor;
    POINT m_offset{};
    int m_height = 12;
    int m_margin = 5;
};

}  // namespace Transient
