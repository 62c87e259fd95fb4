// The document engine's base of a view. A view belongs to its document.
#pragma once

#include "Strings/QvoString.h"

class CDrawlibDoc;

class CDrawlibView {
public:
    explicit CDrawlibView(CDrawlibDoc* document = nullptr) : m_document(document) {}
    virtual ~CDrawlibView() = default;
    CDrawlibView(const CDrawlibView&) = delete;
    CDrawlibView& operator=(const CDrawlibView&) = delete;

    CDrawlibDoc* GetDocument() const noexcept { return m_document; }
    void SetDocument(CDrawlibDoc* document) noexcept { m_document = document; }

    // Brings the view's frame to the front.
    virtual void ActivateFrame() {}

private:
    CDrawlibDoc* m_document;
};
