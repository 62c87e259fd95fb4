/*
 * Runs an interactive tool in which the user either drags a direction line and then picks one of
 * three sectors around its end, or drags three separate lines. Enter takes the request from the
 * message and chooses the first sub-state; Press, Move and Release then step m_subState along
 * while TrackPoint keeps the anchor and current point in document units. Feedback is drawn by
 * transient objects that stay registered with the view's object manager while the tool is active.
 * A finished selection ends the tool first and then hands a copy of the result to the callback;
 * cancelling ends it without a callback.
 */
#include "snapping/CStatePlaneSelection.h"
#include "Math/Rounding.h"

#include <cmath>
#include <numbers>

#include "AppFrameWork/QZDoc2/DrawingProfile.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Math/Units.h"
#include "ResourceLib/Resources.h"
#include "ToolBase/IDrawStateMachine.h"
#include "ToolBase/StateMachineFunctions.h"
#include "TransientDraw/ObjectMgr.h"
#include "TransientDraw/Polyline.h"
#include "TransientDraw/Text.h"
#include "Win32/Messages.h"
#include "Win32/Windows.h"
#include "snapping/ProjectedAxes/AxonometricAxes.h"

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
// Compared with a squared length. Points are rounded to whole units, so a drag that moved gives at
// least 1 and only a zero-length drag falls below this.
constexpr double kTinySquare = 2.220446049250313e-16;
constexpr double kBaseLength = 500000;
constexpr Transient::DashPattern kDashes{{15, 6, 0, 0}, 2};
const Transient::CPenStyle kDragPen(RGB(0, 0, 0), kDashes, 1);
const Transient::CPenStyle kRayPen(RGB(0x80, 0x80, 0x80), kDashes, 1);
constexpr int kCircleSteps = 72;

// Slots in m_feedback. Code reaches kAxisB as kAxisA + 1 and the three rays as kRay0 + 0 to 2, so
// these values must stay consecutive and the array needs seven slots.
enum Feedback { kDrag = 0, kCircle = 1, kAxisA = 2, kAxisB = 3, kRay0 = 4 };

// The planes of the three sectors: first axis angle and scale, second axis
// angle and scale (degrees).
struct SectorPlane {
    double angleA, scaleA, angleB, scaleB;
};
constexpr SectorPlane kSectorPlanes[3] = {
    {210, -0.8165, 90, 0.8165}, {330, 0.8165, 210, -0.8165}, {330, 0.8165, 90, 0.8165}};
// The plane that maps the axis cross for each sector.
constexpr int kCrossPlane[3] = {2, 1, 0};

// SetPlane takes both angles before both scales, while SectorPlane stores them in pairs. The
// sector indexes the table unchecked, so it must be 0 to 2.
DrawingPlane PlaneOf(int sector) {
    const SectorPlane& p = kSectorPlanes[sector];
    DrawingPlane plane;
    plane.SetPlane(Math::RoundToMillionths(p.angleA), Math::RoundToMillionths(p.angleB), p.scaleA,
                   p.scaleB);
    return plane;
}

// Waiting and dragging share a prompt: 0 and 1 for the direction line, 4 and 7 for the first of
// three lines, 3 and 6 for the second, and the default for the third (5 and 8).
const wchar_t* LabelKey(int subState) {
    switch (subState) {
    case 0:
    case 1: return L"b2c4173b-d0dc-3895-4793-bb189817ff95";
    case 2: return L"c27f11fc-1e0a-55be-4f4e-b115e6d84ea4";
    case 4:
    case 7: return L"f447d06b-b69a-f5b6-409c-ae7945442ba5";
    case 3:
    case 6: return L"594df941-6c63-cd94-40be-87dabc487b83";
    default: return L"640a4669-14e8-4284-4769-9fa07f35fb76";
    }
}

}  // namespace

// Takes an angle from -180 to 180. Upper bounds belong to the sector: 30 gives 0 and 150 gives 1,
// while -90 gives 2, which covers both sides of the 180 degree seam.
int PlaneSectorOf(double degrees) {
    if (degrees > -90 && degrees <= 30) return 0;
    if (degrees > 30 && degrees <= 150) return 1;
    return 2;
}

COLORREF PlaneSectorColour(int sector) {
    // COLORREF holds red in the low byte, so these are green, red and blue for sectors 0, 1 and 2.
    static constexpr COLORREF kColours[3] = {0x00FF00, 0x0000FF, 0xFF0000};
    return kColours[sector < 0 || sector > 2 ? 2 : sector];
}

CStatePlaneSelection::CStatePlaneSelection() {
    for (auto& object : m_feedback) object = std::make_unique<Transient::TransientPolyline>(kDragPen);
    m_feedback[kCircle]->SetPenStyle(Transient::CPenStyle(RGB(0, 0, 0xFF), Transient::CPenStyle::kSolid, 3));
    // The circle's points stop one step short of the start, so closing the line draws the last
    // piece.
    m_feedback[kCircle]->SetClosed(true);
    for (int i = 0; i < 3; ++i) m_feedback[kRay0 + i]->SetPenStyle(kRayPen);
    m_labelObject = std::make_unique<Transient::TransientText>(Transient::CPenStyle(RGB(0, 0, 0)),
                                                               Transient::CBrushStyle(RGB(0xFF, 0xFF, 0xFF), 200));
}

CStatePlaneSelection::~CStatePlaneSelection() {
    if (m_objects) {
        for (auto& object : m_feedback) m_objects->UnregisterObject(object.get());
        m_objects->UnregisterObject(m_labelObject.get());
    }
}

bool CStatePlaneSelection::OnMessage(const StateMessage& msg) {
    WQZView* view = dynamic_cast<WQZView*>(msg.view);
    // This local pointer keeps the manager for the matching ResumeUpdates below, even when the
    // message ends the tool and Leave drops m_objects. Cases must break rather than return, or
    // updates would stay suspended.
    std::shared_ptr<Transient::IObjectMgr> objects = view ? view->GetTransientObjectMgr() : nullptr;
    // All feedback changes of one message appear at once.
    if (objects) objects->SuspendUpdates();
    switch (msg.message) {
    case SM_ENTER: Enter(msg); break;
    case SM_EXIT: End(msg); break;
    case WM_CHAR:
        if (msg.wParam == VK_ESCAPE) End(msg);
        break;
    case WM_MOUSEMOVE: Move(msg); break;
    case WM_LBUTTONDOWN:
    // A quick second press arrives as a double click. If it were ignored, its release would find a
    // waiting sub-state and end the tool.
    case WM_LBUTTONDBLCLK: Press(msg); break;
    case WM_LBUTTONUP: Release(msg); break;
    case kViewChanged:
    case kViewScrolled:
        SMStandardStateResponse(*this, msg);
        // The circle shows only while a sector is being picked. Its size and that of the rays
        // depend on the zoom, so both are rebuilt.
        if (m_feedback[kCircle]->IsVisible()) {
            ShowPlaneFeedback();
            ShowRays();
        }
        break;
    default: SMStandardStateResponse(*this, msg); break;
    }
    if (objects) objects->ResumeUpdates();
    return true;
}

void CStatePlaneSelection::Enter(const StateMessage& msg) {
    if (m_active) End(msg);
    m_view = dynamic_cast<WQZView*>(msg.view);
    const auto* given = reinterpret_cast<const PlaneSelectionResult*>(msg.wParam);
    // Set before the request is checked, because End pops the state only if the tool was active.
    m_active = true;
    m_direction = {0, 0};
    m_result = PlaneSelectionResult{};
    if (m_view) {
        m_savedCursor = m_view->GetCursorText();
        m_view->SetCursorKey(kCursorKey);
        m_objects = m_view->GetTransientObjectMgr();
        if (m_objects) {
            for (auto& object : m_feedback)
                if (!m_objects->IsObjectRegistered(object.get())) m_objects->RegisterObject(object.get());
            if (!m_objects->IsObjectRegistered(m_labelObject.get())) m_objects->RegisterObject(m_labelObject.get());
        }
    }
    if (!given) {
        End(msg);
        return;
    }
    m_result.dataSource = given->dataSource;
    m_result.callback = given->callback;
    m_result.threeLines = given->threeLines;
    m_subState = m_result.threeLines ? 4 : 0;
    m_label = QvoString();
}

// Clears the collected lines as well, so a caller that needs them must copy m_result first. A
// second call does nothing.
void CStatePlaneSelection::Leave() {
    if (!m_active) return;
    m_active = false;
    m_direction = {0, 0};
    m_subState = 0;
    if (m_view) m_view->SetCursorKey(m_savedCursor);
    m_result.lines.clear();
    HideFeedback();
    m_label = QvoString();
    ::ReleaseCapture();
    if (m_objects) {
        for (auto& object : m_feedback) m_objects->UnregisterObject(object.get());
        m_objects->UnregisterObject(m_labelObject.get());
    }
    m_objects.reset();
}

void CStatePlaneSelection::End(const StateMessage& msg) {
    const bool wasActive = m_active;
    Leave();
    IDrawStateMachine* machine = msg.view ? msg.view->GetDrawStateMachine() : nullptr;
    // The activity test keeps a repeated End from popping again, and the comparison keeps it from
    // popping a different state.
    if (wasActive && machine && machine->GetState(0) == this) {
        const GUID self = kStateId;
        machine->PopState(&self, 0, 0, SM_RESUME);
    }
    m_view = nullptr;
}

void CStatePlaneSelection::TrackPoint(const StateMessage& msg, bool pressed) {
    const LPARAM at = LPARAM(msg.lParam);
    // These macros keep the sign, which matters when a drag goes left of or above the window.
    const POINT device{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    m_currentDevice = device;
    if (pressed) m_pressedDevice = device;
    const DocumentPoint p = m_view ? m_view->DeviceToDocument(device.x, device.y) : DocumentPoint{double(device.x), double(device.y)};
    m_current = {std::round(p.x), std::round(p.y)};
    if (pressed) m_anchor = m_current;
}

void CStatePlaneSelection::Press(const StateMessage& msg) {
    if (!m_active) return;
    // Indexed by sub-state; -1 ignores the press. With three lines the path is 4, 7, 3, 6, 5, 8,
    // where presses lead to 7, 6 and 8 and releases to 3 and 5. In sub-state 2 the press is
    // ignored before TrackPoint, so the anchor stays at the sector centre.
    static constexpr int kNext[9] = {1, -1, -1, 6, 7, 8, -1, -1, -1};
    const int next = kNext[m_subState];
    if (next < 0) return;
    TrackPoint(msg, true);
    m_subState = next;
}

void CStatePlaneSelection::Move(const StateMessage& msg) {
    if (!m_active) return;
    TrackPoint(msg, false);
    switch (m_subState) {
    case 0:
    case 3:
    case 4:
    case 5: m_anchor = m_current; break;
    case 2:
        ShowRays();
        ShowPlaneFeedback();
        break;
    default: ShowDragLine(); break;
    }
    UpdateLabel();
}

void CStatePlaneSelection::Release(const StateMessage& msg) {
    if (!m_active) return;
    TrackPoint(msg, false);
    const PlaneSelectionResult::Line line{int32_t(m_anchor[0]), int32_t(m_anchor[1]), int32_t(m_current[0]),
                                          int32_t(m_current[1])};
    switch (m_subState) {
    case 1: {
        const double dx = m_current[0] - m_anchor[0], dy = m_current[1] - m_anchor[1];
        const double square = dx * dx + dy * dy;
        // A click without a drag leaves the direction at the (0, 0) set by Enter.
        if (square > kTinySquare) m_direction = {dx / std::sqrt(square), dy / std::sqrt(square)};
        // The end of the direction line becomes the sector centre. Anchor and pointer now
        // coincide, so the angle is 0 and sector 0 shows until the pointer moves.
        m_anchor = m_current;
        m_feedback[kDrag]->Show(false);
        m_subState = 2;
        ShowRays();
        ShowPlaneFeedback();
        break;
    }
    case 2: {
        HideFeedback();
        PlaneSelectionResult result = m_result;
        // This is the sector last drawn by ShowPlaneFeedback; the release point does not change
        // it.
        result.planeIndex = uint32_t(m_sector);
        result.directionX = m_direction[0], result.directionY = m_direction[1];
        End(msg);
        // Called after End, when the cursor, the feedback and the state stack have already been
        // dealt with.
        if (result.callback) result.callback(result);
        return;
    }
    case 7:
    case 6:
        m_result.lines.push_back(line);
        m_feedback[kDrag]->Show(false);
        m_subState = m_subState == 7 ? 3 : 5;
        break;
    case 8: {
        m_result.lines.push_back(line);
        PlaneSelectionResult result = m_result;
        End(msg);
        if (result.callback) result.callback(result);
        return;
    }
    default:  // a release without a press of this state
        End(msg);
        return;
    }
    UpdateLabel();
}

void CStatePlaneSelection::ShowDragLine() {
    m_feedback[kDrag]->SetPoints({{m_anchor[0], m_anchor[1]}, {m_current[0], m_current[1]}});
    m_feedback[kDrag]->Show(true);
}

double CStatePlaneSelection::FeedbackLength() const {
    const double zoom = m_view ? DocUnits::ZoomAtScale(m_view->GetZoom().GetScale()) * 100 : 0;
    // Shrinks the length as the zoom grows: 500000 at zoom 100, 250000 at zoom 200. Without a view
    // or a positive zoom the base length is used.
    return zoom > 0 ? kBaseLength * 100 / zoom : kBaseLength;
}

void CStatePlaneSelection::ShowRays() {
    const double length = FeedbackLength();
    // 30, 150 and 270 degrees in radians, the borders that PlaneSectorOf tests. Change both
    // together.
    static constexpr double kRayAngles[3] = {0.5235987755982988, 2.6179938779914944, 4.71238898038469};
    for (int i = 0; i < 3; ++i) {
        const double x = m_anchor[0] + std::trunc(length * std::cos(kRayAngles[i]));
        const double y = m_anchor[1] + std::trunc(length * std::sin(kRayAngles[i]));
        m_feedback[kRay0 + i]->SetPoints({{m_anchor[0], m_anchor[1]}, {x, y}});
        m_feedback[kRay0 + i]->Show(true);
    }
}

void CStatePlaneSelection::ShowPlaneFeedback() {
    // With the pointer 100 right and 100 up from the anchor, theta is 45 and the sector is 1.
    const double theta = std::atan2(m_current[1] - m_anchor[1], m_current[0] - m_anchor[0]) * kDegrees;
    m_sector = PlaneSectorOf(theta);
    const Transient::CPenStyle sectorPen(PlaneSectorColour(m_sector), kDashes, 1);
    const double length = FeedbackLength(), half = std::trunc(length / 2);
    const Math::Point anchor{m_anchor[0], m_anchor[1]};
    std::vector<Math::Point> circle;
    for (int i = 0; i < kCircleSteps; ++i) {
        const double t = 2 * std::numbers::pi * i / kCircleSteps;
        circle.push_back({anchor.x + half * std::cos(t), anchor.y + half * std::sin(t)});
    }
    // The circle is built flat around the anchor, then mapped into the sector's plane about that
    // same point.
    PlaneOf(m_sector).TransformPoints(circle, anchor);
    std::vector<Transient::LPoint> mapped;
    for (const Math::Point& p : circle) mapped.push_back({p.x, p.y});
    m_feedback[kCircle]->SetPenStyle(sectorPen);
    m_feedback[kCircle]->SetPoints(mapped);
    m_feedback[kCircle]->Show(true);
    // The far ends add the whole truncated length instead of a second half, so an odd length is
    // kept: 5 runs from -2 to +3.
    std::vector<Math::Point> cross{{anchor.x - half, anchor.y},
                                   {anchor.x - half + std::trunc(length), anchor.y},
                                   {anchor.x, anchor.y - half},
                                   {anchor.x, anchor.y - half + std::trunc(length)}};
    // The cross uses a different table entry from the circle in sectors 0 and 2; only sector 1
    // maps both with the same plane.
    PlaneOf(kCrossPlane[m_sector]).TransformPoints(cross, anchor);
    for (int i = 0; i < 2; ++i) {
        Transient::TransientPolyline& axis = *m_feedback[kAxisA + i];
        axis.SetPenStyle(sectorPen);
        axis.SetPoints({{std::trunc(cross[2 * i].x), std::trunc(cross[2 * i].y)},
                        {std::trunc(cross[2 * i + 1].x), std::trunc(cross[2 * i + 1].y)}});
        axis.Show(true);
    }
}

// Beside the pointer, 15 pixels right and down, keeping its size at every zoom.
void CStatePlaneSelection::UpdateLabel() {
    m_label = Framework::Resources::GetString(LabelKey(m_subState));
    m_labelObject->SetText(m_label);
    const DocumentPoint at = m_view ? m_view->DeviceToDocument(m_currentDevice.x, m_currentDevice.y)
                                    : DocumentPoint{double(m_currentDevice.x), double(m_currentDevice.y)};
    m_labelObject->SetAnchor({at.x, at.y}, POINT{15, 15});
    m_labelObject->Show(!m_label.IsEmpty());
}

void CStatePlaneSelection::HideFeedback() {
    for (auto& object : m_feedback) object->Show(false);
    m_labelObject->Show(false);
}
