/*
 * Carries out the engine's transaction steps and registers a handler for each step kind. A handler
 * that needs values casts them from the passed record and refuses a wrong type, then works on the
 * model or document reached through the transaction's manager. Property changes mostly run through
 * ChangeWhere, which skips nodes that already match, while reordering gathers the selection in
 * draw order, splits it by parent and treats each run separately. A handler's result tells whether
 * the step took effect, so a step that finds nothing to do generally returns false.
 */
#include "DocEngine/EnginePerformers.h"

#include "DocEngine/BitmapEffectSteps.h"
#include "DocEngine/BitmapMask.h"

#include <algorithm>

#include "DocEngine/BitmapModePerformers.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/DrawingProfileSteps.h"
#include "DocEngine/Guidelines.h"
#include "DocEngine/LayerLoggers.h"
#include "DocEngine/NudgeSettings.h"
#include "DocEngine/ObjectCopy.h"
#include "DocEngine/PageSteps.h"
#include "DocEngine/ObjectDataPerformers.h"
#include "DocEngine/RollOvers.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionRecords.h"

namespace {

// The pointer is dereferenced without a test, so the transaction must have a manager that holds a
// model.
CDrawModel& ModelOf(TRANSACTION& transaction) { return *transaction.manager->GetModel(); }

// Accepts null, so the result of GetData can be passed in directly.
bool IsObject(const NodeData* data) { return data && !IsStructuralTreeType(data->treeType); }

// The selected objects in the order they are drawn, bottom first.
std::vector<WNodeHandle> SelectedObjects(const CDrawModel& model) {
    std::vector<WNodeHandle> objects;
    for (const WNodeHandle& node : model.GetSelection())
        if (IsObject(model.GetData(node))) objects.push_back(node);
    // The selection's own order is not relied on: the tree is walked from the root and selected
    // nodes are picked up as they are met. The walk ends as soon as all of them are found.
    std::vector<WNodeHandle> ordered;
    const WNodeHandle root = model.GetRoot();
    for (WNodeHandle node = model.GetNextInTree(root, root); node && ordered.size() < objects.size();
         node = model.GetNextInTree(node, root))
        if (std::find(objects.begin(), objects.end(), node) != objects.end()) ordered.push_back(node);
    return ordered;
}

// Changes each node the test picks; false when it picked none.
template <typename Test, typename Change>
bool ChangeWhere(CDrawModel& model, const std::vector<WNodeHandle>& nodes, Test test, Change change) {
    // Nodes that fail the test are passed over without a ModifyData call, so a request that
    // matches the present state gives false. A failed change stops at once; nodes changed before
    // it are not restored here.
    bool any = false;
    for (const WNodeHandle& node : nodes) {
        const NodeData* data = model.GetData(node);
        if (!IsObject(data) || !test(*data)) continue;
        if (!model.ModifyData(node, change)) return false;
        any = true;
    }
    return any;
}

// Works on the named nodes, or on the selection when none are named. Existence is checked for the
// whole list before the first change, so one unknown node refuses the step with nothing altered.
bool Lock(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<ObjectLockValues>(&data);
    if (!values) return false;
    CDrawModel& model = ModelOf(transaction);
    const std::vector<WNodeHandle> nodes = values->nodes.empty() ? model.GetSelection() : values->nodes;
    for (const WNodeHandle& node : nodes)
        if (!model.Contains(node)) return false;
    // Locking passes over objects held by an internal lock and those the user has locked already,
    // so their lock kind is not overwritten.
    if (values->lockState)
        return ChangeWhere(
            model, nodes, [](const NodeData& d) { return d.lockKind != LOCK_INTERNAL && !IsUserLocked(d); },
            [](NodeData& d) {
                d.flags |= NODE_LOCKED;
                d.lockKind = LOCK_ALL;
            });
    return ChangeWhere(model, nodes, IsUserLocked, [](NodeData& d) {
        d.flags &= ~NODE_LOCKED;
        // Only the kind that locking sets is reset; another lock kind on the object survives the
        // unlock.
        if (d.lockKind == LOCK_ALL) d.lockKind = LOCK_NONE;
    });
}

bool SetOverprint(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<OverprintValues>(&data);
    if (!values) return false;
    // Any attribute other than 0 means the fill, and 0 means the outline.
    const bool fill = values->attribute != 0, on = values->value != 0;
    const unsigned flag = fill ? NODE_OVERPRINT_FILL : NODE_OVERPRINT_OUTLINE;
    CDrawModel& model = ModelOf(transaction);
    // An object is changed only if it draws the part in question and its flag differs from the
    // wanted state, so objects without that fill or outline never gain the flag.
    return ChangeWhere(
        model, model.GetSelection(),
        [&](const NodeData& d) { return DrawsOverprintPart(d, fill) && ((d.flags & flag) != 0) != on; },
        [&](NodeData& d) { d.flags = on ? d.flags | flag : d.flags & ~flag; });
}

// The selected objects of each parent, bottom first, by parent.
std::vector<std::vector<WNodeHandle>> SelectedByParent(const CDrawModel& model) {
    // Nodes arrive bottom first and are appended to their parent's run, so each run is in draw
    // order too. A run is created with its first node, which makes r.front() valid here and in the
    // handlers that use the runs.
    std::vector<std::vector<WNodeHandle>> runs;
    for (const WNodeHandle& node : SelectedObjects(model)) {
        auto run = std::find_if(runs.begin(), runs.end(), [&](const std::vector<WNodeHandle>& r) {
            return model.GetParent(r.front()) == model.GetParent(node);
        });
        if (run == runs.end()) runs.push_back({node});
        else run->push_back(node);
    }
    return runs;
}

bool Contains(const std::vector<WNodeHandle>& nodes, const WNodeHandle& node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

enum class Arrangement { ToBack, ForwardOne, BackOne, Reverse, ToFront };

// Reorders one run among its siblings. The return value is false when a move fails, while `moved`
// records whether a move was attempted; a run already in place gives true and leaves `moved`
// alone. The run must hold at least one node, all with the same parent, bottom first.
bool ArrangeRun(CDrawModel& model, const std::vector<WNodeHandle>& run, Arrangement arrangement, bool& moved) {
    const WNodeHandle parent = model.GetParent(run.front());
    auto move = [&](const WNodeHandle& node, const WNodeHandle& before) {
        moved = true;
        return model.MoveNode(node, parent, before);
    };
    switch (arrangement) {
    case Arrangement::ToBack: {
        // Finds the lowest sibling outside the run, the node the run has to go beneath.
        WNodeHandle first = model.GetFirstChild(parent);
        while (first && Contains(run, first)) first = model.GetNext(first);
        // Already at the bottom: every node below the first other one is selected.
        if (!first) return true;
        bool below = true;
        // The run is in place only if nothing above that sibling is selected. With siblings A B C
        // D from the bottom and B and D selected, `first` is A, B is found above it, and the moves
        // below give B D A C.
        for (WNodeHandle n = model.GetNext(first); n && below; n = model.GetNext(n)) below = !Contains(run, n);
        if (below) return true;
        // Each node is put directly before the same sibling, so going through the run bottom first
        // keeps its inner order.
        for (const WNodeHandle& node : run)
            if (!move(node, first)) return false;
        return true;
    }
    case Arrangement::ToFront: {
        WNodeHandle last = model.GetLastChild(parent);
        while (last && Contains(run, last)) last = model.GetPrevious(last);
        if (!last) return true;
        bool above = true;
        // The mirror of the test for the back: a selected node beneath the highest unselected one
        // means there is work to do.
        for (WNodeHandle n = model.GetPrevious(last); n && above; n = model.GetPrevious(n)) above = !Contains(run, n);
        if (above) return true;
        // An empty handle as the place to insert before means the end of the list, which is the
        // front. With A and C selected in A B C D, the result is B D A C.
        for (const WNodeHandle& node : run)
            if (!move(node, WNodeHandle())) return false;
        return true;
    }
    case Arrangement::ForwardOne:
        // Goes from the top down so that selected neighbours advance together. With A and B
        // selected in A B C D, B passes C first and then A does, giving C A B D. A node whose next
        // sibling is selected stays put, so a run already at the front does not change places
        // within itself.
        for (auto it = run.rbegin(); it != run.rend(); ++it) {
            const WNodeHandle next = model.GetNext(*it);
            if (next && !Contains(run, next) && !move(*it, model.GetNext(next))) return false;
        }
        return true;
    case Arrangement::BackOne:
        // Goes from the bottom up for the same reason: with C and D selected in A B C D, C passes
        // B and then D does, giving A C D B.
        for (const WNodeHandle& node : run) {
            const WNodeHandle previous = model.GetPrevious(node);
            if (previous && !Contains(run, previous) && !move(node, previous)) return false;
        }
        return true;
    case Arrangement::Reverse: {
        if (run.size() < 2) return true;
        std::vector<WNodeHandle> order = model.GetChildren(parent);
        size_t next = run.size();
        // Selected slots are refilled from the end of the run while the others keep their node.
        // With A, B and D selected in A B C D, the order becomes D B C A.
        for (WNodeHandle& slot : order)
            if (Contains(run, slot)) slot = run[--next];
        // All children are sent to the end one after another, the unselected ones too, since this
        // is what leaves the list exactly in `order`.
        for (const WNodeHandle& node : order)
            if (!move(node, WNodeHandle())) return false;
        return true;
    }
    }
    return false;
}

// Wraps one arrangement as a handler. The step counts only if at least one run moved, so sending
// to the back what is at the back already returns false.
TransactionParameterHandler Arrange(Arrangement arrangement) {
    return [arrangement](TRANSACTION& transaction, QvoUtils::Any&&) {
        CDrawModel& model = ModelOf(transaction);
        bool moved = false;
        for (const std::vector<WNodeHandle>& run : SelectedByParent(model))
            if (!ArrangeRun(model, run, arrangement, moved)) return false;
        return moved;
    };
}

bool IsOrdinaryLayer(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    return data && data->treeType == TREE_LAYER && !node.IsLayerSpecial() && !node.IsMasterLayer();
}

// The top (front) or bottom ordinary layer of the layer's page; the layer
// itself when it has none further that way.
WNodeHandle OutermostLayer(const CDrawModel& model, const WNodeHandle& layer, bool front) {
    // The scan does not stop at special or master layers but goes on to the end of the siblings,
    // and the last ordinary layer met wins.
    WNodeHandle found = layer;
    for (WNodeHandle n = front ? model.GetNext(layer) : model.GetPrevious(layer); n;
         n = front ? model.GetNext(n) : model.GetPrevious(n))
        if (IsOrdinaryLayer(model, n)) found = n;
    return found;
}

// Objects lying directly on a layer go to the front of the page's top
// layer or the back of its bottom one; on that layer already, to the front
// or back of it.
TransactionParameterHandler ArrangeOnPage(bool front) {
    return [front](TRANSACTION& transaction, QvoUtils::Any&&) {
        CDrawModel& model = ModelOf(transaction);
        bool moved = false;
        for (const std::vector<WNodeHandle>& run : SelectedByParent(model)) {
            const WNodeHandle layer = model.GetParent(run.front());
            // Runs whose parent is not an ordinary layer, such as objects inside a group, are left
            // where they are and do not fail the step.
            if (!IsOrdinaryLayer(model, layer)) continue;
            const WNodeHandle target = OutermostLayer(model, layer, front);
            if (target == layer) {
                if (!ArrangeRun(model, run, front ? Arrangement::ToFront : Arrangement::ToBack, moved)) return false;
                continue;
            }
            // The target's first child is read once, before the loop, so each node lands before
            // the same sibling and the run keeps its order. For the front, or for an empty target
            // layer, the handle is empty and the nodes are appended.
            const WNodeHandle before = front ? WNodeHandle() : model.GetFirstChild(target);
            for (const WNodeHandle& node : run)
                if (!model.MoveNode(node, target, before)) return false;
            moved = true;
        }
        return moved;
    };
}

bool UpdateUrl(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<UrlUpdateValues>(&data);
    if (!values) return false;
    CDrawModel& model = ModelOf(transaction);
    // Alternative text is a step of its own: address, bookmark, boundary and colours stay
    // untouched.
    if (values->selector == kUrlAltTextSelector) {
        const QvoString& alt = values->altName.name;
        return ChangeWhere(
            model, model.GetSelection(), [&](const NodeData& d) { return d.extras.get().urlAltText != alt; },
            [&](NodeData& d) { d.extras.edit().urlAltText = alt; });
    }
    const bool address = values->selector == 0;
    // For a bookmark the name counts only when bit 1 of the flags is set; otherwise the text is
    // empty and the bookmark is cleared.
    const QvoString text = address ? values->info.url : (values->altName.flags & 1) ? values->altName.name : QvoString();
    // The boundary changes with the address only when the step carries one.
    const bool boundary = address && (values->info.values[0] & kUrlBoundaryGiven) != 0;
    const int region = values->info.values[3];
    // The region is checked only when the step supplies one, so whatever stands in that slot
    // otherwise does no harm.
    if (boundary && (region < 0 || region > 2)) return false;
    const bool front = address && (values->info.values[0] & kUrlFrontColorGiven) != 0;
    const bool back = address && (values->info.values[0] & kUrlBackColorGiven) != 0;
    const bool keepAddress = address && (values->info.values[0] & kUrlAddressKept) != 0;
    const CLR_COLORSPEC& frontColor = values->info.colors[0];
    const CLR_COLORSPEC& backColor = values->info.colors[1];
    return ChangeWhere(
        model, model.GetSelection(),
        [&](const NodeData& d) {
            // This test compares the same fields, under the same conditions, as the change below
            // writes. A field added to one must be added to the other, or objects would be skipped
            // wrongly or changed for nothing.
            const ObjectExtras& e = d.extras.get();
            return (!keepAddress && (address ? e.url : e.bookmark) != text) || (boundary && e.urlBoundary != region) ||
                   (front && !(e.urlFrontColor == frontColor)) || (back && !(e.urlBackColor == backColor));
        },
        [&](NodeData& d) {
            ObjectExtras& e = d.extras.edit();
            if (!keepAddress) (address ? e.url : e.bookmark) = text;
            if (boundary) e.urlBoundary = region;
            if (front) e.urlFrontColor = frontColor;
            if (back) e.urlBackColor = backColor;
        });
}

bool ReplaceObject(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<ObjectReplaceValues>(&data);
    if (!values) return false;
    CDrawModel& model = ModelOf(transaction);
    // A null handle stands for the first selected object.
    const WNodeHandle replaced = values->replaced.IsNull() ? model.GetFirstSelected() : values->replaced;
    const WNodeHandle& replacement = values->replacement;
    if (!model.Contains(replaced) || !model.Contains(replacement) || replaced == replacement) return false;
    if (!IsObject(model.GetData(replaced)) || !IsObject(model.GetData(replacement))) return false;
    // The replacement may not lie inside what it replaces.
    for (WNodeHandle up = model.GetParent(replacement); up; up = model.GetParent(up))
        if (up == replaced) return false;
    // Read now, because the replaced node is gone by the time the selection is passed on.
    const bool selected = model.IsSelected(replaced);
    // The replaced node marks the position, so the replacement is moved in front of it before it
    // is deleted; the other way round there would be no place to insert at.
    if (!model.MoveNode(replacement, model.GetParent(replaced), replaced) || !model.DeleteNode(replaced)) return false;
    if (selected) model.Select(replacement);
    return true;
}

bool CopyToLayer(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<PageCopyToValues>(&data);
    if (!values) return false;
    CDrawModel& model = ModelOf(transaction);
    // The handle is looked up only after Contains confirms it, and an unknown layer becomes null
    // and is refused below.
    const NodeData* layer = model.Contains(values->layer) ? model.GetData(values->layer) : nullptr;
    const std::vector<WNodeHandle> objects = SelectedObjects(model);
    if (!layer || layer->treeType != TREE_LAYER || objects.empty()) return false;
    // Success means a copy for each selected object; a shorter result fails the step.
    return CopyObjects(model, objects, model, values->layer).size() == objects.size();
}

bool RevertToMaster(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<CloneRevertValues>(&data);
    if (!values) return false;
    const CloneUser& revert = values->record;
    CDrawModel& model = ModelOf(transaction);
    bool any = false;
    for (const WNodeHandle& node : model.GetSelection()) {
        const NodeData* clone = model.GetData(node);
        // A cloneOf of 0 marks an object that is no clone. Such objects, and clones whose master
        // is not found, are passed over and do not fail the step.
        const NodeData* master = clone && clone->geometry.cloneOf ? model.GetData(model.FindObject(clone->geometry.cloneOf)) : nullptr;
        if (!master) continue;
        // Both nodes are copied by value, so the change and the comparison after it do not depend
        // on pointers into the model.
        const NodeData from = *master;
        const NodeData before = *clone;
        if (!model.ModifyData(node, [&](NodeData& d) {
                if (revert.fill) d.fill = from.fill;
                if (revert.outline) d.outline = from.outline;
                if (revert.shape) {
                    // The clone's own link is kept aside while the geometry is replaced; without
                    // this it would take over the master's cloneOf and lose its tie to the master.
                    const std::uint32_t cloneOf = d.geometry.cloneOf;
                    d.geometry = from.geometry;
                    d.geometry.cloneOf = cloneOf;
                }
                if (revert.transform) d.matrix = from.matrix;
            }))
            return false;
        // The node is compared with its earlier content, so clones that already match their
        // masters in the chosen parts leave the result false.
        any = any || !(*model.GetData(node) == before);
    }
    return any;
}

bool SetFacing(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<PageFacingValues>(&data);
    // The setting belongs to the document, not the model, so a manager without a document refuses
    // the step.
    CDrawlibDoc* document = transaction.manager->GetDocument();
    if (!values || !document) return false;
    CDocPrefs prefs(*document);
    return prefs.SetFacingPages(values->on != 0);
}

bool SetUpPage(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<PageSetupValues>(&data);
    CDrawlibDoc* document = transaction.manager->GetDocument();
    if (!values || !document) return false;
    const auto [paperChanged, orientationChanged, sizeChanged] = values->flags;
    // A size is checked only when it is marked as changed, and before any preference is touched.
    if (sizeChanged && (values->width <= 0 || values->height <= 0)) return false;
    // The page layout is always the record's; paper, size and orientation
    // only where the record says they changed (the background, which this
    // engine does not keep, changes otherwise).
    CDocPrefs prefs(*document);
    // The settings are applied from left to right, and the first setter that returns false ends
    // the chain with the later ones not applied. Orientation is written again after a change of
    // size, even if the record does not mark the orientation as changed.
    return (!paperChanged || prefs.SetPaperType(values->paperType)) &&
           (!sizeChanged || prefs.SetPageSize(values->width, values->height)) &&
           (!(orientationChanged || sizeChanged) || prefs.SetLandscape(values->orientation == 1)) &&
           prefs.SetPageLayoutType(static_cast<short>(values->layout[PageLayoutValue::kLayoutType])) &&
           prefs.SetFacingPages(values->layout[PageLayoutValue::kFacingPages] != 0) &&
           prefs.SetFacingPagesStartOn(values->layout[PageLayoutValue::kFacingStartOn]);
}

// The most pixels an inflated bitmap may have: what one entry of the
// native file holds (four bytes each).
constexpr long long kMaxInflatedPixels = (256ll << 20) / 4;
// Both limits apply: 65535 by 1024 pixels stays within the 67108864 allowed, while 65535 by 1025
// exceeds it.
constexpr int kMaxBitmapSide = 65535;

// Adds transparent margins around the selected bitmaps, the given number of pixels on each side:
// 100 by 50 with margins 10 and 5 becomes 120 by 60. Sizes are checked in a first pass, so one
// bitmap that would grow too large refuses the step before any is altered.
bool InflateBitmaps(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<BitmapInflateValues>(&data);
    if (!values || values->horizontal < 0 || values->vertical < 0) return false;
    if (values->horizontal == 0 && values->vertical == 0) return false;
    CDrawModel& model = ModelOf(transaction);
    std::vector<WNodeHandle> bitmaps;
    for (const WNodeHandle& node : model.GetSelection()) {
        const NodeData* d = model.GetData(node);
        if (!d || d->treeType != TREE_OBJECT || d->objectType != OBJ_BITMAP_IMAGE) continue;
        const BitmapContent& bitmap = d->geometry.bitmap.get();
        // Bitmaps linked to a file and those without a pixel size are skipped, which also keeps
        // the divisions by width and height below away from zero.
        if (!bitmap.linkedFile.IsEmpty() || bitmap.pixelWidth <= 0 || bitmap.pixelHeight <= 0) continue;
        // The long long factor keeps large margins from overflowing int before the limits are
        // tested.
        const long long width = bitmap.pixelWidth + 2ll * values->horizontal;
        const long long height = bitmap.pixelHeight + 2ll * values->vertical;
        if (width > kMaxBitmapSide || height > kMaxBitmapSide || width * height > kMaxInflatedPixels) return false;
        bitmaps.push_back(node);
    }
    for (const WNodeHandle& node : bitmaps) {
        const bool changed = model.ModifyData(node, [&](NodeData& d) {
            BitmapContent& bitmap = d.geometry.bitmap.edit();
            const int dx = values->horizontal, dy = values->vertical;
            const int width = bitmap.pixelWidth + 2 * dx, height = bitmap.pixelHeight + 2 * dy;
            std::vector<std::uint32_t> pixels(size_t(width) * size_t(height), 0);  // transparent
            const std::vector<std::uint32_t>& old = bitmap.pixels.get();
            // Old row r goes to row r + dy, starting at column dx; with width 120, dx 10 and dy 5,
            // row 0 starts at index 610. The size test stops at the last complete row, so a pixel
            // array shorter than its stated size is not read past its end.
            for (int row = 0; row < bitmap.pixelHeight && size_t(row + 1) * bitmap.pixelWidth <= old.size(); ++row)
                std::copy_n(old.begin() + size_t(row) * bitmap.pixelWidth, bitmap.pixelWidth,
                            pixels.begin() + size_t(row + dy) * width + dx);
            // The box keeps the size of a pixel.
            const double pixelW = d.geometry.w / bitmap.pixelWidth, pixelH = d.geometry.h / bitmap.pixelHeight;
            // The box grows in proportion: 100 pixels across a width of 200 are 2 units each, so a
            // margin of 10 moves x back by 20 and makes the width 240, still 2 units for each of
            // the 120 pixels.
            d.geometry.x -= dx * pixelW, d.geometry.w += 2 * dx * pixelW;
            d.geometry.y -= dy * pixelH, d.geometry.h += 2 * dy * pixelH;
            // The new size is stored only now, since the row copy and the pixel scale above need
            // the old one.
            bitmap.pixelWidth = width, bitmap.pixelHeight = height;
            bitmap.pixels = std::move(pixels);
        });
        if (!changed) return false;
    }
    // False when the selection held no bitmap that could be inflated.
    return !bitmaps.empty();
}

}  // namespace

// An object draws the fill part if it has a fill, and the outline part if its outline is wider
// than 0. Guidelines count for neither.
bool DrawsOverprintPart(const NodeData& data, bool fill) {
    if (data.treeType != TREE_OBJECT || data.objectType == OBJ_GUIDELINE) return false;
    return fill ? !data.fill.IsNone() : data.outline.width > 0;
}

// Either sign is enough. Lock sets both and its unlock clears both, so an object carrying just one
// of them can still be unlocked.
bool IsUserLocked(const NodeData& data) { return (data.flags & NODE_LOCKED) || data.lockKind == LOCK_ALL; }

// Registers each step kind with its identifier and handler. The arranging steps and the clearing
// of all object data have no identifier of their own and pass GUID_NULL, so these entries differ
// by kind alone.
void AddEnginePerformers(const PerformerSink& add) {
    using namespace TransactionKind;
    add(kObjectLock, TransactionIid::kObjectLock, Lock);
    add(kOverprint, TransactionIid::kOverprint, SetOverprint);
    add(kArrangeToBack, GUID_NULL, Arrange(Arrangement::ToBack));
    add(kArrangeForwardOne, GUID_NULL, Arrange(Arrangement::ForwardOne));
    add(kArrangeBackOne, GUID_NULL, Arrange(Arrangement::BackOne));
    add(kArrangeReverse, GUID_NULL, Arrange(Arrangement::Reverse));
    add(kArrangeToFront, GUID_NULL, Arrange(Arrangement::ToFront));
    add(kArrangeToFrontOfPage, GUID_NULL, ArrangeOnPage(true));
    add(kArrangeToBackOfPage, GUID_NULL, ArrangeOnPage(false));
    // The marks around an ungroup-all change nothing themselves.
    add(kUngroupAll, TransactionIid::kUngroupAll,
        [](TRANSACTION&, QvoUtils::Any&& data) { return QvoUtils::any_cast<UngroupAllValues>(&data) != nullptr; });
    add(kUrlUpdate, TransactionIid::kUrlUpdate, UpdateUrl);
    add(kObjectReplaceEx, TransactionIid::kObjectReplaceEx, ReplaceObject);
    add(kPageCopyTo, TransactionIid::kPageCopyTo, CopyToLayer);
    add(kCloneRevertToMaster, TransactionIid::kCloneRevertToMaster, RevertToMaster);
    add(kPageFacing, TransactionIid::kPageFacing, SetFacing);
    add(kPageSetup, TransactionIid::kPageSetup, SetUpPage);
    add(kBitmapInflate, TransactionIid::kBitmapInflate, InflateBitmaps);
    add(kLayerEdit, TransactionIid::kLayerEdit, PerformLayerEdit);
    add(kRollOverState, TransactionIid::kRollOverState, PerformRollOver);
    add(kGuidelineModify, TransactionIid::kGuidelineModify, PerformGuidelineModify);
    add(kObjectDataFieldAdd, TransactionIid::kObjectDataFieldAdd, PerformObjectDataFieldAdd);
    add(kObjectDataClearData, TransactionIid::kObjectDataClearData, PerformObjectDataClearData);
    add(kObjectDataFieldDef, TransactionIid::kObjectDataFieldDef, PerformObjectDataFieldDef);
    add(kObjectDataClearAll, GUID_NULL, PerformObjectDataClearAll);
    // The remaining step families register themselves through the same sink.
    AddBitmapModePerformers(add);
    AddPageStepPerformers(add);
    AddNudgeSettingsPerformers(add);
    AddDrawingProfilePerformers(add);
    AddBitmapMaskPerformer(add);
    AddBitmapEffectPerformer(add);
}
