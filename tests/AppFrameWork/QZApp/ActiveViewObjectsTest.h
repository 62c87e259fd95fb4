// An active-view test that adds objects to the document's active layer
// outside the undo list, so that each test sees only its own steps.
#pragma once

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"

class ActiveViewObjectsTest : public ActiveViewTest {
protected:
    void SetUp() override {
        ActiveViewTest::SetUp();
        model = document->GetDrawModel();
        manager = document->GetTransactionMgr();
    }
    void TearDown() override {
        TextEditSession::End();
        ActiveViewTest::TearDown();
    }
    // The object under `parent` (the active layer without one); the undo list emptied.
    WNodeHandle Add(const NodeData& data, const WNodeHandle& parent = WNodeHandle()) {
        model->BeginChanges();
        const WNodeHandle node = model->CreateNode(parent.IsNull() ? model->GetActiveLayer() : parent, data);
        model->EndChanges();
        manager->ClearHistory();
        return node;
    }
    size_t Steps() { return manager->GetUndoNames().size(); }

    CDrawModel* model = nullptr;
    CTransactionMgr* manager = nullptr;
};
