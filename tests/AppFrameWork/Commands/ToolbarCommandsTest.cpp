/*
 * Checks the conversion of positions between absolute values and values relative to an object's
 * centre or the ruler origin. The fixture's object has odd sides, 3 by 5, so its centre falls on
 * halves and rounding shows. Going to a relative position subtracts the reference point, going
 * back adds it.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/Commands/ToolbarCommands.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/Rulers/DocumentRulerOrigin.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace {

// A document with one object whose box runs from (0, 0) to (3, 5).
class ToolbarCommands : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        CDrawModel* model = document->GetDrawModel();
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        NodeData data;
        data.objectType = OBJ_RECTANGLE;
        data.geometry.w = 3, data.geometry.h = 5;
        data.outline = Outline();
        object = model->CreateNode(model->GetActiveLayer(), data);
        TRALogTransaction(t);
        model->ReplaceSelection({object});
    }

    WQZDoc* document = nullptr;
    WNodeHandle object;
    CDrawToolbarCommands commands;
};

}  // namespace

// The centre is (1.5, 2.5). For (-10, 10) the relative position is -11.5 and 7.5, rounded to -12
// and 8, and the absolute one is -8.5 and 12.5, rounded to -9 and 13.
TEST_F(ToolbarCommands, CentredPositionsRoundHalvesAwayFromZero) {
    const struct {
        ToolbarPosition in, relative, absolute;
    } cases[] = {
        {{0, 0}, {-2, -3}, {2, 3}},  // -1.5 and -2.5 go to -2 and -3; 1.5 and 2.5 to 2 and 3
        {{3, 5}, {2, 3}, {5, 8}},
        {{1, 2}, {-1, -1}, {3, 5}},  // -0.5 to -1
        {{-10, 10}, {-12, 8}, {-9, 13}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y);
        ToolbarPosition out;
        commands.ToRelativePosition(document, &object, IQZToolbarCommands::ObjectCenter, c.in, out);
        EXPECT_EQ(out.x, c.relative.x);
        EXPECT_EQ(out.y, c.relative.y);
        commands.ToAbsolutePosition(document, &object, IQZToolbarCommands::ObjectCenter, c.in, out);
        EXPECT_EQ(out.x, c.absolute.x);
        EXPECT_EQ(out.y, c.absolute.y);
        // Without an object the selection's box serves as the reference. SetUp selected the same
        // rectangle, so the same result is expected.
        commands.ToRelativePosition(document, nullptr, IQZToolbarCommands::ObjectCenter, c.in, out);
        EXPECT_EQ(out.x, c.relative.x) << "the selection's box";
    }
}

TEST_F(ToolbarCommands, TheOriginRoundTripsExactlyAndAnotherReferenceWritesNothing) {
    // A whole-number origin needs no rounding: 123456 - 1000 = 122456 and -654321 + 2500 =
    // -651821, and adding it back gives the start exactly.
    QZRulers::SetRulerOrigin(document, DocumentPoint{1000, -2500});
    const ToolbarPosition start{123456, -654321};
    ToolbarPosition relative, back;
    commands.ToRelativePosition(document, nullptr, IQZToolbarCommands::DocumentOrigin, start, relative);
    EXPECT_EQ(relative.x, 122456);
    EXPECT_EQ(relative.y, -651821);
    commands.ToAbsolutePosition(document, nullptr, IQZToolbarCommands::DocumentOrigin, relative, back);
    EXPECT_EQ(back.x, start.x);
    EXPECT_EQ(back.y, start.y);

    // Filled beforehand so that a write would show; with a reference that is neither of the two
    // used above, the output must stay as it was.
    ToolbarPosition untouched{7, 9};
    commands.ToRelativePosition(document, &object, 2, start, untouched);
    EXPECT_EQ(untouched.x, 7);
    EXPECT_EQ(untouched.y, 9);
}
