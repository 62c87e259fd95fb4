// The page-tab strip and the window that hosts it beside the horizontal
// scroll bar: a sheet of tabs, a drag handle, insert buttons and a status
// button whose actions are behaviours.
#pragma once

#include <memory>
#include <vector>

#include "AppFramework/Frames/Behaviors.h"
#include "MFC/Wnd.h"
#include "Platform/QvoString.h"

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

class WTabView : public CWnd {
public:
    WTabView();
    ~WTabView() override;

    // Creates the window and its tab sheet.
    BOOL CreateTabView(CWnd* parent, UINT id);
    WSheetTabWnd* GetSheetTabWnd() const { return m_sheet; }
    // Puts another sheet (a child window of this one, owned by the caller) in
    // place of the current one, hiding that; null brings back the own sheet.
    // Answers the sheet it replaces.
    WSheetTabWnd* ReplaceSheetTabWnd(WSheetTabWnd* sheet);

    void ShowTabs();
    void HideTabs();
    bool AreTabsShown() const { return m_tabsShown; }
    void ShowDrag();
    void HideDrag();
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

private:
    std::unique_ptr<WSheetTabWnd> m_ownSheet;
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
