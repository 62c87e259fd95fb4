// CView2: the window that shows a document. Painting draws through OnDraw;
// the object deletes itself once its window is gone, as views do.
#pragma once

#include "MFC/Dc.h"
#include "MFC/Wnd.h"

// A document as the view sees it; the document engine derives from it.
class CDocument {
public:
    virtual ~CDocument() = default;
};

class CView2 : public CWnd {
public:
    CView2() = default;
    ~CView2() override = default;

    CDocument* GetDocument() const { return m_pDocument; }
    void SetDocumentPointer(CDocument* document) { m_pDocument = document; }

    virtual void OnDraw(HDC dc) = 0;
    virtual void OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
    virtual void OnUpdate(CView2* sender, LPARAM hint, void* hintObject);
    virtual void OnActivateView(BOOL activate, CView2* activated, CView2* deactivated);

protected:
    void OnPaint() override;
    void PostNcDestroy() override;
    // Views take the focus when clicked.
    int OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message) override;

    CDocument* m_pDocument = nullptr;
};
