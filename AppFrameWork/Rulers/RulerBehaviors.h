// What a drop from the rulers does to the drawing: a point dragged out of a
// ruler becomes a guideline (one undoable step), the corner dropped moves
// the ruler origin.
#pragma once

#include "Framework/Frames/Behaviors.h"
#include "Win32/Guid.h"

class WQZView;
namespace Framework {
class IAppDesktopPageView;
}

namespace QZRulers {

// The state whose sub-states a guideline drop leaves first.
inline constexpr GUID kGuidelineBaseState{0xAE9F4BA1, 0x2406, 0x4DBC, {0xB1, 0x19, 0xC1, 0x2F, 0x9C, 0xCA, 0x17, 0xF7}};

class CDrawGuidelineBehavior : public Framework::WGuidelineBehavior {
public:
    enum Orientation : int { kHorizontal = 0, kVertical = 1 };
    CDrawGuidelineBehavior(Framework::IAppDesktopPageView* frame, int orientation)
        : m_frame(frame), m_orientation(orientation) {}

    // The drop point (view client pixels) is kept, then the behaviour runs.
    int Drop(POINT point) override;
    int Do() override;
    int CreateHorizontalGuideline(POINT point);
    int CreateVerticalGuideline(POINT point);
    int GetOrientation() const { return m_orientation; }

private:
    int CreateGuidelineAt(POINT point, int orientation);

    Framework::IAppDesktopPageView* m_frame;
    int m_orientation;
    POINT m_point{};
};

class CDrawOriginBehavior : public Framework::WDropPointBehavior {
public:
    explicit CDrawOriginBehavior(Framework::IAppDesktopPageView* frame) : m_frame(frame) {}
    int Drop(POINT point) override;
    int Do() override;

private:
    Framework::IAppDesktopPageView* m_frame;
    POINT m_point{};
};

}  // namespace QZRulers
