// A document with a box, an ellipse and a group of two, and the fields
// "Price" (a number shown with two decimals, with a total) and "Note".
#pragma once

#include <vector>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectDataFields.h"
#include "DocEngine/ObjectDataLoggers.h"
#include "DocEngine/ObjectDataValues.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/UserData.h"
#include "objectmanager/DataGrid/DataGridPreferences.h"
#include "objectmanager/DataGrid/ObjectDataSheet.h"

// Derived fixtures must call this SetUp before using the nodes or fields, since the document's
// model, the objects and both fields are prepared there.
class SheetTest : public ActiveViewTest {
protected:
    void SetUp() override {
        ActiveViewTest::SetUp();
        model = document->GetDrawModel();
        manager = document->GetTransactionMgr();
        box = Add(OBJ_RECTANGLE);
        ellipse = Add(OBJ_ELLIPSE);
        ObjectDataField price;
        price.name = L"Price";
        price.format = L"0.00";
        price.flags = ObjectDataFieldFlags::kShowTotal;
        ASSERT_TRUE(LogObjectDataFieldCreateTransaction(document, price));
        ObjectDataField note;
        note.name = L"Note";
        ASSERT_TRUE(LogObjectDataFieldCreateTransaction(document, note));
        // Creating the fields logs transactions; clearing them lets a test start with an empty
        // undo history.
        manager->ClearHistory();
        DataGridPrefs::GroupDepth.SetValue(0);
    }
    void TearDown() override {
        // The preference outlives a single test, so it is reset on both sides to keep one test's
        // depth from reaching the next.
        DataGridPrefs::GroupDepth.SetValue(0);
        ActiveViewTest::TearDown();
    }
    // OBJ_GROUP makes a group.
    WNodeHandle Add(ObjectType type, WNodeHandle parent = WNodeHandle()) {
        // The transaction is opened before the node is made and logged afterwards, so the creation
        // falls inside it.
        TRANSACTION* step = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        NodeData data;
        data.objectType = type;
        if (type == OBJ_GROUP) data.treeType = TREE_GROUP;
        data.geometry.w = data.geometry.h = 254000;
        // A null parent means the active layer.
        const WNodeHandle made = model->CreateNode(parent ? parent : model->GetActiveLayer(), data);
        TRALogTransaction(step);
        manager->ClearHistory();
        return made;
    }
    // The column of a field.
    int Column(const wchar_t* name) const {
        // The first column whose title matches wins; a name without a column gives -1.
        for (int c = 0; c < sheet.ColumnCount(); ++c)
            if (sheet.ColumnTitle(c) == name) return c;
        return -1;
    }
    std::string Value(const WNodeHandle& node, const wchar_t* field) {
        return USDGetUserDataValueAsString(document, node, USDFindFieldNameKey(document, field)).ToUtf8();
    }
    void Store(const WNodeHandle& node, const wchar_t* field, const QvoString& value) {
        // A failed save leaves only this helper, before the history is cleared.
        ASSERT_TRUE(USDSaveModifiedFieldValue(document, USDFindFieldNameKey(document, field), value, node));
        manager->ClearHistory();
    }

    CDrawModel* model = nullptr;
    CTransactionMgr* manager = nullptr;
    WNodeHandle box, ellipse;
    // It has no document until a derived fixture assigns a sheet built on one.
    ObjectDataSheet sheet{nullptr};
};
