// A view over a real engine document for the tool tests: device pixels map
// to document coordinates at twice their size, and the view counts redraws.
#pragma once

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "ToolBase/IDrawState.h"
#include "ToolBase/IDrawViewComponent.h"
#include "DocEngine/TransactionMgr.h"
#include "Win32/Messages.h"

namespace tools_test {

struct FakeToolView : IDrawViewComponent {
    CDrawlibDoc* document = nullptr;
    int invalidations = 0;

    uint32_t GetViewNumber() const override { return 1; }
    IDrawStateMachine* GetDrawStateMachine() override { return nullptr; }
    bool HasDocument() const override { return document != nullptr; }
    CDrawlibDoc* GetDrawlibDocument() const override { return document; }
    DocumentPoint DeviceToDocument(int x, int y) const override { return {x * 2.0, y * 2.0}; }
    void InvalidateView() override { ++invalidations; }
};

class ToolFixture {
protected:
    CDrawlibDoc document;
    CDrawModel* model = nullptr;
    FakeToolView view;

    ToolFixture() {
        document.OnNewDocument();
        model = document.GetDrawModel();
        view.document = &document;
    }

    bool Send(IDrawState& state, uint32_t message, int x, int y, uint64_t wParam = 0) {
        return state.OnMessage({&view, message, wParam, MAKELPARAM(x, y)});
    }
    // Button down at the first point, moves through the second, button up there.
    void Drag(IDrawState& state, int x0, int y0, int x1, int y1) {
        Send(state, WM_LBUTTONDOWN, x0, y0, MK_LBUTTON);
        Send(state, WM_MOUSEMOVE, (x0 + x1) / 2, (y0 + y1) / 2, MK_LBUTTON);
        Send(state, WM_MOUSEMOVE, x1, y1, MK_LBUTTON);
        Send(state, WM_LBUTTONUP, x1, y1);
    }
    void Click(IDrawState& state, int x, int y) {
        Send(state, WM_LBUTTONDOWN, x, y, MK_LBUTTON);
        Send(state, WM_LBUTTONUP, x, y);
    }

    std::vector<WNodeHandle> Objects() const { return model->GetChildren(model->GetActiveLayer()); }
    size_t UndoSteps() const { return document.GetTransactionMgr()->GetUndoNames().size(); }
    bool Undo() { return TRAUndo(&document); }

    // A rectangle in document coordinates, added in a transaction of its own.
    WNodeHandle AddRectangle(double x, double y, double w, double h, unsigned layerFlags = 0) {
        TRANSACTION* t = TRACreateTransaction(&document, 1, L"Add");
        NodeData data;
        data.objectType = OBJ_RECTANGLE;
        data.geometry.x = x, data.geometry.y = y, data.geometry.w = w, data.geometry.h = h;
        WNodeHandle node = model->CreateNode(model->GetActiveLayer(), data);
        if (layerFlags) model->ModifyData(model->GetActiveLayer(), [&](NodeData& layer) { layer.flags |= layerFlags; });
        TRALogTransaction(t);
        return node;
    }
};

}  // namespace tools_test
