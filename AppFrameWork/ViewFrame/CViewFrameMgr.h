// The frame of one view: the framework's desktop page view (rulers, scroll
// bars, corner button, page tabs) that creates its view, keeps the page
// tabs in step with the drawing and lays itself out for the page sorter.
#pragma once

#include <memory>

#include "Framework/Frames/DesktopPageView.h"
#include "Strings/QvoString.h"
#include "Utilities/Any.h"

class WQZDoc;
class WQZView;
class CDrawTabBehavior;
class WDrawInsertPageBeforeBehavior;
class WDrawInsertPageAfterBehavior;
class WDrawStatusButtonBehavior;
class EditContentsTabs;

class CViewFrameMgr : public Framework::WDesktopPageView {
public:
    // Style of the frame window: child, visible, both scroll bars.
    static constexpr DWORD kItemStyle = 0x50300000;
    static constexpr UINT kItemId = 59648;

    CViewFrameMgr();
    ~CViewFrameMgr() override;

    // The document binding's value; it must hold a WQZDoc* (else
    // std::bad_cast when the frame reads it).
    void SetDocumentBinding(QvoUtils::Any value) { m_documentBinding = std::move(value); }
    WQZDoc* GetBoundDocument() const;

    // Makes the frame window under the parent (std::exception when it
    // cannot), installs the behaviours and shows the corner button.
    bool CreateItem(CWnd* parent);
    // The same under a window that no object holds (the main window).
    bool CreateItemIn(HWND parent);
    // Makes a view of the bound document in the frame: the document owns it.
    // Null without a document or when its window cannot be made.
    WQZView* CreateView();
    // Puts a view the document already made into the frame.
    bool HostView(WQZView& view);
    WQZView* GetQZView() const noexcept { return m_qzView; }
    // Called by the view while its window is made (with that window) and
    // destroyed (with nulls).
    void SetQZView(WQZView* view, CWnd* window = nullptr);

    // Enters or leaves the page-sorter layout: rulers, tabs, drag marker and
    // corner button hidden while it shows.
    void UpdateLayoutForViewMode(bool entering);

    void ShowCornerButton() override;
    void HideCornerButton() override;
    bool IsCornerButtonInstalled() const noexcept { return m_cornerInstalled; }
    // Answers page-tab changes without a transaction for the next switch.
    void SetNoTransactionPageSwitch(bool on);

    std::shared_ptr<CDrawTabBehavior> GetTabBehavior() const { return m_tabBehavior; }
    // The title and tooltip of the frame's tab among the open views.
    void SetTabText(const QvoString& title, const QvoString& tooltip);
    const QvoString& GetTabTitle() const noexcept { return m_tabTitle; }
    const QvoString& GetTabTooltip() const noexcept { return m_tabTooltip; }
    // Brings the page tabs in step with the document's pages.
    void UpdateTabs();
    void RecalcLayout() override;
    // The edit-contents strip follows the document's level (EditContentsTabs.h).
    void SyncEditContentsTabs();
    EditContentsTabs* GetEditContentsTabs() const { return m_editContentsTabs.get(); }
    // The page tabs' own status button and tab behaviours, back in place.
    void RestoreTabBehaviors();

protected:
    // The program's rulers; the frame's behaviours give them their guideline
    // drops and the corner's origin drop.
    std::unique_ptr<Framework::WRuler> CreateRulers() override;

private:
    friend LRESULT CornerWindowProc(HWND, UINT, WPARAM, LPARAM);
    void InstallBehaviors();
    void SubclassCorner();
    void RestoreCorner();

    QvoUtils::Any m_documentBinding;
    QvoString m_tabTitle, m_tabTooltip;
    WQZView* m_qzView = nullptr;
    std::shared_ptr<CDrawTabBehavior> m_tabBehavior;
    std::shared_ptr<WDrawInsertPageBeforeBehavior> m_insertBefore;
    std::shared_ptr<WDrawInsertPageAfterBehavior> m_insertAfter;
    std::shared_ptr<WDrawStatusButtonBehavior> m_statusButton;
    std::unique_ptr<EditContentsTabs> m_editContentsTabs;
    bool m_cornerInstalled = true;
    bool m_cornerSubclassed = false;
    bool m_rulersBeforeSorter = false;
    LONG_PTR m_savedCornerStyle = 0;
    LONG_PTR m_savedCornerProc = 0;
};
