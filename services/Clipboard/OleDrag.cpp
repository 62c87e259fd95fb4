#include "services/Clipboard/OleDrag.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "AppFrameWork/Paste/PasteFormats.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "Tools/ObjectGeometry.h"
#include "Utilities/CallJournal.h"
#include "services/Clipboard/ClipboardDrawing.h"
#include "services/Clipboard/DrawSrvrItem.h"
#include "services/Clipboard/WClipboardManager.h"

namespace {

// Valid while a drag started here runs.
struct DragState {
    WQZView* sourceView = nullptr;
    ClipboardPoint start;
    int result = 0;
};

DragState& Drag() {
    static DragState state;
    return state;
}

OleDragRunner& Runner() {
    static OleDragRunner runner;
    return runner;
}

// Clears the source view on every way out of the drag.
class DragScope {
public:
    DragScope(WQZView* view, ClipboardPoint start) { Drag() = DragState{view, start, 0}; }
    ~DragScope() { Drag().sourceView = nullptr; }
    DragScope(const DragScope&) = delete;
    DragScope& operator=(const DragScope&) = delete;
};

// The area the selection covers.
std::optional<DocumentRect> SelectionArea(const CDrawModel& model) { return ObjectsBounds(model, model.GetSelection()); }

}  // namespace

void SetOleDragRunner(OleDragRunner runner) { Runner() = std::move(runner); }

ClipboardPoint GetOleDragStartPoint() { return Drag().start; }

bool IsDragFromSameDocument(WQZView* view) {
    const WQZView* source = Drag().sourceView;
    return source && view && view->GetDrawlibDocument() &&
           view->GetDrawlibDocument() == source->GetDrawlibDocument();
}

int StartOleItemDragDrop(WQZView* view, ClipboardPoint point, int flags) {
    CDrawlibDoc* document = view ? view->GetDrawlibDocument() : nullptr;
    if (!document || !document->GetDrawModel()) return 0;
    QvoUtils::JournalStep("StartOleItemDragDrop");

    // TODO: the engine's drag-mode query (an empty area at the point when
    // it answers true); until it exists the selection's area is dragged.
    const DocumentRect at{double(point.x), double(point.y), double(point.x), double(point.y)};
    const DocumentRect area = SelectionArea(*document->GetDrawModel()).value_or(at);
    OleDragRequest request;
    request.view = view;
    request.width = DocumentToHimetric(area.Width());
    request.height = DocumentToHimetric(area.Height());
    if (area.Contains({double(point.x), double(point.y)})) {
        request.offsetX = DocumentToHimetric(point.x - area.left);
        request.offsetY = DocumentToHimetric(point.y - area.bottom);  // up from the lower edge
    }
    request.documentHasName = !document->GetPathName().IsEmpty();

    DragScope scope(view, point);
    // The drag offers what a copy offers, rendered when the drop asks.
    auto server = std::make_shared<CDrawSrvrItem>(document);
    if (server->MakeClipboardClone())
        request.data = server
                           ->CreateClipDataSource(request.documentHasName, OleItemSize{request.offsetX, request.offsetY},
                                                  OleItemSize{request.width, request.height}, true)
                           ->GetDataObject();
    // TODO: the view's off-screen image brought up to date first.
    const unsigned effect = Runner() ? Runner()(request) : kDropEffectNone;
    // TODO: with flags set, the application's drag-and-drop handler's
    // drop-handled query ends the drag here.
    (void)flags;
    if (effect == kDropEffectNone) Drag().result = 1;
    // TODO: the view's selection box refreshed, and after a move alone
    // (effect & 6 == 2) the state machine's standard delete response.
    return Drag().result;
}

bool CopyObjectToClipboard(CDrawlibDoc* document, unsigned /*flags*/, void* /*context*/) {
    if (!document || !document->GetDrawModel()) return false;
    const CDrawModel& model = *document->GetDrawModel();
    if (model.GetSelectionCount() == 0) return false;

    auto item = std::make_shared<ClipboardServerItem>();
    item->document = document;
    if (!document->GetPathName().IsEmpty()) {
        const WNodeHandle page = model.GetPageOf(model.GetFirstSelected());
        if (!page.IsNull()) {
            bool all = true;
            for (WNodeHandle node = model.GetNextInTree(page, page); node; node = model.GetNextInTree(node, page)) {
                const NodeData* data = model.GetData(node);
                const bool topObject = data && data->treeType != TREE_LAYER &&
                                       model.GetParent(node) == model.GetLayerOf(node);
                if (topObject && !model.IsSelected(node)) {
                    all = false;
                    break;
                }
            }
            item->allSelected = all;
        }
    }
    // A copy that cannot be cloned leaves the clipboard as it was; the formats
    // other programs read are rendered only when they ask.
    auto server = std::make_shared<CDrawSrvrItem>(document);
    if (QvoUtils::FailurePoint("CopyObjectToClipboard") || !server->MakeClipboardClone()) return false;
    const OleItemRect& extents = server->ComputeExtents(false);
    const OleItemSize size{std::int32_t(std::llabs(std::int64_t(extents.right) - extents.left) / 100),
                           std::int32_t(std::llabs(std::int64_t(extents.top) - extents.bottom) / 100)};
    item->server = server->CreateClipDataSource(true, std::nullopt, size);
    item->data = item->server->GetDataObject();
    QvoClip::SetClipboardDataObject(item->data);

    if (QvoClip::GetClipboardDataObject() != item->data) return false;
    if (WClipboardManager* manager = GetApplicationClipboardManager())
        OleItemHolder::Reset(manager->GetHolder(), item);
    return true;
}

bool ServesOnlyClipboardItems(CDrawlibDoc* document) {
    // Documents are never embedded here, and the only server item a document
    // gets is the one made for the clipboard.
    return document != nullptr;
}
