// What the rulers ask of the frame that holds them.
#pragma once

#include "WindowSkin/WindowPainter.h"
#include "Win32/Types.h"

class CWnd;

namespace Framework {

class IRulerInfoProvider {
public:
    virtual ~IRulerInfoProvider() = default;
    // The window the ruler windows are children of.
    virtual CWnd* GetWindow() = 0;
    // The view's rectangle (view client coordinates) that drag feedback stays in.
    virtual RECT GetLayoutRect() = 0;
    // The display the rulers are on.
    virtual const WindowPainter::IMetrics& GetMetrics() = 0;
};

}  // namespace Framework
