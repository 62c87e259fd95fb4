// What a kind of snapping offers the view's snapping manager: for one
// pointer position, its best candidate inside the pick rectangle, its
// distance and rank, what it hit and its feedback.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Strings/QvoString.h"
#include "ToolBase/SnapFlags.h"
#include "Win32/Types.h"

class WNodeHandle;
class ISnapTool;
namespace Transient {
class ISurface;
}

// A modifier command of the framework's modifier-key manager: while its key
// is held, only the tools registered under it are asked.
struct SnapCommandGuid {
    ISnapTool* tool = nullptr;
    QvoString guid;
};

class ISnapTool {
public:
    // Results of Snap.
    static constexpr int32_t kSnapped = 0;
    static constexpr int32_t kNotSnapped = 1;

    virtual ~ISnapTool() = default;
    // The squared distance of the last request's candidate, as the tool weighs it.
    virtual double GetSnapDistance() = 0;
    // 1 (out arguments untouched) when the tool snapped to no object.
    virtual int32_t GetSnappedObject(bool includeGrouped, WNodeHandle* node, WNodeHandle* owner, uint32_t* subIndex) = 0;
    // kSnapped with `snapped` set; kNotSnapped; E_FAIL without view or document.
    // `hint` (may be null) is moved with the snap when the tool snaps its corners.
    virtual int32_t Snap(POINT cursor, RECT* hint, const SNAPFLAG* flags, POINT* snapped, const POINT* reference,
                         const AnchorSnapProps* options) = 0;
    virtual QvoString& GetSnapDescription(QvoString& text) = 0;
    // Called on the winner only, after every tool was asked.
    virtual void CommitFeedback() = 0;
    // A null surface hides feedback the tool draws through objects of its own.
    virtual void DrawFeedback(Transient::ISurface* surface) = 0;
    virtual void GetCommandGuids(std::vector<SnapCommandGuid>& list) = 0;
    // Before every Snap of a request; `commandGuid` is the held modifier command or empty.
    virtual int32_t BeginSnap(const RECT& pickRect, const QvoString& commandGuid) = 0;
    virtual void ResetFeedback() = 0;
    virtual int32_t GetPriority() = 0;
};

// Half the pick rectangle's width, squared: a candidate counts only below it.
inline double SquaredGravityRadius(const RECT& pickRect) {
    const double half = double(pickRect.right - pickRect.left) * 0.5;
    return half * half;
}

// Whether p lies in the rectangle, edges included, whichever way its corners run.
inline bool IsPointInSnapRect(const RECT& r, POINT p) {
    const auto [left, right] = r.left <= r.right ? std::pair{r.left, r.right} : std::pair{r.right, r.left};
    const auto [low, high] = r.top <= r.bottom ? std::pair{r.top, r.bottom} : std::pair{r.bottom, r.top};
    return p.x >= left && p.x <= right && p.y >= low && p.y <= high;
}
