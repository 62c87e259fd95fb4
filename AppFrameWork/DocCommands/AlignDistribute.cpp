/*
 * Moves the selected objects so that their boxes line up or are evenly spaced. Apply collects one
 * Item per object and direction, Arrange fills in the shifts of each direction independently, and
 * the two shifts of an object are then applied as a single translation. The vectors for the two
 * directions run in parallel, so an index means the same object in both. The shifts are all worked
 * out before the transaction opens, and it opens only if some shift is not zero.
 */
#include "AppFrameWork/DocCommands/AlignDistribute.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageGeometry.h"
#include "Tools/ObjectGeometry.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace AlignDistribute {

namespace {

// One object seen along one direction. The shift starts at 0, so a kind that arranges nothing
// leaves the object in place.
struct Item {
    WNodeHandle node;
    double low, high;  // the box along the direction
    double shift = 0;
};

// Where kind puts an item in the span [low, high] of the reference; the
// shift to apply.
double AlignShift(int kind, const Item& item, double low, double high) {
    switch (kind) {
    case 1: return high - item.high;
    case 2: return low - item.low;
    // In a span from 0 to 100, an item from 10 to 30 has its middle at 20 and is shifted by 30 to
    // reach 50.
    case 3: return (low + high) / 2 - (item.low + item.high) / 2;
    default: return 0;
    }
}

// The point of an item that is spaced evenly: its high edge, its low edge or, for other kinds, its
// middle.
double Anchor(int kind, const Item& item) {
    switch (kind) {
    case 4: return item.high;
    case 5: return item.low;
    default: return (item.low + item.high) / 2;
    }
}

void Distribute(int kind, std::vector<Item>& items) {
    // The outermost two define the spacing, so with fewer than three items there is nothing
    // between them to place.
    if (items.size() < 3) return;
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    // Kind 7 is ordered by the middles. The sort is stable, so items with equal anchors stay in
    // the order they were collected.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return Anchor(kind == 7 ? 6 : kind, items[a]) < Anchor(kind == 7 ? 6 : kind, items[b]); });
    const Item& first = items[order.front()];
    const Item& last = items[order.back()];
    const size_t gaps = items.size() - 1;
    if (kind == 7) {
        double sizes = 0;
        for (const Item& item : items) sizes += item.high - item.low;
        // Boxes 0 to 10, 15 to 25 and 50 to 60 span 60 and fill 30, which leaves two gaps of 15;
        // the middle box then starts at 25. If the sizes add up to more than the span, the gap is
        // negative and the boxes overlap evenly.
        const double gap = ((last.high - first.low) - sizes) / double(gaps);
        double at = first.low;
        for (size_t i : order) {
            items[i].shift = at - items[i].low;
            at += items[i].high - items[i].low + gap;
        }
        return;
    }
    // Anchors at 0, 10 and 50 give a step of 25, so the middle one is shifted by 15. The division
    // needs at least one gap, which the size check at the top ensures.
    const double from = Anchor(kind, first), step = (Anchor(kind, last) - from) / double(gaps);
    for (size_t k = 0; k < order.size(); ++k) items[order[k]].shift = from + step * double(k) - Anchor(kind, items[order[k]]);
}

void Arrange(int kind, std::vector<Item>& items, double low, double high) {
    // The span matters to alignment alone; distribution works from the items themselves, so
    // choosing the page does not change its result.
    if (kind >= 1 && kind <= 3)
        for (Item& item : items) item.shift = AlignShift(kind, item, low, high);
    else if (kind >= 4 && kind <= 7)
        Distribute(kind, items);
}

}  // namespace

bool Apply(CDrawlibDoc& document, int horizontal, int vertical, bool toPage) {
    CDrawModel* model = document.GetDrawModel();
    if (!model) return false;
    std::vector<Item> across, up;
    std::optional<DocumentRect> all;
    for (const WNodeHandle& node : model->GetSelection()) {
        const NodeData* data = model->GetData(node);
        // Skipped objects neither move nor widen the reference box.
        if (!data || IsStructuralTreeType(data->treeType) || node.GetLocked()) continue;
        const std::optional<DocumentRect> box = ObjectBounds(*model, node);
        if (!box) continue;
        // Both vectors must grow together, because the shifts are later paired by index.
        across.push_back({node, box->left, box->right});
        up.push_back({node, box->bottom, box->top});
        // Vertical values grow upwards, so the union takes the larger top and the smaller bottom.
        all = all ? DocumentRect{std::min(all->left, box->left), std::max(all->top, box->top),
                                 std::max(all->right, box->right), std::min(all->bottom, box->bottom)}
                  : *box;
    }
    // A single object already fills the selection's box, so it can only be arranged against the
    // page. The test of all also guards its use on the next line.
    if (!all || (!toPage && across.size() < 2)) return false;
    DocumentRect reference = *all;
    if (toPage) {
        const ZoomRect page = ActivePageRect(*model);
        reference = {page.left, page.top, page.right, page.bottom};
    }
    Arrange(horizontal, across, reference.left, reference.right);
    Arrange(vertical, up, reference.bottom, reference.top);
    bool moves = false;
    for (size_t i = 0; i < across.size(); ++i) moves = moves || across[i].shift != 0 || up[i].shift != 0;
    // Leaving here keeps a command that moves nothing from adding an undo step.
    if (!moves) return false;
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kAlign);
    if (!transaction) return false;
    for (size_t i = 0; i < across.size(); ++i)
        if ((across[i].shift != 0 || up[i].shift != 0) &&
            !model->Transform(across[i].node, MATRIX::Translation(across[i].shift, up[i].shift))) {
            // Objects before this one may already have been moved; cancelling gives those moves
            // back.
            TRACancelTransaction(transaction);
            return false;
        }
    return TRALogTransaction(transaction);
}

}  // namespace AlignDistribute
