/*
 * Performs page numbering, page duplication, page activation and step and repeat as transactions.
 * The log functions hand a record of plain values to LogTypedTransaction; the performers that
 * AddPageStepPerformers registers take that record back out of an Any and change the preferences
 * or the model. Checks are made on the performing side as well, so a performer does not rely on
 * its logger having refused bad values. CopyPageAfter does the page copying itself and can be
 * called directly inside an open change set.
 */
#include "DocEngine/PageSteps.h"

#include <algorithm>
#include <map>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/ObjectCopy.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/StepRepeat.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TypedLoggers.h"

namespace {

// Shared by the logger and the performer, so both keep the same limits. Page numbers count from 1,
// while a style may be 0.
bool ValidNumbering(const PageNumberingValues& v) {
    return v.firstPageNumber >= 1 && v.firstPageNumber <= kMaxFirstPageNumber && v.startOnPage >= 1 &&
           v.startOnPage <= CDrawModel::kMaxPages && v.style >= 0 && v.style <= kMaxPageNumberStyle;
}

bool SetNumbering(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<PageNumberingValues>(&data);
    CDrawlibDoc* document = transaction.manager->GetDocument();
    // Everything is checked before the first setter runs, so a refused record leaves the numbering
    // untouched.
    if (!values || !document || !ValidNumbering(*values)) return false;
    CDocPrefs prefs(*document);
    return prefs.SetFirstPageNumber(values->firstPageNumber) && prefs.SetStartOnPage(values->startOnPage) &&
           prefs.SetPageNumberStyle(values->style);
}

// "Before" is expressed as "after the previous page": duplicating page 3 before itself passes 2,
// and page 1 passes 0, which puts the copy first.
bool DuplicatePage(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<DuplicatePageValues>(&data);
    CDrawModel& model = *transaction.manager->GetModel();
    if (!values) return false;
    return CopyPageAfter(model, values->page, values->before ? values->page - 1 : values->page, values->withContent != 0);
}

// How far each copy lies from the one before along one axis.
double StepOf(int mode, int distance, int direction, double size) {
    using namespace TransactionStepRepeat;
    // An offset is the signed distance itself, and the direction is ignored. Spacing adds the size
    // of the selection, so width 100 and distance 20 step by 120, or by -120 in the other
    // direction.
    if (mode == kOffset) return distance;
    if (mode != kSpacing) return 0;
    const double step = size + distance;
    return direction != 0 ? step : -step;  // right or above
}

bool ValidStepRepeat(const StepRepeatValues& v) {
    using namespace TransactionStepRepeat;
    // Distances may be negative; with spacing, a negative one makes neighbouring copies overlap.
    auto validAxis = [](int mode, int distance) {
        return mode >= kNoOffset && mode <= kSpacing && distance >= -kMaxDistance && distance <= kMaxDistance;
    };
    return v.copies >= kMinCopies && v.copies <= kMaxCopies && validAxis(v.horizontalMode, v.horizontalDistance) &&
           validAxis(v.verticalMode, v.verticalDistance);
}

bool StepAndRepeat(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<StepRepeatValues>(&data);
    CDrawModel& model = *transaction.manager->GetModel();
    if (!values || !ValidStepRepeat(*values)) return false;
    // The selected objects by their parent, in drawing order within each.
    std::map<WNodeHandle, std::vector<WNodeHandle>> byParent;
    // Keeps the parents in the order the selection first names them, since the map is ordered by
    // handle instead.
    std::vector<WNodeHandle> parents;
    Math::Rect box;
    for (const WNodeHandle& node : model.GetSelection()) {
        const NodeData* d = model.GetData(node);
        // Pages, layers and the like are not copied, and a selection of nothing else ends the step
        // with false below.
        if (!d || IsStructuralTreeType(d->treeType)) continue;
        const WNodeHandle parent = model.GetParent(node);
        if (!byParent.count(parent)) parents.push_back(parent);
        byParent[parent].push_back(node);
        // One box is joined for the whole selection, so all objects move by the same step and keep
        // their places relative to each other. An object without bounds is still copied but adds
        // nothing to the box.
        if (const auto bounds = ObjectDrawnBounds(model, node)) box = box.Union(*bounds);
    }
    if (parents.empty()) return false;
    for (auto& [parent, nodes] : byParent) {
        const std::vector<WNodeHandle> order = model.GetChildren(parent);
        // Sorted by place among the parent's children, because the selection may name the objects
        // in a different order and the copies should stack as the originals do.
        std::sort(nodes.begin(), nodes.end(), [&](const WNodeHandle& a, const WNodeHandle& b) {
            return std::find(order.begin(), order.end(), a) < std::find(order.begin(), order.end(), b);
        });
    }
    const double dx = StepOf(values->horizontalMode, values->horizontalDistance, values->horizontalDirection, box.Width());
    const double dy = StepOf(values->verticalMode, values->verticalDistance, values->verticalDirection, box.Height());
    std::vector<WNodeHandle> last;
    for (int copy = 1; copy <= values->copies; ++copy) {
        // Cleared for each round, so after the loop it holds just the final set of copies, which
        // becomes the selection.
        last.clear();
        for (const WNodeHandle& parent : parents) {
            const std::vector<WNodeHandle>& nodes = byParent[parent];
            // Each copy is made from the originals and not from the copy before, so its shift is a
            // multiple of the step: 120, 240, 360 for a step of 120.
            const std::vector<WNodeHandle> made =
                CopyObjects(model, nodes, model, parent, MATRIX::Translation(dx * copy, dy * copy));
            // A short result means some object was not copied, and the whole step fails.
            if (made.size() != nodes.size()) return false;
            last.insert(last.end(), made.begin(), made.end());
        }
    }
    model.DeselectAll();
    return model.SelectMany(last) > 0;
}

bool ActivatePage(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<PageActivationValues>(&data);
    CDrawModel* model = transaction.manager->GetModel();
    if (!values || !model) return false;
    // The number is looked up from the handle when the step is performed; the one stored in the
    // record is not used here.
    const int number = model->GetPageIndex(values->page);
    return number >= 1 && SetActivePageNumber(transaction.manager->GetDocument(), number);
}

}  // namespace

bool CopyPageAfter(CDrawModel& model, int page, int after, bool withContent) {
    if (page < 1 || page > model.GetPageCount()) return false;
    if (model.GetPageCount() >= CDrawModel::kMaxPages) return false;
    // Held as a handle because inserting the copy in front of the source shifts the source's page
    // number.
    const WNodeHandle source = model.GetPage(page);
    const NodeData sourceData = *model.GetData(source);
    const WNodeHandle copy = model.InsertPage(after, sourceData.name);
    if (copy.IsNull()) return false;
    // A size is set only when the source page has one of its own; otherwise the copy keeps what
    // InsertPage gave it.
    if (sourceData.page.get().width > 0 && !model.SetPageSize(copy, model.GetPageSize(source))) return false;
    // Taken before the source's layers are added, so the deletion at the end hits only what
    // InsertPage made.
    const std::vector<WNodeHandle> made = model.GetChildren(copy);  // the new page's own layer goes
    for (const WNodeHandle& layer : model.GetChildren(source)) {
        const NodeData layerData = *model.GetData(layer);
        const WNodeHandle newLayer = model.CreateLayer(copy, layerData.name);
        if (newLayer.IsNull()) return false;
        if (!model.ModifyData(newLayer, [&](NodeData& d) {
                d.flags = layerData.flags;
                d.layer = layerData.layer;
                d.properties = layerData.properties;
            }))
            return false;
        const std::vector<WNodeHandle> objects = model.GetChildren(layer);
        // Without content the layers are still copied, just empty.
        if (withContent && !objects.empty() && CopyObjects(model, objects, model, newLayer).size() != objects.size())
            return false;
    }
    if (model.GetChildren(source).empty()) return true;  // the new page keeps its layer
    // Deleted after the copied layers exist, so the new page has a layer throughout.
    for (const WNodeHandle& layer : made)
        if (!model.DeleteNode(layer)) return false;
    return true;
}

int LogPageNumberingTransaction(CDrawlibDoc* document, const PageNumberingValues& values) {
    if (!document || !ValidNumbering(values)) return 0;
    CDocPrefs prefs(*document);
    // Values the document has already would make a step that changes nothing, so none is logged.
    if (prefs.GetFirstPageNumber() == values.firstPageNumber && prefs.GetStartOnPage() == values.startOnPage &&
        prefs.GetPageNumberStyle() == values.style)
        return 0;
    return LogTypedTransaction(document, TransactionKind::kPageNumbering, 0, TransactionIid::kPageNumbering, values, 1)
               ? 1
               : 0;
}

int LogDuplicatePageTransaction(CDrawlibDoc* document, int page, bool before, bool withContent) {
    // The page number is not checked here; CopyPageAfter refuses a bad one when the step is
    // performed.
    return LogTypedTransaction(document, TransactionKind::kDuplicatePage, 0, TransactionIid::kDuplicatePage,
                               DuplicatePageValues{page, before ? 1 : 0, withContent ? 1 : 0}, 1)
               ? 1
               : 0;
}

int LogPageCleanupDesktopTransaction(CDrawlibDoc* document, const WNodeHandle& page, int number) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || model->GetPageIndex(page) < 1) return 0;
    return LogTypedTransaction(document, TransactionKind::kPageCleanupDesktop, 0, TransactionIid::kPageCleanupDesktop,
                               PageActivationValues{page, number}, 1)
               ? 1
               : 0;
}

void AddPageStepPerformers(const PerformerSink& add) {
    using namespace TransactionKind;
    // Each kind and id must be the pair the log function passes, or the record would not reach its
    // performer.
    add(kPageCleanupDesktop, TransactionIid::kPageCleanupDesktop, ActivatePage);
    add(kPageNumbering, TransactionIid::kPageNumbering, SetNumbering);
    add(kDuplicatePage, TransactionIid::kDuplicatePage, DuplicatePage);
    add(kObjectStepRepeat, TransactionIid::kObjectStepRepeat, StepAndRepeat);
}
