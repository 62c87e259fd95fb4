// A document in a framed view with a window of its own, active, with the
// tools' states and the interactive states registered, so that pointer
// input and drags run as in the program.
#pragma once

#include "AppFrameWork/ViewFrame/FramedViewTest.h"
#include "DocEngine/TransactionMgr.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "Win32/Messages.h"

class StatesViewTest : public FramedViewTest {
protected:
    void SetUp() override {
        FramedViewTest::SetUp();
        RegisterDrawStateFactoriesWith([](const GUID& id, std::unique_ptr<ConstructStateFactory> factory) {
            RegisterStateFactory(id, std::move(factory));
        });
        view->Activate();
        model = document->GetDrawModel();
    }

    // An object over the device rectangle, made in a step of its own.
    WNodeHandle Add(ObjectType type, RECT device, std::uint32_t fill = 0xFFFFFF) {
        NodeData data = BoxOver(device, fill);
        data.objectType = type;
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Add");
        const WNodeHandle node = model->CreateNode(model->GetActiveLayer(), data);
        TRALogTransaction(t);
        return node;
    }
    void Send(UINT message, WPARAM keys, POINT p) { view->DispatchViewMessage(message, keys, MAKELPARAM(p.x, p.y)); }
    GUID Top() {
        IDrawState* top = view->GetStateMachine().GetState(0);
        return top ? top->Identifier() : GUID{};
    }
    std::vector<QvoString> UndoNames() const { return document->GetTransactionMgr()->GetUndoNames(); }

    CDrawModel* model = nullptr;
};
