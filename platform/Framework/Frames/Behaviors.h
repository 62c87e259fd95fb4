// Behaviours: small objects a frame or tab strip calls when the user acts on
// one of its parts (a tab, an insert button, a ruler drop). The system
// derives from these bases; the frames hold them by shared pointer.
#pragma once

#include <memory>

#include "Win32/Types.h"

namespace Framework {

class WBehavior {
public:
    virtual ~WBehavior() = default;
    // The action of the part; answers whether it acted.
    virtual int Do() { return 0; }
};

// Keeps a tab strip in step with what it shows; moves or copies on a drag.
class WUpdateTabBehavior : public WBehavior {
public:
    virtual void Update() {}
    // op 1 copy, 8 move; 0 when nothing was done.
    virtual int DoPageTabMoveOrCopy(int from, int to, int op) {
        (void)from, (void)to, (void)op;
        return 0;
    }
};

// The insert buttons before and after the tabs; page 0xFFFFFFFF means the current one.
class WInsertBeforeBehavior : public WBehavior {
public:
    virtual bool IsAvailable() { return true; }
    virtual int Insert(unsigned page) {
        (void)page;
        return 0;
    }
};
class WInsertAfterBehavior : public WInsertBeforeBehavior {};

// A right-click pop-up menu at a client point of the owner window.
class WRPopupMenuBehavior : public WBehavior {
public:
    virtual void Show(HWND owner, POINT clientPoint) { (void)owner, (void)clientPoint; }
};

// A drop of something dragged out of a ruler at a point.
class WDropPointBehavior : public WBehavior {
public:
    virtual int Drop(POINT point) {
        (void)point;
        return 0;
    }
};
class WGuidelineBehavior : public WDropPointBehavior {};

}  // namespace Framework
