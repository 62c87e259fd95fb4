/*
 * Checks that creating, renaming and deleting an object data field are each one undoable step. The
 * field definitions are kept on the root node and the values on each object, keyed by field name,
 * so a rename or delete has to change both places. The fixture defines one field and one object
 * with a value for it, then clears the history so that a test sees only its own steps. Whole
 * models are compared as canonical XML text.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectDataLoggers.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "../DocEngine/SampleDrawing.h"

namespace {

class ObjectDataLoggersTest : public ::testing::Test {
protected:
    void SetUp() override {
        document.OnNewDocument();
        model = document.GetDrawModel();
        TRANSACTION* setup = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
        // The definition on the root is what makes the field exist; the value given to the object
        // below is stored apart from it.
        model->ModifyData(model->GetRoot(), [](NodeData& d) { d.extras.edit().fields.push_back({L"Price"}); });
        NodeData priced = SampleDrawing::Rectangle(0, 0, 10, 10);
        priced.extras.edit().data[L"Price"] = L"3";
        object = model->CreateNode(model->GetActiveLayer(), priced);
        ASSERT_TRUE(TRALogTransaction(setup));
        document.GetTransactionMgr()->ClearHistory();
    }
    // Returns a reference into the model, looked up anew at each call, so it should not be held
    // across a step that changes the object.
    const std::map<std::wstring, QvoString>& Values() const { return model->GetData(object)->extras->data; }
    std::vector<QvoString> FieldNames() const {
        std::vector<QvoString> names;
        for (const ObjectDataField& f : model->GetData(model->GetRoot())->extras->fields) names.push_back(f.name);
        return names;
    }

    CDrawlibDoc document;
    CDrawModel* model = nullptr;
    WNodeHandle object;
};

TEST_F(ObjectDataLoggersTest, EachLoggerIsOneStepOfItsKindThatUndoesToAnEqualModel) {
    struct Case {
        const char* name;
        int kind;
        std::function<bool(CDrawlibDoc*)> log;
        // Both expectations hold after the step: the field names on the root, and how many values
        // the object has left. Deleting the only field brings the object's count to 0 as well.
        std::vector<QvoString> fields;
        size_t values;
    };
    const Case cases[] = {
        {"create", TransactionKind::kObjectDataFieldCreate,
         [](CDrawlibDoc* d) { return LogObjectDataFieldCreateTransaction(d, {L"Size"}); }, {L"Price", L"Size"}, 1},
        {"rename", TransactionKind::kObjectDataFieldRename,
         [](CDrawlibDoc* d) { return LogObjectDataFieldRenameTransaction(d, L"Price", L"Cost"); }, {L"Cost"}, 1},
        {"delete", TransactionKind::kObjectDataFieldDelete,
         [](CDrawlibDoc* d) { return LogObjectDataFieldDeleteTransaction(d, L"Price"); }, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document.GetTransactionMgr()->ClearHistory();
        const std::string before = DocumentToCanonicalXml(&document);
        ASSERT_TRUE(c.log(&document));
        EXPECT_EQ(FieldNames(), c.fields);
        EXPECT_EQ(Values().size(), c.values);
        EXPECT_EQ(document.GetTransactionMgr()->GetUndoType(), c.kind);
        const std::string after = DocumentToCanonicalXml(&document);
        ASSERT_TRUE(TRAUndo(&document));
        EXPECT_EQ(DocumentToCanonicalXml(&document), before);
        ASSERT_TRUE(TRARedo(&document));
        EXPECT_EQ(DocumentToCanonicalXml(&document), after);
        // The step is undone once more after the redo, so the next case starts from the same
        // model. Rename and delete both need to find Price there.
        ASSERT_TRUE(TRAUndo(&document));
    }
}

TEST_F(ObjectDataLoggersTest, ARenameCarriesTheObjectsValues) {
    ASSERT_TRUE(LogObjectDataFieldRenameTransaction(&document, L"Price", L"Cost"));
    // The whole map is compared, so the value must have moved to the new key with none left under
    // the old one.
    EXPECT_EQ(Values(), (std::map<std::wstring, QvoString>{{L"Cost", L"3"}}));
}

TEST_F(ObjectDataLoggersTest, UnknownFieldsAndTakenOrEmptyNamesLogNothing) {
    EXPECT_FALSE(LogObjectDataFieldCreateTransaction(&document, {L"Price"}));
    EXPECT_FALSE(LogObjectDataFieldCreateTransaction(&document, {L""}));
    EXPECT_FALSE(LogObjectDataFieldRenameTransaction(&document, L"Weight", L"Mass"));
    EXPECT_FALSE(LogObjectDataFieldRenameTransaction(&document, L"Price", L""));
    EXPECT_FALSE(LogObjectDataFieldDeleteTransaction(&document, L"Weight"));
    // A refused call must not leave even an empty entry behind. SetUp cleared the history, so any
    // name here would come from the calls above.
    EXPECT_TRUE(document.GetTransactionMgr()->GetUndoNames().empty());
}

}  // namespace
