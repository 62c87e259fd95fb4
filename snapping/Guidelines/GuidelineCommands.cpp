/*
 * Carries out guideline commands given as descriptions whose points are relative to the ruler
 * origin. ListedGuidelines walks the active page and then the master page and converts each entry
 * to that form; MatchingGuidelines searches the same list, so locked guidelines are out of reach
 * of the delete commands too. Adding goes the other way, from description to document points, and
 * ends in AddGuidelineFromInfo. Deletions gather their nodes first and remove them in one
 * transaction.
 */
#include "snapping/Guidelines/GuidelineCommands.h"

#include <algorithm>
#include <cmath>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Rulers/DocumentRulerOrigin.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/Guidelines.h"
#include "DocEngine/ObjectTraits.h"
#include "DocEngine/PresetGuidelines.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Math/Units.h"
#include "snapping/Guidelines/CreateGuideline.h"

namespace {

// The bit of the guideline flags the list shows.
constexpr std::uint32_t kListedFlag = 2;

Settings::ListedGuideline Listed(const CDrawModel& model, const WNodeHandle& node, const GUIDEENTRY& e, int unit,
                                 DocumentPoint origin) {
    Settings::GUIDELINE g;
    // Clamped because casting a double outside the int32 range is undefined, and subtracting the
    // origin can leave that range.
    const auto relative = [](double v, double o) {
        return static_cast<std::int32_t>(std::clamp(std::round(v - o), -2147483648.0, 2147483647.0));
    };
    g.x1 = relative(e.first.x, origin.x), g.y1 = relative(e.first.y, origin.y);
    g.x2 = relative(e.second.x, origin.x), g.y2 = relative(e.second.y, origin.y);
    g.angle = e.angle;
    // Only the two exact axis angles have a kind of their own on the page.
    if (g.angle == 0) {
        g.kind = 1;
        g.position = g.y1;
    } else if (g.angle == 90000000) {
        g.kind = 2;
        g.position = g.x1;
    } else {
        // An angle of 180000000 lands here as well, and such an entry leaves the position at its
        // default.
        g.kind = 4;
    }
    g.unit = unit;
    g.flag = (e.flags & kListedFlag) ? 1 : 0;
    g.node = node;
    return {g, model.IsSelected(node)};
}

// The unlocked guidelines under the page, symmetry lines left out.
void ListUnder(const CDrawModel& model, const WNodeHandle& page, int unit, DocumentPoint origin,
               std::vector<Settings::ListedGuideline>& out) {
    for (WNodeHandle node = model.GetFirstChild(page); node; node = model.GetNextInTree(node, page)) {
        const NodeData* data = model.GetData(node);
        if (!data || data->objectType != OBJ_GUIDELINE || (data->flags & NODE_LOCKED)) continue;
        if (HasObjectTrait(*data, ObjectTraits::kSymmetry)) continue;
        const NodeData* layer = model.GetData(model.GetLayerOf(node));
        // A guideline also counts as locked when its layer is.
        if (layer && (layer->flags & NODE_LOCKED)) continue;
        if (const std::optional<GUIDEENTRY> entry = GetGuideEntry(model, node))
            out.push_back(Listed(model, node, *entry, unit, origin));
    }
}

// Axis guidelines are compared by position alone, so where their points lie along the line does
// not matter; a slanted one must agree in angle and first point.
bool SameLine(const Settings::GUIDELINE& listed, const Settings::GUIDELINE& wanted) {
    if (listed.kind != wanted.kind) return false;
    if (wanted.kind == 1 || wanted.kind == 2) return listed.position == wanted.position;
    return listed.angle == wanted.angle && listed.x1 == wanted.x1 && listed.y1 == wanted.y1;
}

bool DeleteAll(CDrawlibDoc* document, const std::vector<WNodeHandle>& nodes) {
    // An empty list stops here, so no undo step without content is logged.
    if (nodes.empty()) return false;
    TRANSACTION* step = TRACreateTransaction(document, TransactionKind::kDelete, L"Delete Guidelines");
    if (!step) return false;
    CDrawModel& model = *document->GetDrawModel();
    for (const WNodeHandle& node : nodes) model.DeleteNode(node);
    return TRALogTransaction(step);
}

}  // namespace

std::vector<Settings::ListedGuideline> ListedGuidelines(WQZDoc* document) {
    std::vector<Settings::ListedGuideline> listed;
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return listed;
    const int unit = document->GetDocPrefs().GetUnit();
    const DocumentPoint origin = QZRulers::GetRulerOrigin(document);
    ListUnder(*model, model->GetActivePage(), unit, origin, listed);
    // With the master page active, a second walk would list each of its guidelines twice.
    if (model->GetActivePage() != model->GetMasterPage())
        ListUnder(*model, model->GetMasterPage(), unit, origin, listed);
    return listed;
}

bool AddGuidelineFromDescription(CDrawlibDoc* document, const Settings::GUIDELINE& d) {
    if (!document || !document->GetDrawModel() || (d.kind != 1 && d.kind != 2 && d.kind != 4)) return false;
    const DocumentPoint origin = QZRulers::GetRulerOrigin(document);
    // A horizontal guideline lies at 0°, the others at their angle.
    const std::int32_t angle = d.kind == 1 ? 0 : d.angle;
    const double radians = angle / 1e6 * 3.14159265358979323846 / 180.0;
    GuidelineRecord record;
    record.start = {origin.x + d.x1, origin.y + d.y1};
    // On an axis guideline the position replaces the matching coordinate of the first point.
    if (d.kind == 1) record.start.y = origin.y + d.position;
    if (d.kind == 2) record.start.x = origin.x + d.position;
    // In floating point cos(90°) comes out as about 6e-17 rather than 0, so for multiples of 90°
    // both components are rounded to exactly -1, 0 or 1. For 90000000 the end point then has the
    // same x as the start and lies one inch further in y.
    const bool axis = angle % 90000000 == 0;
    const double dx = axis ? std::round(std::cos(radians)) : std::cos(radians);
    const double dy = axis ? std::round(std::sin(radians)) : std::sin(radians);
    record.end = {record.start.x + dx * kInternalUnitsPerInch, record.start.y + dy * kInternalUnitsPerInch};
    record.orientation = d.kind == 2 ? 1 : 0;
    record.unpickAfterAdding = d.deselect;
    return AddGuidelineFromInfo(document, record);
}

std::vector<WNodeHandle> MatchingGuidelines(WQZDoc* document, const Settings::GUIDELINE& d) {
    std::vector<WNodeHandle> found;
    for (const Settings::ListedGuideline& listed : ListedGuidelines(document)) {
        const bool byNode = !d.node.IsNull() && CDrawModel::IsAlive(d.node);
        // A live node that is not in the list, a locked one for instance, yields nothing; the
        // comparison by position is used only when there is no live node.
        if (byNode ? listed.guideline.node == d.node : SameLine(listed.guideline, d))
            found.push_back(listed.guideline.node);
    }
    return found;
}

void DeleteGuidelines(WQZDoc* document, int code, const Settings::GUIDELINE& d) {
    if (!document || !document->GetDrawModel()) return;
    switch (code) {
    case Settings::GuidelineAdd: AddGuidelineFromDescription(document, d); break;
    case Settings::GuidelineDelete: {
        const std::vector<WNodeHandle> matching = MatchingGuidelines(document, d);
        // Of several guidelines on the same line only the first is deleted, and the list order
        // puts the current page's before the master page's.
        if (!matching.empty()) DeleteAll(document, {matching.front()});
        break;
    }
    case Settings::GuidelinesShow: document->ShowGuideLayer(true); break;
    case Settings::GuidelinesHide: document->ShowGuideLayer(false); break;
    case Settings::GuidelinesDeleteOfKind:
    case Settings::GuidelinesDeleteAll: {
        std::vector<WNodeHandle> nodes;
        for (const Settings::ListedGuideline& listed : ListedGuidelines(document))
            if (code == Settings::GuidelinesDeleteAll || listed.guideline.kind == d.kind)
                nodes.push_back(listed.guideline.node);
        DeleteAll(document, nodes);
        break;
    }
    default: break;
    }
}
