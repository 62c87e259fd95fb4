#include "AppFrameWork/Rulers/CDrawRulers.h"

#include <algorithm>

#include "StateMachine/TextEditing/TextRulerEdits.h"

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
// The rulers draw their own preview; only the release changes the text.
int CDrawRulers::PreviewIndents(const Framework::RulerIndents&) { return 1; }
int CDrawRulers::PreviewColumns(const Framework::RulerColumns&) { return 1; }
int CDrawRulers::PreviewTabs(const Framework::RulerTabs&) { return 1; }

int CDrawRulers::SetIndents(const Framework::RulerIndents& indents) {
    return SetEditedParagraphIndents(indents.firstLine, indents.left, indents.right) ? 1 : 0;
}

int CDrawRulers::SetColumns(const Framework::RulerColumns& columns) {
    // The frame's columns are equal: the first gutter stands for all.
    if (columns.count < 1 || columns.count > Framework::RulerColumns::kMaxColumns) return 0;
    return SetEditedFrameColumns(columns.count, columns.count > 1 ? columns.columns[0].gutter : 0) ? 1 : 0;
}

int CDrawRulers::SetTabs(const Framework::RulerTabs& tabs) {
    std::vector<TabStop> stops;
    for (int i = 0; i < std::clamp<int>(tabs.count, 0, Framework::RulerTabs::kMaxTabs); ++i)
        stops.push_back(TabStop{double(tabs.tabs[i].position), TabStop::Kind(std::clamp(tabs.tabs[i].kind, 0, 3))});
    return SetEditedParagraphTabs(stops) ? 1 : 0;
}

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
