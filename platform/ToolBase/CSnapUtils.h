// How the tools snap: through the snapping manager of the view they work in,
// with the request flags pushed for the length of an operation.
#pragma once

#include "ToolBase/ISnappingManager.h"

class IDrawViewComponent;
struct DocumentPoint;

class CSnapUtils {
public:
    // The view's manager; null without a view or manager.
    static ISnappingManager* GetManager(IDrawViewComponent* view);
    static void PushState(IDrawViewComponent* view, const SNAPFLAG& flags);
    static void PopState(IDrawViewComponent* view);
    // Snaps `point` (document coordinates) in place with the optional hint
    // rectangle (moved by the snap, like the point) and reference point;
    // true when something was snapped to. Coordinates are rounded half away
    // from zero to internal units; an unsnapped point stays exactly as given.
    // The hint is one rectangle, in the two-rectangle drag mode both of them.
    // `options` (may be null: none) says what the request may match.
    static bool SnapPoint(IDrawViewComponent* view, DocumentPoint& point, RECT* hint = nullptr,
                          const DocumentPoint* reference = nullptr, const AnchorSnapProps* options = nullptr);
    static void ClearFeedback(IDrawViewComponent* view);
};

// Pushes the flags for a scope (nothing without a manager).
class CSnapStateScope {
public:
    CSnapStateScope(IDrawViewComponent* view, const SNAPFLAG& flags) : m_view(view) { CSnapUtils::PushState(view, flags); }
    ~CSnapStateScope() { CSnapUtils::PopState(m_view); }
    CSnapStateScope(const CSnapStateScope&) = delete;
    CSnapStateScope& operator=(const CSnapStateScope&) = delete;

private:
    IDrawViewComponent* m_view;
};
