// Turns colour specifications into the display's colours through a colour
// context (the profiles colours are shown with).
#pragma once

#include <optional>

#include "Colour/ColorSpec.h"
#include "CustomUi/ColorContext.h"
#include "Win32/GdiTypes.h"

// The colour context of the application (used without a document).
const ColorContext& GetActiveColorContext();

class ColorConverter {
public:
    explicit ColorConverter(const ColorContext& context) : m_context(&context) {}
    const ColorContext& GetContext() const { return *m_context; }
    // Null for a specification without a colour model.
    std::optional<COLORREF> ToDisplayColor(const CLR_COLORSPEC& spec) const;

private:
    const ColorContext* m_context;
};
