// The screen eyedropper: while active it can read the colour under the
// cursor from the window there (the main window and what it shows), and a
// click hands the colour to the function its owner registered.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "Colour/ColorSpec.h"
#include "Win32/Types.h"

class CDrawlibDoc;

class WCuiEyedropper {
public:
    using SetColorFunction = std::function<void(const CLR_COLORSPEC&)>;

    WCuiEyedropper(HWND parent, bool showMagnifier, bool modal, CDrawlibDoc* document);

    void RegisterSetColorFunction(SetColorFunction function) { m_setColor = std::move(function); }
    // The library's mode value, passed through.
    void SetMode(std::uint16_t mode) noexcept { m_mode = mode; }
    std::uint16_t GetMode() const noexcept { return m_mode; }

    // `window` null with `wholeDesktop`: reads from any window under the cursor.
    void Activate(HWND window, bool keepFocus, HWND notify, bool wholeDesktop);
    void Deactivate() noexcept { m_active = false; }
    bool IsActive() const noexcept { return m_active; }

    // The colour under the cursor; none when inactive or no window is there.
    std::optional<CLR_COLORSPEC> GetColorAtCursor() const;
    // The user clicks: the colour under the cursor goes to the registered
    // function and the eyedropper ends. False when there was none.
    bool Click();

private:
    SetColorFunction m_setColor;
    HWND m_window = nullptr;
    std::uint16_t m_mode = 0;
    bool m_active = false;
    bool m_wholeDesktop = false;
};
