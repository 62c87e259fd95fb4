/*
 * Builds drawings of overlapping rectangles and runs selections and edits on them, so that
 * benchmarks time the same work on the same data. Functions that change objects wrap the change in
 * one transaction, from TRACreateTransaction to TRALogTransaction, which makes it one step for
 * undo. They pass data through the document's own selection: a select function must run before
 * moving, grouping or deleting, and grouping and ungrouping leave a new selection behind.
 * PlainObjects stands apart from the document and gives the bare cost of a matrix loop over as
 * many structs.
 */
#include "BenchmarkDrawing.h"

#include <benchmark/benchmark.h>

#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"

namespace BenchmarkDrawing {

void AddRectangles(CDrawlibDoc& document, long objects) {
    CDrawModel& model = *document.GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(&document, 1, L"Generate");
    for (long i = 0; i < objects; ++i) {
        NodeData data;
        data.treeType = TREE_OBJECT;
        data.objectType = OBJ_RECTANGLE;
        // The remainder gives the column and the quotient the row: object 301 lies at x 1, y 1.
        // Steps of 1 under a size of 4 by 3 make neighbours overlap.
        data.geometry.x = static_cast<double>(i % 300), data.geometry.y = static_cast<double>(i / 300);
        data.geometry.w = 4, data.geometry.h = 3;
        // The multiplier scatters the fill colours and the mask keeps 24 bits: object 1 gets
        // 0x3779b1, object 0 gets 0.
        data.fill = Fill::Uniform(static_cast<std::uint32_t>(i * 2654435761u) & 0xffffff);
        data.outline = Outline::Solid(0.25, 0);
        model.CreateNode(model.GetActiveLayer(), data);
    }
    TRALogTransaction(t);
    document.GetTransactionMgr()->ClearHistory();
}

std::unique_ptr<CDrawlibDoc> Make(long objects) {
    auto document = std::make_unique<CDrawlibDoc>();
    document->OnNewDocument();
    AddRectangles(*document, objects);
    document->GetDrawModel()->ObjectsAt(0, 0, 0);
    return document;
}

std::vector<WNodeHandle> Objects(const CDrawModel& model) { return model.GetChildren(model.GetActiveLayer()); }

void SelectAll(CDrawlibDoc& document) {
    CDrawModel& model = *document.GetDrawModel();
    model.DeselectAll();
    model.SelectMany(Objects(model));
}

void SelectAllOneByOne(CDrawlibDoc& document) {
    CDrawModel& model = *document.GetDrawModel();
    model.DeselectAll();
    for (WNodeHandle node = model.GetFirstChild(model.GetActiveLayer()); node; node = model.GetNext(node)) model.Select(node);
}

void MoveSelection(CDrawlibDoc& document) {
    CDrawModel& model = *document.GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(&document, 2, L"Move");
    model.TransformMany(model.GetSelection(), MATRIX::Translation(1, 1));
    TRALogTransaction(t);
}

WNodeHandle GroupSelection(CDrawlibDoc& document) {
    CDrawModel& model = *document.GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(&document, 3, L"Group");
    NodeData data;
    data.treeType = TREE_GROUP;
    data.objectType = OBJ_GROUP;
    const WNodeHandle group = model.CreateNode(model.GetActiveLayer(), data);
    // The members come from the selection, so this must run before DeselectAll empties it.
    model.MoveMany(model.GetSelection(), group);
    model.DeselectAll();
    model.Select(group);
    TRALogTransaction(t);
    return group;
}

void Ungroup(CDrawlibDoc& document, const WNodeHandle& group) {
    CDrawModel& model = *document.GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(&document, 4, L"Ungroup");
    const WNodeHandle layer = model.GetParent(group);
    // Parent and members are read before the move, because afterwards the group no longer holds
    // them; the same list then serves to select them.
    const std::vector<WNodeHandle> members = model.GetChildren(group);
    // The group marks the place where the members go, so it is deleted after the move and not
    // before.
    model.MoveMany(members, layer, group);
    model.DeleteNode(group);
    model.SelectMany(members);
    TRALogTransaction(t);
}

void DeleteSelection(CDrawlibDoc& document) {
    CDrawModel& model = *document.GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(&document, 5, L"Delete");
    for (const WNodeHandle& node : model.GetSelection()) model.DeleteNode(node);
    TRALogTransaction(t);
}

PlainObjects::PlainObjects(long count) : m_objects(static_cast<size_t>(count)) {
    for (size_t i = 0; i < m_objects.size(); ++i)
        m_objects[i] = Object{MATRIX(), static_cast<double>(i % 300), static_cast<double>(i / 300), 4, 3};
}

void PlainObjects::Move() {
    const MATRIX by = MATRIX::Translation(1, 1);
    for (Object& object : m_objects) object.matrix = object.matrix.Then(by);
    // Makes the compiler treat memory as read here, so it can't drop the matrix writes as unused
    // work.
    benchmark::ClobberMemory();
}

}  // namespace BenchmarkDrawing
