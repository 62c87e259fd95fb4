// A document's internet anchors as the links code sees them: the anchors
// (objects that carry a bookmark name, in drawing order), the distinct
// URLs its objects use, and page links ("_PAGE" + page + "#" + anchor).
// Everything is read from the drawing on each call, so it follows undo.
#pragma once

#include <cstdint>
#include <vector>

#include "DocEngine/IntAncPropMgr.h"
#include "DocEngine/WNodeHandle.h"

struct LinkEntryRecord;

class DrawIntAncPropMgr : public IntAncPropMgr {
public:
    explicit DrawIntAncPropMgr(CDrawlibDoc* document) : IntAncPropMgr(document) {}

    std::vector<WNodeHandle> GetAnchorList() const;
    int GetAnchorCount() const { return static_cast<int>(GetAnchorList().size()); }
    WNodeHandle GetNodeFromAnchorList(int index) const;
    QvoString GetStrFromAnchorList(int index) const;
    // The anchor's page in the low 16 bits (0 out of range); `onMaster`
    // tells an anchor on a master layer, which shows on every page.
    std::uint32_t GetAnchorPage(int index, bool& onMaster) const;

    // The URLs the objects use, each once, in drawing order.
    std::vector<QvoString> GetUrlList() const;
    QvoString GetUrlString(int index) const;

    // Whether the record's page link names a page of the document and, with
    // "#name", an anchor shown on that page; `go` then shows that page.
    bool FollowInternalLink(const LinkEntryRecord& record, bool go) const;
    // Objects whose link points at the anchor lose it, as one undo step.
    bool BreakLinksToAnchor(const QvoString& anchorName) const;
};

// The page number of an object for the links list: 0 on the master page or
// off the pages.
std::uint32_t GetObjectPageNumber(CDrawlibDoc* document, const WNodeHandle& object);
// "_PAGE3#top" gives page 3 and "top"; false when the text is no page link.
bool ParsePageLink(const QvoString& text, int& page, QvoString& anchor);
