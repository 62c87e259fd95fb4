#include "AppFrameWork/ViewFrame/EditContentsTabs.h"

#include "AppFrameWork/DocCommands/DocumentRollOvers.h"
#include "AppFrameWork/DocCommands/EditContentsLevels.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/ViewFrame/CViewFrameMgr.h"
#include "DocEngine/EditContents.h"
#include "DocEngine/RollOvers.h"
#include "ResourceLib/Resources.h"
#include "ToolBase/StateIdTable.h"
#include "ToolBase/StateMachineFunctions.h"

namespace {

constexpr const wchar_t* kStateCaptions[] = {L"f329ebfc-7613-421e-b535-d4f7509ba6f8",
                                             L"b2140d57-faeb-40c0-ad13-cb8576ae6593",
                                             L"9fb756f6-636b-4939-8c46-406b3c7b07f7"};

CDrawModel* ModelOf(CViewFrameMgr* frame) {
    WQZDoc* document = frame ? frame->GetBoundDocument() : nullptr;
    return document ? document->GetDrawModel() : nullptr;
}

}  // namespace

void WCradletWebBtnSheetTab::Build(const CDrawModel& model) {
    DeleteAllItems();
    const WNodeHandle rollover = DocumentRollOvers::EditedRollOver(model);
    if (!rollover) return;
    for (int tab = 0; tab < 3; ++tab) InsertItem(tab, Framework::Resources::GetString(kStateCaptions[tab]));
    const int state = RO_GetActive_MouseState(model, rollover);
    if (state != RO_STATE_NONE) SetCurSel(state - 1);
}

int WFinishThisLevelOfEditContentsBehavior::Do() {
    WQZDoc* document = m_frame->GetBoundDocument();
    if (!document || !document->GetDrawModel()) return 0;
    SMStartAtState(StateIds::kPick);
    if (DocumentRollOvers::EditedRollOver(*document->GetDrawModel())) DocumentRollOvers::FinishEdit(*document);
    else EditContentsLevels::FinishEditContents(*document);
    return 0;
}

void CClickOnTabBehavior::Update() {
    WQZDoc* document = m_frame->GetBoundDocument();
    const CDrawModel* model = ModelOf(m_frame);
    const WNodeHandle rollover = model ? DocumentRollOvers::EditedRollOver(*model) : WNodeHandle();
    const int tab = m_sheet->GetCurSel();
    if (rollover && tab >= 0 && RO_GetActive_MouseState(*model, rollover) != tab + 1)
        DocumentRollOvers::SetActiveState(*document, tab + 1);
}

EditContentsTabs::~EditContentsTabs() { Remove(); }

void EditContentsTabs::Sync() {
    const CDrawModel* model = ModelOf(m_frame);
    Framework::WTabView* tabs = m_frame->GetTabView();
    if (!model || !tabs || GetEditContentsLevel(*model) < 0) {
        Remove();
        return;
    }
    if (!m_sheet) {
        auto sheet = std::make_unique<WCradletWebBtnSheetTab>();
        if (!sheet->Create(nullptr, L"", WS_VISIBLE, CRect(), tabs, Framework::WSheetTabWnd::kControlId + 2)) return;
        m_sheet = std::move(sheet);
        m_finish = std::make_shared<WFinishThisLevelOfEditContentsBehavior>(*m_frame);
        m_click = std::make_shared<CClickOnTabBehavior>(*m_frame, *m_sheet);
        tabs->ReplaceSheetTabWnd(m_sheet.get());
        tabs->SetStatusButtonBehavior(m_finish);
        tabs->SetTabBehavior(m_click);
    }
    m_sheet->Build(*model);
    m_sheet->Invalidate();
}

void EditContentsTabs::Remove() {
    if (!m_sheet) return;
    if (Framework::WTabView* tabs = m_frame->GetTabView()) {
        tabs->ReplaceSheetTabWnd(nullptr);
        m_frame->RestoreTabBehaviors();
    }
    m_sheet->DestroyWindow();
    m_sheet.reset();
    m_finish.reset();
    m_click.reset();
}
