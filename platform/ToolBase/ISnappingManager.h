// The snapping interface of a view: the tools hand it pointer positions and
// get back the snapped position, what was snapped to and the object hit; it
// keeps the stack of request flags the tools push around their operations.
#pragma once

#include <cstdint>

#include "Strings/QvoString.h"
#include "ToolBase/SnapFlags.h"
#include "Win32/Types.h"

class ISnapTool;
class WNodeHandle;

class ISnappingManager {
public:
    virtual ~ISnappingManager() = default;
    // Takes ownership; a null tool is ignored.
    virtual void RegisterSnapTool(ISnapTool* tool) = 0;
    virtual int32_t GetSnappedObject(bool includeGrouped, WNodeHandle* node, WNodeHandle* owner, uint32_t* subIndex) = 0;
    // 0 snapped (`snapped` set), 1 nothing snapped or snapping off, E_INVALIDARG without a view.
    // While the top flags' drag mode is SNAPFLAG::kDragModeRectangles, a hint
    // points to two rectangles one after the other.
    virtual int32_t SnapPoint(POINT cursor, RECT* hint, POINT* snapped) = 0;
    virtual int32_t SnapPointNoHint(POINT cursor, int32_t unused1, int32_t unused2, POINT* snapped) = 0;
    // `reference`, `options` and `hint` may be null; a given hint is not moved.
    virtual int32_t SnapPointEx(POINT cursor, int32_t unused1, int32_t unused2, POINT* snapped, const POINT* reference,
                                const AnchorSnapProps* options, const RECT* hint) = 0;
    virtual QvoString& GetSnapDescription(QvoString& text) = 0;
    virtual void PushState(const SNAPFLAG& flags) = 0;
    // Never removes the bottom entry; answers the count before the call.
    virtual size_t PopState() = 0;
    virtual void ClearFeedback() = 0;
    virtual SNAPFLAG* GetTopState(SNAPFLAG* flags) = 0;
    virtual bool AddDirectionalPoint(POINT point, POINT direction) = 0;
    virtual bool GetSnappedPoint(POINT* point) = 0;
};
