// The drawing state machine's state interfaces: IDrawState, the common base
// BaseDrawState, and the small interfaces that states offer beside it.
#pragma once

#include <cstdint>

#include "Platform/QvoString.h"
#include "Win32/Guid.h"

// One interactive state of a view's state machine, identified by its GUID.
class IDrawState {
public:
    virtual ~IDrawState() = default;

    // Handles one pointer or keyboard message; nonzero when handled.
    virtual long StateProc(unsigned int message, uint64_t wParam, int64_t lParam) {
        (void)message, (void)wParam, (void)lParam;
        return 0;
    }
    // Asked before the machine makes the state current.
    virtual bool CanEnterState() { return true; }
    // Writes the state's identifier; equals the one its factory is registered under.
    virtual void GetStateId(GUID& id) const = 0;
    virtual QvoString GetStateIdString() const {
        GUID id;
        GetStateId(id);
        return GuidToString(id);
    }
    virtual void* QueryStateExtension() { return nullptr; }
    virtual bool IsTransientState() const { return false; }
};

// The tool base library's common base of states.
class BaseDrawState : public IDrawState {
public:
    BaseDrawState() = default;
};

// The identifier of the state's hint text (a "HINTS_" name).
class IDrawStateHint {
public:
    virtual ~IDrawStateHint() = default;
    virtual QvoString GetHintId() const = 0;
};

// The identifier, in GUID text form, of the property bar shown for the state.
class IStatePropertyBar {
public:
    virtual ~IStatePropertyBar() = default;
    virtual QvoString GetPropertyBarId() const = 0;
};

// The identifier, in GUID text form, of the state's touch bar.
class IStateTouchBar {
public:
    virtual ~IStateTouchBar() = default;
    virtual QvoString GetTouchBarId() const = 0;
};

class BaseStateTouchBar : public IStateTouchBar {};

// Capabilities that states declare; their operations come with the tools that use them.
class IStateQuickPan {
public:
    virtual ~IStateQuickPan() = default;
};
class IStateObjectSelection {
public:
    virtual ~IStateObjectSelection() = default;
};
class IToolStyleCategories {
public:
    virtual ~IToolStyleCategories() = default;
};
class IStateGraphicStyle {
public:
    virtual ~IStateGraphicStyle() = default;
};
class IPluginSnap {
public:
    virtual ~IPluginSnap() = default;
};
