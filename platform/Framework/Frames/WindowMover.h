// How a frame's layout moves its child windows: the moves are collected and
// applied together, each window moved and shown or hidden once.
#pragma once

#include <vector>

#include "Win32/Types.h"

namespace Framework {

class IWindowMover {
public:
    virtual ~IWindowMover() = default;
    // Places the window at the rectangle (parent client coordinates).
    virtual void MoveWindow(HWND window, const RECT& place) = 0;
    virtual void ShowWindow(HWND window, bool shown) = 0;
};

// Collects the moves of one layout; Apply performs them.
class DeferredWindowMover : public IWindowMover {
public:
    void MoveWindow(HWND window, const RECT& place) override;
    void ShowWindow(HWND window, bool shown) override;
    void Apply();

private:
    struct Move {
        HWND window;
        RECT place;  // all -1: not moved
        int show;    // -1 unchanged, 0 hide, 1 show
    };
    Move& Entry(HWND window);
    std::vector<Move> m_moves;
};

}  // namespace Framework
