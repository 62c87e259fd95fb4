// The pick tool's transient objects of one view: its selection handles
// (made with the first display, kept with the view) and its dotted
// selection outline (made on demand, deleted when empty).
#pragma once

#include <memory>

#include "AppFrameWork/QZView/WQZView.h"
#include "PickTool/TransientDottedSelectionOutline.h"
#include "PickTool/TransientSelectionHandles.h"

class WQZView::PickToolObjects {
public:
    explicit PickToolObjects(WQZView& view) : m_view(view) {}
    // Shows the document's selection box over the view.
    void ShowHandles();
    void HideHandles() { m_handles.Hide(); }
    const PickTool::TransientSelectionHandles& GetHandles() const { return m_handles; }

    // Null while the view has no outline.
    PickTool::TransientDottedSelectionOutline* GetDottedOutline() const { return m_outline.get(); }
    PickTool::TransientDottedSelectionOutline& MakeDottedOutline();
    // Resets, hides and deletes the outline.
    void DeleteDottedOutline();

private:
    WQZView& m_view;
    PickTool::TransientSelectionHandles m_handles;
    std::unique_ptr<PickTool::TransientDottedSelectionOutline> m_outline;
};
