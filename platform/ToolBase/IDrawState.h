// The drawing state machine's state interfaces: IDrawState with its message
// record and protocol messages, the common base BaseDrawState, and the small
// interfaces that states offer beside it (reached by dynamic cast).
#pragma once

#include <cstdint>
#include <vector>

#include "Strings/QvoString.h"
#include "Win32/Guid.h"

class IDrawViewComponent;
class WNodeHandle;

// State protocol messages; window messages keep their Win32 numbers and
// command messages use numbers above 32768.
inline constexpr uint32_t SM_ENTER = 0x4000;
inline constexpr uint32_t SM_EXIT = 0x4001;
inline constexpr uint32_t SM_RESUME = 0x4002;
inline constexpr uint32_t SM_CANCEL = 0x4003;
// Asks the active state to redraw its feedback (wParam: the drawing context).
inline constexpr uint32_t SM_REDRAWFEEDBACK = 0x4005;

// One interactive state of a view's state machine, identified by its GUID.
class IDrawState {
public:
    // The unit of delivery: every message reaches a state in one of these.
    struct StateMessage {
        IDrawViewComponent* view = nullptr;
        uint32_t message = 0;
        uint64_t wParam = 0;
        int64_t lParam = 0;
        GUID stateId{};  // null when the message names no state
    };

    virtual ~IDrawState() = default;

    // Handles one message; what a state leaves alone goes to SMStandardStateResponse.
    virtual bool OnMessage(const StateMessage& msg);
    // True for a tool's base state, false for a pushed auxiliary state.
    virtual bool IsBaseState() const { return true; }
    // Writes the state's identifier; equals the one its factory is registered under.
    virtual void GetStateId(GUID& id) const = 0;
    virtual QvoString GetStateIdString() const {
        GUID id;
        GetStateId(id);
        return GuidToString(id);
    }
    virtual int QueryStateExtension() const { return 0; }
    virtual bool IsTransientState() const { return false; }

    GUID* GetIdentifier(GUID* out) const {
        GetStateId(*out);
        return out;
    }
    QvoString* GetIdentifierString(QvoString* out) const {
        *out = GetStateIdString();
        return out;
    }
    GUID Identifier() const {
        GUID id;
        GetStateId(id);
        return id;
    }
};

// The tool base library's common base of states; owns the process-wide
// temporary-state mode (0: none; the machine shows hints only in modes 0 and 2).
class BaseDrawState : public IDrawState {
public:
    BaseDrawState() = default;

    static int GetTemporaryStateMode() noexcept;
    static void SetTemporaryStateMode(int mode) noexcept;
};

// The state's hint: a "HINTS_" key that the hint library resolves.
class IDrawStateHint {
public:
    virtual ~IDrawStateHint() = default;
    virtual QvoString GetHint(IDrawViewComponent* view) const = 0;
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

// A state that lets the machine push the quick-pan state over it.
class IStateQuickPan {
public:
    virtual ~IStateQuickPan() = default;
    virtual bool QuickPanConsent() const = 0;
    // Called just before the machine pushes the quick-pan state.
    virtual void OnQuickPanStart(IDrawViewComponent* view) { (void)view; }
};

// A state that limits which objects the user may select while it is active.
class IStateObjectSelection {
public:
    virtual ~IStateObjectSelection() = default;
    virtual bool CanSelect(const WNodeHandle* node) const = 0;
};

// Capabilities that states declare; their operations come with the tools that use them.
class IToolStyleCategories {
public:
    virtual ~IToolStyleCategories() = default;
};
class IStateGraphicStyle {
public:
    virtual ~IStateGraphicStyle() = default;
};
class IObjectSnap;
// A state (or object) with snap points of its own: it hands them to the
// object snap's search.
class IPluginSnap {
public:
    virtual ~IPluginSnap() = default;
    virtual void AddSnapPoints(IObjectSnap* /*snap*/) {}
};

// A state whose drag carries objects across the drawing: snapping leaves
// them (and what lies inside them) out, so that they never snap or align
// to the place they started from.
class IDragSnapObjects {
public:
    virtual ~IDragSnapObjects() = default;
    // Empty while no drag carries objects.
    virtual std::vector<WNodeHandle> GetObjectsInDrag() const = 0;
};
