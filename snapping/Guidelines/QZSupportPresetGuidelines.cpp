#include "snapping/Guidelines/QZSupportPresetGuidelines.h"

#include <cmath>
#include <numbers>

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFunctionalCore/PresetGuidelineCommands/PresetGuidelineCommands.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Rulers/DocumentRulerOrigin.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectTraits.h"
#include "DocEngine/PresetGuidelines.h"
#include "Math/Units.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TransactionKinds.h"

namespace {

// The temporary transaction carries only the page's changes.
int32_t Internal(double documentUnits) { return static_cast<int32_t>(std::lround(DocUnits::ToInternal(documentUnits))); }

// The bit of the guideline flags the list shows.
constexpr std::uint32_t kListedFlag = 2;

// A guideline as the list shows it: its points relative to the ruler origin.
Settings::ListedGuideline Listed(const CDrawModel& model, const WNodeHandle& node, const NodeData& data, int unit,
                                 DocumentPoint origin) {
    Settings::GUIDELINE g;
    const double radians = data.geometry.angle * std::numbers::pi / 180.0;
    const double x = data.geometry.x - origin.x, y = data.geometry.y - origin.y;
    g.x1 = Internal(x);
    g.y1 = Internal(y);
    // The second point lies an inch along the line.
    g.x2 = Internal(x + std::cos(radians) * DocUnits::FromInches(1));
    g.y2 = Internal(y + std::sin(radians) * DocUnits::FromInches(1));
    g.angle = static_cast<int32_t>(std::lround(data.geometry.angle * 1e6));
    if (g.angle == 0) {
        g.kind = 1;
        g.position = g.y1;
    } else if (g.angle == 90000000) {
        g.kind = 2;
        g.position = g.x1;
    } else {
        g.kind = 4;
    }
    g.unit = unit;
    g.flag = (GetGuidelineFlags(data) & kListedFlag) ? 1 : 0;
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
        if (layer && (layer->flags & NODE_LOCKED)) continue;
        out.push_back(Listed(model, node, *data, unit, origin));
    }
}

}  // namespace

void QZSupportPresetGuidelines::ApplyPreset(const PGINFO* description) {
    if (description) CDrawPresetGuidelines::Apply(*description, GetActiveDocument(), true);
}

bool QZSupportPresetGuidelines::BeginTempTransaction() {
    WQZDoc* document = GetActiveDocument();
    return document && TRACreateTransaction(document, TransactionKind::kImportStart, L"Guidelines") != nullptr;
}

void QZSupportPresetGuidelines::EndTempTransaction(bool commit) {
    WQZDoc* document = GetActiveDocument();
    CTransactionMgr* manager = document ? document->GetTransactionMgr() : nullptr;
    TRANSACTION* open = manager ? manager->GetCurrent() : nullptr;
    if (!open || open->type != TransactionKind::kImportStart) return;
    if (commit)
        TRALogTransaction(open);
    else
        TRACancelTransaction(open);
}

std::vector<Settings::ListedGuideline> QZSupportPresetGuidelines::GetGuidelines() {
    std::vector<Settings::ListedGuideline> listed;
    WQZDoc* document = GetActiveDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return listed;
    const int unit = document->GetDocPrefs().GetUnit();
    const DocumentPoint origin = QZRulers::GetRulerOrigin(document);
    ListUnder(*model, model->GetActivePage(), unit, origin, listed);
    if (model->GetActivePage() != model->GetMasterPage())
        ListUnder(*model, model->GetMasterPage(), unit, origin, listed);
    return listed;
}

// TODO: adding, deleting, showing and hiding guidelines and the snap
// switches come with the document's guideline command dispatcher.
void QZSupportPresetGuidelines::DoGuidelineCommand(int, const Settings::GUIDELINE&) {}
void QZSupportPresetGuidelines::ReplaceGuideline(const Settings::GUIDELINE&, const Settings::GUIDELINE&) {}
