// For the tests of the states that pick on the canvas: a view of a
// document with one device pixel to a hundredth of an inch, which keeps the
// cursor it was given and counts its redraws, and shapes made as steps.
#pragma once

#include <cstdint>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Win32/Messages.h"
#include "platform/DocEngine/UnitLiterals.h"
#include "platform/ToolBase/StateMachineTestSupport.h"

namespace canvas_test {

using namespace unit_literals;

struct DocumentView : sm_test::FakeView {
    CDrawlibDoc* drawing = nullptr;
    QvoString cursor = L"(unset)";
    int redraws = 0;
    CDrawlibDoc* GetDrawlibDocument() const override { return drawing; }
    DocumentPoint DeviceToDocument(int x, int y) const override { return {x * 0.01_in, y * 0.01_in}; }
    void SetCursorKey(const QvoString& key) override { cursor = key; }
    void InvalidateView() override { ++redraws; }
};

// The pointer's argument at a place of the document, in inches.
inline int64_t At(double xInches, double yInches) { return MAKELPARAM(int(xInches * 100), int(yInches * 100)); }

// A filled shape in the active layer with its lower-left corner at (x, y),
// made as one step of its own.
inline WNodeHandle AddShape(CDrawlibDoc& document, ObjectType type, double x, double y, double w, double h) {
    CDrawModel& model = *document.GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
    NodeData data;
    data.objectType = type;
    data.geometry.x = x;
    data.geometry.y = y;
    data.geometry.w = w;
    data.geometry.h = h;
    data.fill.kind = FILL_UNIFORM;
    const WNodeHandle made = model.CreateNode(model.GetActiveLayer(), data);
    TRALogTransaction(t);
    return made;
}

}  // namespace canvas_test
