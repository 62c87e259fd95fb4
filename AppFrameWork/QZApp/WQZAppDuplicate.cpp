// New documents made from the active one: a duplicate of it, or a document
// of its selection (the selected objects, or the pages selected in the page
// sorter).
#include "AppFrameWork/QZApp/WQZApp.h"

#include <algorithm>
#include <set>

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/NativeXml.h"
#include "DocEngine/TransactionMgr.h"
#include "Utilities/CallJournal.h"

namespace {

// The child indices from the root down to the node.
std::vector<size_t> PathOf(const CDrawModel& model, WNodeHandle node) {
    std::vector<size_t> path;
    for (WNodeHandle parent = model.GetParent(node); parent; node = parent, parent = model.GetParent(node)) {
        const std::vector<WNodeHandle> children = model.GetChildren(parent);
        path.push_back(size_t(std::find(children.begin(), children.end(), node) - children.begin()));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

WNodeHandle NodeAt(const CDrawModel& model, const std::vector<size_t>& path) {
    WNodeHandle node = model.GetRoot();
    for (size_t index : path) {
        const std::vector<WNodeHandle> children = model.GetChildren(node);
        if (index >= children.size()) return WNodeHandle();
        node = children[index];
    }
    return node;
}

// The clone keeps only the kept nodes' pages (pages kept) or objects (objects
// kept, with the pages and layers that hold them).
void KeepOnly(CDrawModel& clone, const std::vector<WNodeHandle>& kept, bool pages) {
    std::set<WNodeHandle> keep(kept.begin(), kept.end());
    clone.BeginChanges();
    if (pages) {
        for (int index = clone.GetPageCount(); index >= 1; --index)
            if (!keep.count(clone.GetPage(index)) && clone.GetPageCount() > 1) clone.DeletePage(index);
    } else {
        std::vector<WNodeHandle> doomed;
        for (int index = 1; index <= clone.GetPageCount(); ++index)
            for (const WNodeHandle& layer : clone.GetChildren(clone.GetPage(index)))
                for (const WNodeHandle& object : clone.GetChildren(layer))
                    if (!keep.count(object)) doomed.push_back(object);
        for (const WNodeHandle& object : doomed) clone.DeleteNode(object);
    }
    clone.DeselectAll();
    clone.EndChanges();
}

}  // namespace

WQZDoc* WQZApp::MakeDocumentCopy(WQZDoc& source, const std::vector<WNodeHandle>* only, bool pages) {
    const CDrawModel* model = source.GetDrawModel();
    if (!model) return nullptr;
    std::vector<std::vector<size_t>> paths;
    if (only)
        for (const WNodeHandle& node : *only) paths.push_back(PathOf(*model, node));
    NativeXmlReadResult copy = DrawModelFromXml(DrawModelToXml(*model, {source.GetKeywords(), source.GetNotes()}));
    if (!copy.model) return nullptr;
    if (only) {
        std::vector<WNodeHandle> kept;
        for (const auto& path : paths)
            if (WNodeHandle node = NodeAt(*copy.model, path)) kept.push_back(node);
        KeepOnly(*copy.model, kept, pages);
    }
    WQZDoc* document = CreateBlankDocument();
    if (!document) return nullptr;
    document->ResetDrawing(std::move(copy.model));
    document->SetKeywords(source.GetKeywords());
    document->SetNotes(source.GetNotes());
    document->SetModifiedFlag(true);
    for (const auto& view : document->GetViews())
        if (auto* qzView = dynamic_cast<WQZView*>(view.get())) {
            qzView->OnPageCountChanged();
            qzView->InvalidateRect(nullptr, true);
        }
    return document;
}
