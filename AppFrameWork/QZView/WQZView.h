// The program's view of a document: its drawing state machine, its zoom and
// the dispatch of its input messages to the machine.
#pragma once

#include <cstdint>
#include <vector>

#include "AppFrameWork/QZView/ViewZoom.h"
#include "DocEngine/CDrawlibView.h"
#include "Platform/QvoString.h"
#include "ToolBase/DrawStateMachine.h"
#include "ToolBase/IDrawViewComponent.h"

class WQZDoc;
class ViewWindow;

class WQZView : public CDrawlibView, public IDrawViewComponent {
public:
    explicit WQZView(WQZDoc* document = nullptr, QvoString viewGuid = QvoString());
    ~WQZView() override;

    WQZDoc* GetQZDocument() const;

    // The GUID of the view kind ("ViewGuid"); new documents take it from the
    // active view when they are given none.
    const QvoString& GetViewGuid() const noexcept { return m_viewGuid; }

    // Deactivates and closes an in-place active OLE item of the view.
    void CloseInPlaceOleItem();
    bool HasInPlaceActiveItem() const noexcept { return m_inPlaceItemActive; }
    void SetInPlaceActiveItem(bool active) noexcept { m_inPlaceItemActive = active; }

    // Ends the view's part as the active document view.
    void DeactivateDocumentView(int reason, int flags, void* stateMachine);
    bool IsDocumentViewActive() const noexcept { return m_documentViewActive; }

    bool IsPageSorter() const noexcept { return m_pageSorter; }
    void SetPageSorter(bool on) noexcept { m_pageSorter = on; }

    // The view's drawing state machine (tool states), started on first use.
    DrawStateMachine& GetStateMachine();

    // Makes this the active view (and its document the active document) and
    // its machine the active state machine.
    void Activate();

    // Makes the view's window, a child of the main window; false without one.
    bool CreateViewWindow();
    ViewWindow* GetViewWindow() const noexcept { return m_window; }
    // Called by the window when it is destroyed.
    void OnViewWindowGone() noexcept { m_window = nullptr; }

    // The device boxes of the active page's objects, bottom to top.
    std::vector<DeviceBox> GetObjectOutlines() const;

    ViewZoom& GetZoom() noexcept { return m_zoom; }
    const ViewZoom& GetZoom() const noexcept { return m_zoom; }

    // A window message of the view. Keyboard, mouse, focus, timer, scroll
    // and size messages go to the state machine as message records (mouse
    // points rebuilt as (y << 16) | x, focus messages with the view's
    // window, size and scroll messages with zeros); false when the message
    // is not one of those or was held back (a click that closes an in-place
    // item, a move before the document finished loading). `result` gets
    // the machine's answer.
    bool DispatchViewMessage(uint32_t message, uint64_t wParam, int64_t lParam, int* result = nullptr);
    static bool IsStateMachineMessage(uint32_t message) noexcept;

    // Where the right button last went down (device pixels).
    DevicePoint GetLastRightButtonPoint() const noexcept { return m_lastRightButton; }

    // Redraw requests since the view was made.
    int GetInvalidateCount() const noexcept { return m_invalidateCount; }

    // IDrawViewComponent
    uint32_t GetViewNumber() const override { return m_viewNumber; }
    IDrawStateMachine* GetDrawStateMachine() override { return &GetStateMachine(); }
    bool HasDocument() const override { return GetDrawlibDocument() != nullptr; }
    CDrawlibDoc* GetDrawlibDocument() const override { return CDrawlibView::GetDocument(); }
    DocumentPoint DeviceToDocument(int x, int y) const override { return m_zoom.DeviceToDocument(x, y); }
    void InvalidateView() override;

private:
    DrawStateMachine m_stateMachine;
    ViewZoom m_zoom;
    ViewWindow* m_window = nullptr;  // deletes itself with its window
    QvoString m_viewGuid;
    uint32_t m_viewNumber;
    int m_invalidateCount = 0;
    DevicePoint m_lastRightButton{};
    bool m_started = false;
    bool m_inPlaceItemActive = false;
    bool m_documentViewActive = true;
    bool m_pageSorter = false;
};

// The active view when it is one of this program's views, else null.
WQZView* GetActiveQZView();
