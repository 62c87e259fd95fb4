// The view frame's strip while contents are edited: in place of the page
// tabs, one tab per mouse state of an edited roll-over (none for another
// container), and a status button that finishes the innermost level. It
// follows the document's edit-contents level after every step.
#pragma once

#include <memory>

#include "Framework/Frames/Behaviors.h"
#include "Framework/Frames/TabView.h"

class CDrawModel;
class CViewFrameMgr;

class WCradletWebBtnSheetTab : public Framework::WSheetTabWnd {
public:
    // The state tabs of the edited roll-over, its shown state selected.
    void Build(const CDrawModel& model);
};

// The status button: finishes roll-over editing, or the innermost level.
class WFinishThisLevelOfEditContentsBehavior : public Framework::WBehavior {
public:
    explicit WFinishThisLevelOfEditContentsBehavior(CViewFrameMgr& frame) : m_frame(&frame) {}
    int Do() override;

private:
    CViewFrameMgr* m_frame;
};

// A tab picked: the edited roll-over shows that tab's state.
class CClickOnTabBehavior : public Framework::WUpdateTabBehavior {
public:
    CClickOnTabBehavior(CViewFrameMgr& frame, WCradletWebBtnSheetTab& sheet) : m_frame(&frame), m_sheet(&sheet) {}
    void Update() override;

private:
    CViewFrameMgr* m_frame;
    WCradletWebBtnSheetTab* m_sheet;
};

class EditContentsTabs {
public:
    explicit EditContentsTabs(CViewFrameMgr& frame) : m_frame(&frame) {}
    ~EditContentsTabs();
    EditContentsTabs(const EditContentsTabs&) = delete;
    EditContentsTabs& operator=(const EditContentsTabs&) = delete;

    // Shows, refreshes or takes away the strip by the document's level.
    void Sync();
    WCradletWebBtnSheetTab* GetSheet() const { return m_sheet.get(); }

private:
    void Remove();

    CViewFrameMgr* m_frame;
    std::unique_ptr<WCradletWebBtnSheetTab> m_sheet;
    std::shared_ptr<WFinishThisLevelOfEditContentsBehavior> m_finish;
    std::shared_ptr<CClickOnTabBehavior> m_click;
};
