/*
 * Checks the values that objects hold for data fields, and the steps that change values or field
 * definitions. Fields are addressed by a numeric key derived from their name. The fixture defines
 * two fields, gives one object a price and a name and selects it, and leaves a second object
 * without either. Most step tests run a table: log the step, check values and step kind, undo and
 * compare canonical XML with the text taken before. The rest cover refused steps, which must log
 * nothing, and queries answered from the definitions.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectDataFields.h"
#include "DocEngine/ObjectDataLoggers.h"
#include "DocEngine/ObjectDataValues.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "../DocEngine/SampleDrawing.h"

namespace {

// Fields "Price" (number format, default "1") and "Name"; a selected box
// with a price of 3 and a name, and an ellipse with nothing.
class ObjectDataValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        document.OnNewDocument();
        model = document.GetDrawModel();
        TRANSACTION* setup = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
        ObjectDataField price, name;
        price.name = L"Price", price.format = L"0.00", price.defaultValue = L"1", price.sortOrder = 1;
        name.name = L"Name", name.sortOrder = 2;
        model->ModifyData(model->GetRoot(), [&](NodeData& d) { d.extras.edit().fields = {price, name}; });
        NodeData priced = SampleDrawing::Rectangle(0, 0, 10, 10);
        priced.extras.edit().data[L"Price"] = L"3";
        // The name goes into the object's own name and not into its data, yet it is read through
        // the Name field like any other value.
        priced.name = L"Box";
        box = model->CreateNode(model->GetActiveLayer(), priced);
        // This object gets no values and no name, which provides the empty answers.
        ellipse = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Rectangle(20, 0, 10, 10));
        ASSERT_TRUE(TRALogTransaction(setup));
        // Steps called without a node act on the selection, so the box has to be selected before
        // they run.
        model->Select(box);
        document.GetTransactionMgr()->ClearHistory();
    }
    QvoString Value(const WNodeHandle& node, const wchar_t* field) {
        return USDGetUserDataValueAsString(&document, node, USDGetFieldNameKey(field));
    }
    // Returns a copy of the definition that a test can edit freely; the document changes only when
    // the copy is logged. The check is not fatal because a fatal one needs a function returning
    // void.
    USERDATA Field(const wchar_t* name) {
        USERDATA field;
        EXPECT_TRUE(USDGetUserDataFieldInfo(&document, USDGetFieldNameKey(name), field));
        return field;
    }

    CDrawlibDoc document;
    CDrawModel* model = nullptr;
    WNodeHandle box, ellipse;
    // The keys are worked out before SetUp has defined the fields, which is possible because a key
    // depends on the name alone and not on the document.
    const std::uint16_t priceKey = USDGetFieldNameKey(L"Price");
    const std::uint16_t nameKey = USDGetFieldNameKey(L"Name");
};

TEST_F(ObjectDataValuesTest, ValuesAreReadByKeyTheNameBeingTheObjectsOwn) {
    const auto values = USDGetUserData(&document, box);
    EXPECT_EQ(values.size(), 2u);
    EXPECT_EQ(values.at(priceKey), QvoString(L"3"));
    EXPECT_EQ(values.at(nameKey), QvoString(L"Box"));
    EXPECT_TRUE(USDGetUserData(&document, ellipse).empty());
    EXPECT_EQ(USDGetFormattedUserDataValue(&document, box, priceKey), QvoString(L"3.00"));
    // The last argument limits the length: 3.00 cut to 2 characters is "3.".
    EXPECT_EQ(USDGetFormattedUserDataValue(&document, box, priceKey, 2), QvoString(L"3."));
    EXPECT_EQ(USDGetFieldName(&document, priceKey), QvoString(L"Price"));
    EXPECT_EQ(USDGetReservedFieldKeyID(&document, nameKey), 2);
    double number = 0;
    EXPECT_TRUE(USDGetNodesUserDataFieldValueAsDouble(&document, box, priceKey, number));
    EXPECT_EQ(number, 3.0);
    // The field's default of 1 does not stand in for a missing value, so an object without a price
    // gives no number.
    EXPECT_FALSE(USDGetNodesUserDataFieldValueAsDouble(&document, ellipse, priceKey, number));
}

TEST_F(ObjectDataValuesTest, EachValueStepIsOneStepOfItsKindThatUndoesExactly) {
    struct Case {
        const char* name;
        int kind;
        std::function<bool(CDrawlibDoc*)> log;
        // What the two objects should hold once the step is logged, an empty string meaning no
        // value.
        QvoString boxPrice, ellipsePrice, boxName;
    };
    // A local copy lets the lambdas capture the key by value, and gives the add step an address to
    // read it from.
    const std::uint16_t price = priceKey;
    // Saving without a node changes the selected box only, and saving with one leaves the
    // selection alone. Both clearing steps take out the price but leave the name, which is not
    // part of the data.
    const Case cases[] = {
        {"save on the selection", TransactionKind::kObjectData,
         [=](CDrawlibDoc* d) { return USDSaveModifiedFieldValue(d, price, L"12.5"); }, L"12.5", L"", L"Box"},
        {"save on a node", TransactionKind::kObjectData,
         [=, this](CDrawlibDoc* d) { return USDSaveModifiedFieldValue(d, price, L"7", ellipse); }, L"3", L"7", L"Box"},
        {"save the name", TransactionKind::kObjectData,
         [=, this](CDrawlibDoc* d) { return USDSaveModifiedFieldValue(d, nameKey, L"Lid"); }, L"3", L"", L"Lid"},
        {"add to the selection", TransactionKind::kObjectDataFieldAdd,
         [=, this](CDrawlibDoc* d) {
             // With both objects selected, only the one without a price takes the default of 1,
             // and the box keeps its 3.
             model->ReplaceSelection({box, ellipse});
             return LogObjectDataFieldAddTransaction(d, 1, &price);
         },
         L"3", L"1", L"Box"},
        {"clear one field", TransactionKind::kObjectDataClearData,
         [=](CDrawlibDoc* d) { return LogObjectDataClearDataTransaction(d, 0, price); }, L"", L"", L"Box"},
        {"clear all", TransactionKind::kObjectDataClearAll,
         [](CDrawlibDoc* d) { return LogObjectDataClearAllTransaction(d); }, L"", L"", L"Box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the selection back to the box alone, since the add case widens it and the clearing
        // cases after it act on the selection.
        model->ReplaceSelection({box});
        document.GetTransactionMgr()->ClearHistory();
        const std::string before = DocumentToCanonicalXml(&document);
        ASSERT_TRUE(c.log(&document));
        EXPECT_EQ(Value(box, L"Price"), c.boxPrice);
        EXPECT_EQ(Value(ellipse, L"Price"), c.ellipsePrice);
        EXPECT_EQ(Value(box, L"Name"), c.boxName);
        EXPECT_EQ(document.GetTransactionMgr()->GetUndoType(), c.kind);
        // However many objects a step touches, it must add a single entry to the history.
        EXPECT_EQ(document.GetTransactionMgr()->GetUndoNames().size(), 1u);
        const std::string after = DocumentToCanonicalXml(&document);
        ASSERT_TRUE(TRAUndo(&document));
        EXPECT_EQ(DocumentToCanonicalXml(&document), before);
        ASSERT_TRUE(TRARedo(&document));
        EXPECT_EQ(DocumentToCanonicalXml(&document), after);
        ASSERT_TRUE(TRAUndo(&document));
    }
}

TEST_F(ObjectDataValuesTest, DefinitionStepsReplaceTheRecordAndUndoExactly) {
    USERDATA changed = Field(L"Price");
    changed.SetConstraint(L"> 0");
    changed.SetTarget(L"Rectangle");
    changed.SetTypeAsXmlAttribute(L"number");
    changed.SetColumnWidth(300);
    USERDATA renamed = Field(L"Price");
    renamed.SetName(L"Cost");
    const std::uint16_t costKey = USDGetFieldNameKey(L"Cost");
    struct Case {
        const char* name;
        int kind;
        std::function<bool(CDrawlibDoc*)> log;
        // The field under which the box's value should be found afterwards, or null when the field
        // should be gone.
        const wchar_t* field;
    };
    // The key the field will have comes before the key it has now, so the two are equal when the
    // name stays.
    const Case cases[] = {
        {"definition", TransactionKind::kObjectDataFieldDef,
         [&](CDrawlibDoc* d) { return LogObjectDataFieldDefTransaction(d, priceKey, priceKey, changed); }, L"Price"},
        {"rename by key", TransactionKind::kObjectDataFieldRename,
         [&](CDrawlibDoc* d) { return LogObjectDataFieldRenameTransaction(d, costKey, priceKey, &renamed); }, L"Cost"},
        {"delete by key", TransactionKind::kObjectDataFieldDelete,
         [&](CDrawlibDoc* d) { return LogObjectDataFieldDeleteTransaction(d, priceKey); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document.GetTransactionMgr()->ClearHistory();
        const std::string before = DocumentToCanonicalXml(&document);
        ASSERT_TRUE(c.log(&document));
        EXPECT_EQ(document.GetTransactionMgr()->GetUndoType(), c.kind);
        // The box's 3 has to stay with its field: under Price after a change of definition, under
        // Cost after the rename. For the delete, 0 means the document has no such field.
        if (c.field) EXPECT_EQ(Value(box, c.field), QvoString(L"3"));
        else EXPECT_EQ(USDFindFieldNameKey(&document, L"Price"), 0);
        ASSERT_TRUE(TRAUndo(&document));
        EXPECT_EQ(DocumentToCanonicalXml(&document), before);
    }
    // The loop undid this step, so it is logged again here to see which settings were stored.
    ASSERT_TRUE(LogObjectDataFieldDefTransaction(&document, priceKey, priceKey, changed));
    const USERDATA stored = Field(L"Price");
    EXPECT_EQ(stored.GetConstraint(), QvoString(L"> 0"));
    EXPECT_EQ(stored.GetType(), USERDATA::Number);
    // The width is capped: 300 was set and 255 comes back.
    EXPECT_EQ(stored.GetColumnWidth(), 255);
}

TEST_F(ObjectDataValuesTest, RefusedStepsLogNothing) {
    USERDATA taken = Field(L"Price");
    // Gives the price's record a name that another field already has, so logging it under that
    // field's key must fail.
    taken.SetName(L"Name");
    const std::uint16_t unknown = USDGetFieldNameKey(L"Weight");
    EXPECT_FALSE(USDSaveModifiedFieldValue(&document, priceKey, L"3"));  // unchanged
    EXPECT_FALSE(USDSaveModifiedFieldValue(&document, unknown, L"3"));
    EXPECT_FALSE(USDSaveModifiedFieldValue(&document, USDGetFieldNameKey(L"PXAStaticID"), L"3"));
    EXPECT_FALSE(LogObjectDataClearDataTransaction(&document, 0, unknown));
    EXPECT_FALSE(LogObjectDataFieldDefTransaction(&document, priceKey, nameKey, taken));
    // A definition handed back unedited is no change and makes no step.
    EXPECT_FALSE(LogObjectDataFieldDefTransaction(&document, priceKey, priceKey, Field(L"Price")));
    EXPECT_FALSE(LogObjectDataFieldRenameTransaction(&document, priceKey, priceKey, nullptr));
    // The count decides how many keys are read, so zero adds nothing even with a key to point at.
    EXPECT_FALSE(LogObjectDataFieldAddTransaction(&document, 0, &priceKey));
    // This object has no data to clear, so clearing all of the selection's data changes nothing.
    model->ReplaceSelection({ellipse});
    EXPECT_FALSE(LogObjectDataClearAllTransaction(&document));
    EXPECT_TRUE(document.GetTransactionMgr()->GetUndoNames().empty());
}

TEST_F(ObjectDataValuesTest, FieldQueriesAnswerFromTheDefinitions) {
    USERDATA price = Field(L"Price");
    price.SetTarget(L"Rectangle");
    price.SetElementName(L"item");
    // The queries below read the document's definitions and not the local record, so the edit has
    // to be logged first.
    ASSERT_TRUE(LogObjectDataFieldDefTransaction(&document, priceKey, priceKey, price));
    // The highest sort order in use is the answer: the fixture gave the fields 1 and 2.
    EXPECT_EQ(USDGetLastSortOrderIndex(&document), 2u);
    EXPECT_EQ(USDGetAllPossibleTargets(&document),
              (std::vector<QvoString>{USERDATA::m_kszNonTransGeneral, L"Rectangle"}));
    EXPECT_EQ(USDGetUserDataElementList(&document), QvoString(L"item"));
    // Element names match without regard to case, as the stored name is "item".
    EXPECT_TRUE(USDUserDataHasElement(&document, L"ITEM"));
    EXPECT_FALSE(USDUserDataHasElement(&document, L"list"));
    EXPECT_EQ(USDGetUserDataFieldList(&document).size(), 2u);
    // A node with a static id must be found again by that id, and one without must not be.
    EXPECT_EQ(USDGetStaticID(&document, box) != 0, USDGetSPNode(&document, USDGetStaticID(&document, box)) == box);
}

}  // namespace
