// A test of the document engine on a new document: its drawing and its
// undo manager.
#pragma once

#include <gtest/gtest.h>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        document.OnNewDocument();
        model = document.GetDrawModel();
        manager = document.GetTransactionMgr();
    }

public:  // table-driven cases reach the document through the fixture
    CDrawlibDoc document;
    CDrawModel* model = nullptr;
    CTransactionMgr* manager = nullptr;
};
