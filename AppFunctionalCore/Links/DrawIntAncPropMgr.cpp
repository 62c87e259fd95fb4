/*
 * Answers questions about anchors, URLs and page links by walking the drawing's tree afresh on
 * each call; nothing is cached here. The indexed getters rebuild the matching list and pick one
 * entry from it, so an index means a place in the current drawing order. Following a link parses
 * its text, checks the page and then looks for the anchor among those lists. Breaking links is the
 * one operation that changes the document, and it does so through a temporary selection.
 */
#include "AppFunctionalCore/Links/DrawIntAncPropMgr.h"

#include <charconv>
#include <string>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/Links/LinkEntries.h"
#include "AppFunctionalCore/ToolbarItems/InternetItems.h"
#include "DocEngine/AnchorPageLink.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/TransactionMgr.h"

namespace {

// Every object of the drawing in walk order (pages, their layers, groups).
template <typename Visit>
void ForEachObject(const CDrawModel& model, Visit visit) {
    const WNodeHandle root = model.GetRoot();
    for (WNodeHandle node = model.GetNextInTree(root, root); node; node = model.GetNextInTree(node, root)) {
        const NodeData* data = model.GetData(node);
        if (data && !IsStructuralTreeType(data->treeType)) visit(node, *data);
    }
}

const CDrawModel* DrawingOf(CDrawlibDoc* document) { return document ? document->GetDrawModel() : nullptr; }

bool OnMasterLayer(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* layer = model.GetData(model.GetLayerOf(node));
    return layer && layer->master;
}

}  // namespace

std::uint32_t GetObjectPageNumber(CDrawlibDoc* document, const WNodeHandle& object) {
    const CDrawModel* model = DrawingOf(document);
    if (!model || !object || !model->GetLayerOf(object)) return 0;
    const WNodeHandle layer = model->GetLayerOf(object);
    // Objects on a master or special layer belong to no single page, so they report 0 before any
    // page lookup is made.
    if (layer.IsMasterLayer() || layer.IsLayerSpecial()) return 0;
    const int page = PAGE_GetPageNums(document, object);
    return page > 0 ? static_cast<std::uint32_t>(page & 0xFFFF) : 0;
}

// For "3#top" after the prefix, the page is 3 and the anchor "top"; for "3" alone the anchor is
// empty. The outputs stay untouched when the prefix or number is wrong, but a bare "3#" returns
// false after both have been written, so they should be read only on success.
bool ParsePageLink(const QvoString& text, int& page, QvoString& anchor) {
    const QvoString prefix = GetPXATRAANCHORPAGEString();
    if (!text.StartsWith(prefix)) return false;
    const std::string rest = text.Mid(prefix.length()).ToUtf8();
    const size_t hash = rest.find('#');
    const std::string number = rest.substr(0, hash);
    int value = -1;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // The first character is tested because from_chars would accept a minus sign. The number must
    // also fill the whole part before the hash, so "3x" fails, and a value too large for an int
    // fails through the error code.
    if (number.empty() || number[0] < '0' || number[0] > '9' || result.ec != std::errc() || result.ptr != number.data() + number.size()) return false;
    page = value;
    anchor = hash == std::string::npos ? QvoString() : QvoString::FromUtf8(rest.substr(hash + 1));
    return hash == std::string::npos || !anchor.IsEmpty();
}

std::vector<WNodeHandle> DrawIntAncPropMgr::GetAnchorList() const {
    std::vector<WNodeHandle> anchors;
    if (const CDrawModel* model = DrawingOf(GetDocument()))
        ForEachObject(*model, [&](const WNodeHandle& node, const NodeData& data) {
            if (!data.extras->bookmark.IsEmpty()) anchors.push_back(node);
        });
    return anchors;
}

WNodeHandle DrawIntAncPropMgr::GetNodeFromAnchorList(int index) const {
    const std::vector<WNodeHandle> anchors = GetAnchorList();
    // Indexes hold only until the drawing changes, since the list is rebuilt per call. One out of
    // range gives an empty handle.
    return index >= 0 && index < static_cast<int>(anchors.size()) ? anchors[index] : WNodeHandle();
}

QvoString DrawIntAncPropMgr::GetStrFromAnchorList(int index) const {
    const CDrawModel* model = DrawingOf(GetDocument());
    const NodeData* data = model ? model->GetData(GetNodeFromAnchorList(index)) : nullptr;
    return data ? data->extras->bookmark : QvoString();
}

std::uint32_t DrawIntAncPropMgr::GetAnchorPage(int index, bool& onMaster) const {
    // Set before the early return, so the caller has a defined value even when the index is out of
    // range.
    onMaster = false;
    const WNodeHandle node = GetNodeFromAnchorList(index);
    const CDrawModel* model = DrawingOf(GetDocument());
    if (!node || !model) return 0;
    onMaster = OnMasterLayer(*model, node);
    return GetObjectPageNumber(GetDocument(), node);
}

std::vector<QvoString> DrawIntAncPropMgr::GetUrlList() const {
    std::vector<QvoString> urls;
    if (const CDrawModel* model = DrawingOf(GetDocument()))
        ForEachObject(*model, [&](const WNodeHandle&, const NodeData& data) {
            const QvoString& url = data.extras->url;
            // The first object using a URL decides its place in the list; later uses are skipped.
            // The comparison is exact, so two spellings of an address stay two entries.
            if (!url.IsEmpty() && std::find(urls.begin(), urls.end(), url) == urls.end()) urls.push_back(url);
        });
    return urls;
}

QvoString DrawIntAncPropMgr::GetUrlString(int index) const {
    const std::vector<QvoString> urls = GetUrlList();
    return index >= 0 && index < static_cast<int>(urls.size()) ? urls[index] : QvoString();
}

bool DrawIntAncPropMgr::FollowInternalLink(const LinkEntryRecord& record, bool go) const {
    CDrawlibDoc* document = GetDocument();
    int page = -1;
    QvoString anchor;
    if (!document || !ParsePageLink(record.text.Trimmed(), page, anchor)) return false;
    if (page < 1 || page > PAGE_GetNumPages(document)) return false;
    if (!anchor.IsEmpty()) {
        bool found = false;
        const std::vector<WNodeHandle> anchors = GetAnchorList();
        for (int i = 0; i < static_cast<int>(anchors.size()) && !found; ++i) {
            bool master = false;
            const std::uint32_t anchorPage = GetAnchorPage(i, master);
            // Several objects may carry the same name, so the search goes on until one is on the
            // wanted page. The master test stands apart because the page number of a master-layer
            // object is 0 and would match no page.
            found = GetStrFromAnchorList(i) == anchor && (master || static_cast<int>(anchorPage) == page);
        }
        if (!found) return false;
    }
    if (go)
        if (auto* qzDocument = dynamic_cast<WQZDoc*>(document)) qzDocument->GotoPageNumber(page);
    return true;
}

bool DrawIntAncPropMgr::BreakLinksToAnchor(const QvoString& anchorName) const {
    CDrawlibDoc* document = GetDocument();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || anchorName.IsEmpty()) return false;
    // The objects are gathered first and changed afterwards, so the tree is not altered during the
    // walk.
    std::vector<WNodeHandle> linked;
    ForEachObject(*model, [&](const WNodeHandle& node, const NodeData& data) {
        int page = 0;
        QvoString anchor;
        // The page in the link is ignored: both "3#top" and "5#top" after the prefix count as
        // links to "top".
        if (ParsePageLink(data.extras->url, page, anchor) && anchor == anchorName) linked.push_back(node);
    });
    if (linked.empty()) return false;
    const std::vector<WNodeHandle> saved = model->GetSelection();
    // The linked objects stand in as the selection while the URL change is applied. The saved
    // selection is put back whether or not the change succeeds.
    model->ReplaceSelection(linked);
    WPropURLInfo none;
    none.changeBits = 0x2;
    const bool done = ApplyURLInfo(document, none);
    model->ReplaceSelection(saved);
    return done;
}
