// Generated drawings and the operations the benchmarks time on them.
#pragma once

#include <memory>
#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"

namespace BenchmarkDrawing {

// The sizes every scaling benchmark runs at.
inline constexpr long kSizes[] = {10000, 100000, 300000};

// Adds `objects` rectangles of 4 by 3 units to the active layer, 300 to a
// row one unit apart, in one transaction whose history is then dropped.
void AddRectangles(CDrawlibDoc& document, long objects);
// A new drawing with that many rectangles, its spatial index built (as a
// view's first hit test builds it), so every edit keeps the index too.
std::unique_ptr<CDrawlibDoc> Make(long objects);

// The objects of the active layer, bottom to top.
std::vector<WNodeHandle> Objects(const CDrawModel& model);

// Deselects everything and selects every object of the active layer
// (outside any transaction), all at once or one by one.
void SelectAll(CDrawlibDoc& document);
void SelectAllOneByOne(CDrawlibDoc& document);

// One undoable step each.
void MoveSelection(CDrawlibDoc& document);
// A new group on top holding the selected objects, the group then selected.
WNodeHandle GroupSelection(CDrawlibDoc& document);
// The group's members put in its place, the group deleted, its members selected.
void Ungroup(CDrawlibDoc& document, const WNodeHandle& group);
void DeleteSelection(CDrawlibDoc& document);

// The plain loop the engine is measured against: one matrix applied to
// this many small structs.
class PlainObjects {
public:
    explicit PlainObjects(long count);
    void Move();

private:
    struct Object {
        MATRIX matrix;
        double x, y, w, h;
    };
    std::vector<Object> m_objects;
};

}  // namespace BenchmarkDrawing
