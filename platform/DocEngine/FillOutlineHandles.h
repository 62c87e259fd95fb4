// A copy of an object's fill or outline, as the graphics engine hands them
// out, with the engine's kind numbers.
#pragma once

#include "DocEngine/DrawTypes.h"

class WFillHandle {
public:
    explicit WFillHandle(Fill fill) : m_fill(std::move(fill)) {}
    // The fill kind in the low 16 bits (FillKind).
    int GetKBNType() const noexcept { return static_cast<int>(m_fill.kind) & 0xFFFF; }
    const Fill& GetFill() const noexcept { return m_fill; }

private:
    Fill m_fill;
};

class WOutlineHandle {
public:
    static constexpr int kNoOutline = 1;               // the low four bits
    static constexpr int kScalesWithObject = 0x20;

    explicit WOutlineHandle(Outline outline) : m_outline(std::move(outline)) {}
    int GetKBNType() const noexcept {
        return (m_outline.IsNone() ? kNoOutline : 0) | (m_outline.style->scaleWithObject ? kScalesWithObject : 0);
    }
    const Outline& GetOutline() const noexcept { return m_outline; }

private:
    Outline m_outline;
};
