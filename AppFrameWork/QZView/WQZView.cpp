#include "AppFrameWork/QZView/WQZView.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/CDrawlibApp.h"

WQZView::WQZView(WQZDoc* document, QvoString viewGuid) : CDrawlibView(document), m_viewGuid(std::move(viewGuid)) {}

WQZDoc* WQZView::GetQZDocument() const { return dynamic_cast<WQZDoc*>(GetDocument()); }

void WQZView::CloseInPlaceOleItem() { m_inPlaceItemActive = false; }

void WQZView::DeactivateDocumentView(int, int, void*) { m_documentViewActive = false; }

WQZView* GetActiveQZView() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app ? dynamic_cast<WQZView*>(app->GetActiveView()) : nullptr;
}
