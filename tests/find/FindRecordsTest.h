// An engine document without an application and fresh search and replace
// records, for the matcher, capture and replace-step tests; `Add` puts an
// object on the active layer (or into a parent) as one step.
#pragma once

#include <gtest/gtest.h>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "find/Criteria/FindInfo.h"

class FindRecordsTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(document.OnNewDocument());
        CFindInfo::DeleteFindInstance();
        CFindInfo::DeleteReplaceInstance();
    }
    void TearDown() override {
        CFindInfo::DeleteFindInstance();
        CFindInfo::DeleteReplaceInstance();
    }
    CDrawModel& Model() { return *document.GetDrawModel(); }
    WNodeHandle Add(const NodeData& data, WNodeHandle parent = WNodeHandle()) {
        TRANSACTION* t = TRACreateTransaction(&document, 1, L"Fixture");
        const WNodeHandle node = Model().CreateNode(parent ? parent : Model().GetActiveLayer(), data);
        EXPECT_TRUE(TRALogTransaction(t));
        return node;
    }

    CDrawlibDoc document;
};
