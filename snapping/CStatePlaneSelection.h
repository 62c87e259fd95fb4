// Defines projected axes on the canvas: in three-lines mode the user drags
// one line along each axis (Y, then X, then Z); in plane mode one line along
// an edge of an object, then moves the pointer into one of three sectors
// round the line's end to pick the face (drawing plane) the edge lies in.
// The caller's callback gets the result; the state then ends itself.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ToolBase/IDrawState.h"
#include "Win32/GdiTypes.h"

namespace Transient {
class IObjectMgr;
class TransientPolyline;
class TransientText;
}  // namespace Transient
class WQZView;

// What the state hands back, and (with the same layout) what its push is
// given: the chosen plane (0, 1 or 2) and the unit direction of the line
// drawn, or, in three-lines mode, the three lines (Y, X, Z axis).
struct PlaneSelectionResult {
    struct Line {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // document units
        friend bool operator==(const Line&, const Line&) = default;
    };
    uint32_t planeIndex = 0;
    double directionX = 0, directionY = 0;
    void* dataSource = nullptr;
    std::function<void(const PlaneSelectionResult&)> callback;
    int threeLines = 0;
    std::vector<Line> lines;
};

// The sector of the pointer's direction from the line's end (degrees):
// 0 for -90 < θ <= 30, 1 for 30 < θ <= 150, 2 otherwise.
int PlaneSectorOf(double degrees);
// The sector's feedback colour.
COLORREF PlaneSectorColour(int sector);

class CStatePlaneSelection : public BaseDrawState {
public:
    static constexpr GUID kStateId = GUID{0xC9E536AD, 0xB832, 0x16A4, {0x46, 0x04, 0xDB, 0xD9, 0x48, 0xA9, 0x77, 0xF3}};
    // The messages after which the plane feedback is laid out again.
    static constexpr uint32_t kViewChanged = 39208, kViewScrolled = 39209;
    static constexpr const wchar_t* kCursorKey = L"ed7e5c5f-ebb0-3781-4e1a-745a73a8c1ca";

    CStatePlaneSelection();
    ~CStatePlaneSelection() override;

    void GetStateId(GUID& id) const override { id = kStateId; }
    bool IsBaseState() const override { return false; }
    // Every message is taken.
    bool OnMessage(const StateMessage& msg) override;

    bool IsActive() const noexcept { return m_active; }
    int GetSubState() const noexcept { return m_subState; }
    // The instruction shown next to the pointer (empty: hidden).
    const QvoString& GetLabelText() const noexcept { return m_label; }
    const Transient::TransientText& Label() const { return *m_labelObject; }
    // The feedback: the drag line, the plane circle, the plane's two axis
    // lines and the three reference rays.
    const Transient::TransientPolyline& DragLine() const { return *m_feedback[0]; }
    const Transient::TransientPolyline& PlaneCircle() const { return *m_feedback[1]; }
    const Transient::TransientPolyline& ReferenceRay(int i) const { return *m_feedback[4 + i]; }
    int GetChosenPlane() const noexcept { return m_sector; }

private:
    void Enter(const StateMessage& msg);
    void Leave();
    // Ends the state from inside: leaves and takes it off the stack.
    void End(const StateMessage& msg);
    void Press(const StateMessage& msg);
    void Move(const StateMessage& msg);
    void Release(const StateMessage& msg);
    void TrackPoint(const StateMessage& msg, bool pressed);
    void ShowDragLine();
    void ShowPlaneFeedback();
    void ShowRays();
    double FeedbackLength() const;
    void UpdateLabel();
    void HideFeedback();

    PlaneSelectionResult m_result;
    bool m_active = false;
    int m_subState = 0;
    QvoString m_savedCursor;
    POINT m_pressedDevice{}, m_currentDevice{};
    std::array<double, 2> m_anchor{}, m_current{};
    std::array<double, 2> m_direction{};
    int m_sector = 0;
    QvoString m_label;
    WQZView* m_view = nullptr;
    std::shared_ptr<Transient::IObjectMgr> m_objects;
    std::array<std::unique_ptr<Transient::TransientPolyline>, 7> m_feedback;
    std::unique_ptr<Transient::TransientText> m_labelObject;
};
