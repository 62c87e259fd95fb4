// The program's view of a document (least form: identity, view kind and the
// in-place OLE item; windows, painting and input come with the views).
#pragma once

#include "DocEngine/CDrawlibView.h"
#include "ToolBase/DrawStateMachine.h"
#include "Platform/QvoString.h"

class WQZDoc;

class WQZView : public CDrawlibView {
public:
    explicit WQZView(WQZDoc* document = nullptr, QvoString viewGuid = QvoString());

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

    // The view's drawing state machine (tool states).
    DrawStateMachine& GetStateMachine() noexcept { return m_stateMachine; }

private:
    DrawStateMachine m_stateMachine;
    QvoString m_viewGuid;
    bool m_inPlaceItemActive = false;
    bool m_documentViewActive = true;
    bool m_pageSorter = false;
};

// The active view when it is one of this program's views, else null.
WQZView* GetActiveQZView();
