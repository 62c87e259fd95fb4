// A fresh record takes the selected object's pattern fill as the sample of
// that pattern kind.
#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/OptionalDocumentTest.h"
#include "CommonUtil/Units.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "find/Criteria/FindInfo.h"

using namespace FindCriteria;

// The base class leaves opening a document to the test, so a test can also look at a record made
// with none open.
class ResetFromSelectionTest : public OptionalDocumentTest {};

TEST_F(ResetFromSelectionTest, TheSelectedFountainFillIsTheFountainSample) {
    OpenDocument();
    CDrawModel& model = *document->GetDrawModel();
    FountainFill fountain;
    fountain.stops = {{0, MakeRgbColorSpec(0xFF0000)}, {1, MakeRgbColorSpec(0x00FF00)}};
    NodeData shape;
    shape.objectType = OBJ_RECTANGLE;
    shape.fill = Fill::Fountain(fountain);
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Fixture");
    const WNodeHandle node = model.CreateNode(model.GetActiveLayer(), shape);
    ASSERT_TRUE(TRALogTransaction(t));
    // The node is selected after its transaction is logged and before Reset, since Reset(true)
    // reads the selection at the time of the call.
    model.Select(node);
    CFindInfo record(0, 0, nullptr);
    record.Reset(true);
    EXPECT_EQ(record.patterns[FountainSlot].handle->GetFill(), shape.fill);
    EXPECT_EQ(record.patterns[TextureSlot].handle->GetFill().kind, FILL_TEXTURE) << "the other slots are fresh";
    CFindInfo plain(1, 1, nullptr);
    // The selection and the call are the same as above; the constructor arguments 1, 1 in place of
    // 0, 0 make the difference.
    plain.Reset(true);
    EXPECT_EQ(plain.patterns[FountainSlot].handle, nullptr) << "a record without patterns takes none";
}

TEST_F(ResetFromSelectionTest, LengthsAreInTheActiveDocumentsUnit) {
    CFindInfo without(0, 0, nullptr);
    // This has to come before OpenDocument: with no active document there is no unit to take, and
    // the lengths get unit 0.
    without.Reset(false);
    EXPECT_EQ(without.rectangle.widthUnit, 0u);
    OpenDocument();
    document->GetDocPrefs().SetUnit(UNIT_MILLIMETERS);
    CFindInfo record(0, 0, nullptr);
    record.Reset(false);
    EXPECT_EQ(record.rectangle.widthUnit, static_cast<std::uint32_t>(UNIT_MILLIMETERS));
    EXPECT_EQ(record.outlineProperties.values.widthUnit, static_cast<std::uint32_t>(UNIT_MILLIMETERS));
    EXPECT_EQ(record.star.secondUnit, static_cast<std::uint32_t>(UNIT_MILLIMETERS));
    EXPECT_EQ(record.contour.offsetUnit, static_cast<std::uint32_t>(UNIT_MILLIMETERS));
}
