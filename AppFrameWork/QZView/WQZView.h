// The program's view of a document: its drawing state machine, its zoom and
// the dispatch of its input messages to the machine.
#pragma once

#include <cstdint>

#include "AppFrameWork/QZView/ViewZoom.h"
#include "DocEngine/CDrawlibView.h"
#include "Platform/QvoString.h"
#include "ToolBase/DrawStateMachine.h"
#include "ToolBase/IDrawViewComponent.h"

class WQZDoc;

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

    ViewZoom& GetZoom() noexcept { return m_zoom; }
    const ViewZoom& GetZoom() const noexcept { return m_zoom; }

    // A window message of the view. Keyboard, mouse, focus, timer, scroll
    // and size messages go to the state machine as message records; true
    // when the message was one of those.
    bool DispatchViewMessage(uint32_t message, uint64_t wParam, int64_t lParam);
    static bool IsStateMachineMessage(uint32_t message) noexcept;

    // Redraw requests since the view was made.
    int GetInvalidateCount() const noexcept { return m_invalidateCount; }

    // IDrawViewComponent
    uint32_t GetViewNumber() const override { return m_viewNumber; }
    IDrawStateMachine* GetDrawStateMachine() override { return &GetStateMachine(); }
    bool HasDocument() const override { return GetDrawlibDocument() != nullptr; }
    CDrawlibDoc* GetDrawlibDocument() const override { return CDrawlibView::GetDocument(); }
    DocumentPoint DeviceToDocument(int x, int y) const override { return m_zoom.DeviceToDocument(x, y); }
    void InvalidateView() override { ++m_invalidateCount; }

private:
    DrawStateMachine m_stateMachine;
    ViewZoom m_zoom;
    QvoString m_viewGuid;
    uint32_t m_viewNumber;
    int m_invalidateCount = 0;
    bool m_started = false;
    bool m_inPlaceItemActive = false;
    bool m_documentViewActive = true;
    bool m_pageSorter = false;
};

// The active view when it is one of this program's views, else null.
WQZView* GetActiveQZView();
