// A document's internet anchors. For now it keeps the document's table of
// URLs: every distinct URL that its objects or texts use, each with a stable
// index (its place in the table), by which texts refer to a URL. The table
// is derived from the drawing, so it is neither undone nor stored.
#pragma once

#include <vector>

#include "Strings/QvoString.h"

class CDrawlibDoc;

class IntAncPropMgr {
public:
    explicit IntAncPropMgr(CDrawlibDoc* document) : m_document(document) {}
    virtual ~IntAncPropMgr() = default;
    IntAncPropMgr(const IntAncPropMgr&) = delete;
    IntAncPropMgr& operator=(const IntAncPropMgr&) = delete;

    CDrawlibDoc* GetDocument() const noexcept { return m_document; }

    // The URL's index, the URL entered at the end of the table when it is
    // new (URLs compare exactly); -1 for an empty URL.
    int INETGetURLStringIndex(const QvoString& url);
    // The URL's index, or -1 when the table does not hold it.
    int FindURLStringIndex(const QvoString& url) const;
    // The URL at the index; empty outside the table.
    QvoString GetURLString(int index) const;
    int GetURLCount() const noexcept { return static_cast<int>(m_urls.size()); }

private:
    CDrawlibDoc* m_document;
    std::vector<QvoString> m_urls;
};
