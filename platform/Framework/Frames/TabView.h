// The page-tab strip and the window that hosts it beside the horizontal
// scroll bar: a sheet of tabs, a drag handle, insert buttons and a status
// button whose actions are behaviours.
#pragma once

#include <memory>
#include <vector>

#include "Framework/Frames/Behaviors.h"
#include "MFC/Wnd.h"
#include "Strings/QvoString.h"

namespace Framework {

// The tab sheet: tabs with a caption and a tooltip, one of them selected.
class WSheetTabWnd : public CWnd {
public:
    // Control id of the sheet inside its tab view.
    static constexpr UINT kControlId = 59906;

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // Inserts before the position (clamped to the end); answers the position, -1 when refused.
    int InsertItem(int position, const QvoString& text);
    bool SetItemText(int position, const QvoString& text);
    QvoString GetItemText(int position) const;
    bool SetItemTooltip(int position, const QvoString& tooltip);
    QvoString GetItemTooltip(int position) const;
    bool DeleteItem(int position);
    void DeleteAllItems();
    // -1 when no tab is selected.
    int GetCurSel() const { return m_selected; }
    // Answers the previous selection; -1 for a position out of range (nothing changes).
    int SetCurSel(int position);

protected:
    void OnPaint() override;

private:
    struct Item {
        QvoString text;
        QvoString tooltip;
    };
    std::vector<Item> m_items;
    int m_selected = -1;
};

// The framework's interface of a page-tab strip.
class IAppTabView {
public:
    virtual ~IAppTabView() = default;
    virtual void ShowTabs() = 0;
    virtual void HideTabs() = 0;
    virtual bool TabsShown() const = 0;
    virtual void ShowDrag() = 0;
    virtual void HideDrag() = 0;
    virtual bool DragShown() const = 0;
};

// The tab strip: a drag handle, the tab sheet and, at its right, its own
// horizontal scroll bar, which stands in the frame for the horizontal bar.
// Scroll messages of that bar go on to the strip's parent.
class WTabView : public CWnd, public IAppTabView {
public:
    // Control id of the strip's own horizontal scroll bar.
    static constexpr UINT kScrollBarId = 59907;
    // Height of the strip in logical units (that of a scroll bar).
    static constexpr int kLogicalHeight = 16;

    WTabView();
    ~WTabView() override;

    // Creates the window, its tab sheet and its scroll bar.
    BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                void* context = nullptr) override;
    BOOL CreateTabView(CWnd* parent, UINT id);
    // The strip's own bar for SB_HORZ; null for other bars.
    HWND GetScrollBarCtrl(int bar) const { return bar == SB_HORZ ? m_scrollBar : nullptr; }
    // The height the frame gives the strip, in pixels of the strip's display.
    int GetTabControlHeight() const;
    // An option of the frame handed on before the strip is created.
    void SetTabOption(int option) { m_tabOption = option; }
    int GetTabOption() const { return m_tabOption; }
    void SetUpdateTabBehavior(std::shared_ptr<WUpdateTabBehavior> tabs) { SetTabBehavior(std::move(tabs)); }
    bool TabsShown() const override { return m_tabsShown; }
    bool DragShown() const override { return m_dragShown; }
    WSheetTabWnd* GetSheetTabWnd() const { return m_sheet; }
    // Puts another sheet (a child window of this one, owned by the caller) in
    // place of the current one, hiding that; null brings back the own sheet.
    // Answers the sheet it replaces.
    WSheetTabWnd* ReplaceSheetTabWnd(WSheetTabWnd* sheet);

    void ShowTabs() override;
    void HideTabs() override;
    bool AreTabsShown() const { return m_tabsShown; }
    void ShowDrag() override;
    void HideDrag() override;
    bool IsDragShown() const { return m_dragShown; }
    // Below this width the scroll arrows of the tabs (flippers) stay hidden.
    void SetFlipperShowingThreshold(int width) { m_flipperThreshold = width; }
    int GetFlipperShowingThreshold() const { return m_flipperThreshold; }
    // The user-interface scale changed: the sizes are measured again.
    void InvalidateScaling();
    int ScalingGeneration() const { return m_scalingGeneration; }

    void SetInsertThingBehavior(std::shared_ptr<WInsertBeforeBehavior> before,
                                std::shared_ptr<WInsertBeforeBehavior> after);
    void SetStatusButtonBehavior(std::shared_ptr<WBehavior> status);
    void SetTabBehavior(std::shared_ptr<WUpdateTabBehavior> tabs) { m_tabBehavior = std::move(tabs); }
    std::shared_ptr<WUpdateTabBehavior> GetTabBehavior() const { return m_tabBehavior; }
    // What the buttons do: insert before / after the current page, the status button.
    int ClickInsertBefore();
    int ClickInsertAfter();
    int ClickStatusButton();
    // A tab dragged from one position to another (op 1 copy, 8 move).
    int DragTab(int from, int to, int op);

    void RecalcLayout();

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;

private:
    std::unique_ptr<WSheetTabWnd> m_ownSheet;
    HWND m_scrollBar = nullptr;
    int m_tabOption = 1;
    WSheetTabWnd* m_sheet = nullptr;
    bool m_tabsShown = true;
    bool m_dragShown = true;
    int m_flipperThreshold = 0;
    int m_scalingGeneration = 0;
    std::shared_ptr<WInsertBeforeBehavior> m_insertBefore;
    std::shared_ptr<WInsertBeforeBehavior> m_insertAfter;
    std::shared_ptr<WBehavior> m_status;
    std::shared_ptr<WUpdateTabBehavior> m_tabBehavior;
};

}  // namespace Framework
