#include "find/Wizard/SelectionCapture.h"

#include <utility>

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "find/Criteria/FindInfo.h"

using namespace FindCriteria;

// The selected object's kind, fill and outline.
bool CaptureSelectionCriteria(CFindInfo& record) {
    CDrawlibDoc* document = GetActiveDocument();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const WNodeHandle selected = model ? model->GetFirstSelected() : WNodeHandle();
    const NodeData* data = selected.IsNull() ? nullptr : model->GetData(selected);
    if (!data || data->treeType != TREE_OBJECT) return false;
    static const std::pair<ObjectType, int> kKinds[] = {
        {OBJ_CURVE, CurveKind}, {OBJ_RECTANGLE, RectangleKind}, {OBJ_ELLIPSE, EllipseKind},
        {OBJ_POLYGON, PolygonKind}, {OBJ_ARTISTIC_TEXT, ArtisticTextKind}, {OBJ_PARAGRAPH_TEXT, ParagraphTextKind},
        {OBJ_BITMAP_IMAGE, BitmapKind}, {OBJ_OLE, OleKind}};
    for (const auto& [type, kind] : kKinds)
        if (data->objectType == type) record.kindValues[kind] = 1;
    if (data->fill.kind == FILL_UNIFORM) {
        record.fillKinds.kinds[FillKinds::Uniform] = 1;
        record.uniformFill.colorCheck = 1;
        record.uniformFill.fill = data->fill;
    } else if (data->fill.kind == FILL_NONE) {
        record.fillKinds.kinds[FillKinds::NoFill] = 1;
    }
    CFindInfo::CaptureOutlineFromSelection(&record, document);
    return true;
}
