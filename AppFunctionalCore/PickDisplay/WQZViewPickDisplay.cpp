// The view's side of the pick-state display: it fills the document's
// selection-box record, keeps the status-bar hint and shows the box, its
// handles and the rotation centre over the view's paint.
#include "AppFunctionalCore/PickDisplay/PickHintKeys.h"
#include "AppFunctionalCore/PickDisplay/STAPick.h"
#include "AppFunctionalCore/PickDisplay/WQZDocPickDisplay.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZView/WQZViewCompanions.h"
#include "AppFrameWork/ViewTools/FeedbackDrawing.h"
#include "DocEngine/DrawModel.h"
#include "Resources/Resources.h"
#include "ToolBase/IDrawState.h"
#include "ToolBase/IStateMachineApp.h"
#include "ToolBase/StateIdTable.h"
#include "ToolBase/StateMachineFunctions.h"

namespace {

// Where a bad mode is reported from.
constexpr const wchar_t* kSourceName = L"AppFunctionalCore/STAPick";
constexpr int kSourceLine = 926;

void SetPickStatusText(int mode, IDrawViewComponent* view) {
    IStateMachineApp& app = GetStateMachineApp();
    switch (mode) {
    case PickDisplay::kModeScale: app.SetCustomCategoryText(app.GetPickHintString(view), 1); break;
    case PickDisplay::kModeRotate:
        app.SetCustomCategoryText(Framework::Resources::GetString(PickDisplay::kRotateStatusKey), 1);
        break;
    case PickDisplay::kModeNone:
        app.SetCustomCategoryText(Framework::Resources::GetString(PickDisplay::kNothingSelectedStatusKey), 1);
        break;
    default: break;
    }
}

}  // namespace

void WQZView::SetPickDisplay(int mode, bool show, bool update, bool noDisplay) {
    WQZDoc* document = GetQZDoc();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || GetStateMachineApp().IsMacroOptimization()) return;
    PickDisplay::SelectionFacts facts = PickDisplay::FactsFromModel(*model, document);
    if (!facts.nodes.empty() && !facts.visible) return;

    if (mode == PickDisplay::kModeThird && BaseDrawState::GetTemporaryStateMode() != 0) {
        const int current = document->GetDistortMode();
        if (current == PickDisplay::kModeScale || current == PickDisplay::kModeRotate ||
            current == PickDisplay::kModeNone) {
            DisplaySelectionBox(show, true);
            return;
        }
    } else {
        DisplaySelectionBox(false, true);
    }

    PickDisplay::SelectionBoxRecord& record = GetSelectionBoxRecord(*document);
    if (!PickDisplay::ThePickStateDisplay().Fill(mode, facts, record)) {
        if (WQZApp* app = WQZApp::Get()) app->ReportError(PickDisplay::PickStateDisplay::kBadModeError, kSourceName, kSourceLine);
        return;
    }
    document->SetDistortMode(record.mode);
    if (StateMachine::GetActiveStateIdentifier() == StateIds::kPick) {
        if (facts.nodes.empty())
            GetStateMachineApp().SetStatusBarCategoryText(
                Framework::Resources::GetString(PickDisplay::kNothingSelectedStatusKey), 1);
        else
            SetPickStatusText(record.mode, this);
    }
    if (facts.nodes.empty()) return;
    if (!noDisplay) DisplaySelectionBox(show, update);
}

void WQZView::DisplaySelectionBox(bool show, bool) {
    if (m_selectionBoxShown == show) return;
    m_selectionBoxShown = show;
    InvalidateRect(nullptr, false);
}

namespace {

// The box of the document's record in device points; false when there is none to show.
bool SelectionShapesOf(WQZView& view, SelectionBoxShapes& shapes) {
    WQZDoc* document = view.GetQZDoc();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!view.IsSelectionBoxShown() || !model || model->GetSelectionCount() == 0) return false;
    const PickDisplay::SelectionBoxRecord& record = GetSelectionBoxRecord(*document);
    if (record.kind == PickDisplay::kKindNone || record.handles[0].x == PickDisplay::kNoPoint) return false;
    const WQZZoomManager& zoom = view.GetZoom();
    auto toDevice = [&zoom](const PickDisplay::BoxPoint& p) {
        const DevicePoint d = zoom.DocumentToDevice(DocumentPoint{double(p.x), double(p.y)});
        return POINT{d.x, d.y};
    };
    for (size_t i = 0; i < shapes.handles.size(); ++i) shapes.handles[i] = toDevice(record.handles[i]);
    shapes.rotateHandles = record.mode == PickDisplay::kModeRotate;
    shapes.centreMark = shapes.rotateHandles && record.centre.x != PickDisplay::kNoPoint;
    if (shapes.centreMark) shapes.centre = toDevice(record.centre);
    return true;
}

}  // namespace

void WQZView::DrawViewFeedback(HDC dc) {
    SelectionBoxShapes shapes;
    if (SelectionShapesOf(*this, shapes)) DrawSelectionBoxShapes(dc, shapes);
    const WQZZoomManager& zoom = GetZoom();
    auto toDevice = [&zoom](POINT p) {
        const DevicePoint d = zoom.DocumentToDevice(DocumentPoint{double(p.x), double(p.y)});
        return POINT{d.x, d.y};
    };
    if (m_companions && m_companions->IsCrossHairRegistered())
        m_companions->GetCrossHair().GetObject().Draw(dc, std::nullopt, toDevice);
}

void WQZView::DrawViewFeedback(RIPImage* window) {
    SelectionBoxShapes shapes;
    const bool box = SelectionShapesOf(*this, shapes);
    std::vector<FeedbackLine> lines;
    if (m_companions && m_companions->IsCrossHairRegistered()) {
        const WQZZoomManager& zoom = GetZoom();
        for (const QZCore::CrossHairSegment& line : m_companions->GetCrossHair().GetObject().Lines(std::nullopt)) {
            const DevicePoint a = zoom.DocumentToDevice(DocumentPoint{double(line.from.x), double(line.from.y)});
            const DevicePoint b = zoom.DocumentToDevice(DocumentPoint{double(line.to.x), double(line.to.y)});
            lines.push_back(FeedbackLine{POINT{a.x, a.y}, POINT{b.x, b.y}});
        }
    }
    DrawFeedbackOnRaster(window, box ? &shapes : nullptr, lines.data(), static_cast<int>(lines.size()));
}
