#include "AppFrameWork/Rulers/CDrawRulers.h"

#include "DocEngine/DrawTypes.h"
#include "Math/Units.h"

#include "AppFrameWork/DragDrop/WQZViewDropTarget.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/Rulers/DocumentRulerOrigin.h"
#include "AppFrameWork/Rulers/RulerFrameView.h"
#include "Utilities/CallJournal.h"
#include "services/OptionsDialog/OptionsDialog.h"

namespace {
// One settings dialog at a time, whichever ruler asked.
bool s_settingsOpen = false;
}  // namespace

// TODO: the text user-interface library's attribute data source
// (GetTextAttributeDataSource, LegacyControlSetAttribs) takes the edited
// indents, columns and tabs; until it exists nothing changes and 0 is answered.
int CDrawRulers::PreviewIndents(const Framework::RulerIndents&) { return 0; }
int CDrawRulers::SetIndents(const Framework::RulerIndents&) { return 0; }
int CDrawRulers::PreviewColumns(const Framework::RulerColumns&) { return 0; }
int CDrawRulers::SetColumns(const Framework::RulerColumns&) { return 0; }
int CDrawRulers::PreviewTabs(const Framework::RulerTabs&) { return 0; }
int CDrawRulers::SetTabs(const Framework::RulerTabs&) { return 0; }

int CDrawRulers::OpenOptionsPage(int page) {
    if (s_settingsOpen) return 1;
    s_settingsOpen = true;
    QvoUtils::JournalStep("CloseTransientPopups");
    // Writes the preferences back first, shows the page, then refreshes the outline units.
    OpenOptionsDialog(page, 0);
    s_settingsOpen = false;
    return 1;
}

int CDrawRulers::RulerSetupDialog() { return OpenOptionsPage(kRulerOptionsPage); }
int CDrawRulers::GridSetupDialog() { return OpenOptionsPage(kGridOptionsPage); }

int CDrawRulers::GuidelinesSetupDialog() {
    // TODO: the engine's guideline set-up (OnGuidelineSetup) opens the guideline page.
    QvoUtils::JournalStep("OnGuidelineSetup");
    return 1;
}

int CDrawRulers::OnCornerDoubleClick() {
    WQZView* view = QZRulers::ViewOfFrame(m_frame);
    CDrawlibDoc* document = view ? view->GetDrawlibDocument() : nullptr;
    if (!document) return 1;
    // The active page's lower-left corner.
    QZRulers::ResetRulerOrigin(document);
    UpdateRulersFromView(*this, *view);
    if (QZRulers::RulerOriginAffectsDisplay(document)) view->InvalidateView();
    return 1;
}

// TODO: the application's own drag-and-drop handler (target kind 22
// with the frame's view) would take these; the view's drop target stands in.
namespace {
WQZViewDropTarget* DropTargetOf(Framework::IAppDesktopPageView* frame) {
    WQZView* view = QZRulers::ViewOfFrame(frame);
    return view ? GetViewDropTarget(view) : nullptr;
}
}  // namespace

uint32_t CDrawRulers::OnDragEnter(const QvoClip::DataPtr& data, uint32_t keyState, POINT point) {
    WQZViewDropTarget* target = DropTargetOf(m_frame);
    return target ? target->OnDragEnter(data, keyState, point) : DROPEFFECT_NONE;
}

uint32_t CDrawRulers::OnDragOver(const QvoClip::DataPtr& data, uint32_t keyState, POINT point) {
    WQZViewDropTarget* target = DropTargetOf(m_frame);
    return target ? target->OnDragOver(data, keyState, point) : DROPEFFECT_NONE;
}

bool CDrawRulers::OnDrop(const QvoClip::DataPtr& data, uint32_t effect, POINT point) {
    WQZViewDropTarget* target = DropTargetOf(m_frame);
    return target && target->OnDrop(data, effect, point);
}

uint32_t CDrawRulers::OnDropEx(const QvoClip::DataPtr& data, uint32_t defaultEffect, uint32_t effects, POINT point) {
    WQZViewDropTarget* target = DropTargetOf(m_frame);
    return target ? target->OnDropEx(data, defaultEffect, effects, point) : DROPEFFECT_NONE;
}

void CDrawRulers::OnDragLeave() {
    if (WQZViewDropTarget* target = DropTargetOf(m_frame)) target->OnDragLeave();
}

void UpdateRulersFromView(Framework::WRuler& ruler, const WQZView& view) {
    Framework::WRulerData* data = ruler.GetRulerData();
    if (!data) return;
    // Pixels per kilometre: the zoom gives pixels per document unit.
    const double resolution = view.GetZoom().GetScale() * DocUnits::FromInternal(kInternalUnitsPerKilometre);
    data->resolution[Framework::kRulerAxisHorizontal] = resolution;
    data->resolution[Framework::kRulerAxisVertical] = resolution;
    const CDrawlibDoc* document = view.GetDrawlibDocument();
    const DevicePoint origin = view.GetZoom().DocumentToDevice(QZRulers::GetRulerOrigin(document));
    data->originX = origin.x;
    data->originY = origin.y;
    if (const WQZDoc* qzDocument = view.GetQZDocument()) {
        ruler.SetHorizontalUnit(qzDocument->GetDocPrefs().GetUnit());
        ruler.SetVerticalUnit(qzDocument->GetDocPrefs().GetVerticalUnit());
    }
    ruler.Invalidate();
}
