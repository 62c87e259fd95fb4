/*
 * These tests follow a lens from its record to the drawing. The LENSDefine and LENSSet functions
 * fill a KBN_LENS in memory, LogLensSet and LogLensClear apply it to the selected objects or
 * remove it as one undo step, and LNS_CopyLensFromSpNode reads it back from a node's properties.
 * An ordinary lens stays a property of its object, whereas a frozen one replaces the object with a
 * group holding a picture of what it showed. The last test counts objects inside nested groups.
 */
#include <gtest/gtest.h>

#include "../DocEngine/EngineTest.h"
#include "../DocEngine/SampleDrawing.h"
#include <functional>
#include <optional>

#include "DocEngine/DocFileIO.h"
#include "DocEngine/EnginePerformers.h"
#include "DocEngine/GroupEffectQueries.h"
#include "DocEngine/LensCalls.h"
#include "DocEngine/TransactionKinds.h"
#include "Math/Units.h"

namespace {

const CLR_COLORSPEC kRed = MakeRgbColorSpec(0xFF0000);
const CLR_COLORSPEC kBlue = MakeRgbColorSpec(0x0000FF);

TEST(LensCalls, EachDefinitionMakesItsKindAndKeepsTheFlags) {
    struct Case {
        const char* name;
        std::function<void(KBN_LENS&)> define;
        KBN_LENS expected;
    };
    // Builds an expected record from the kind's own fields. Fields that aren't passed keep their
    // defaults, so a definition that left an old colour or mode behind would fail the comparison.
    auto lens = [](int kind, int sub, int rate, CLR_COLORSPEC c1 = {}, CLR_COLORSPEC c2 = {}, int outline = 0, int fill = 0) {
        KBN_LENS l;
        l.kind = kind, l.subKind = sub, l.rate = rate, l.color1 = c1, l.color2 = c2, l.outlineMode = outline, l.fillMode = fill;
        return l;
    };
    // The expected sub-kinds are written as plain numbers, 1, 4 and 9, rather than as the
    // constants passed in. Since lenses are stored in files as numbers, this would catch a
    // renumbering of the constants. A null colour pointer has to give the default colour, not keep
    // the old one.
    const Case cases[] = {
        {"tint", [](KBN_LENS& l) { LENSDefineTintLens(l, 300, LENS_TINT_ADD, &kRed); }, lens(LENS_TINT, 1, 300, kRed)},
        {"tint without colour", [](KBN_LENS& l) { LENSDefineTintLens(l, 700, LENS_TINT_BRIGHTEN, nullptr); },
         lens(LENS_TINT, 4, 700)},
        {"colour map", [](KBN_LENS& l) { LENSDefineTintLensFor6(l, 0, LENS_TINT_MAP_FORWARD, kRed, kBlue); },
         lens(LENS_TINT, 9, 0, kRed, kBlue)},
        {"fish-eye", [](KBN_LENS& l) { LENSDefineFisheyeLens(l, -250); }, lens(LENS_FISHEYE, 0, -250)},
        {"magnify", [](KBN_LENS& l) { LENSDefineMagnifyLens(l, 25); }, lens(LENS_MAGNIFY, 0, 25)},
        {"wireframe", [](KBN_LENS& l) { LENSDefineWireframeLens(l, 2, kRed, 1, kBlue); },
         lens(LENS_WIREFRAME, 0, 0, kRed, kBlue, 2, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A record of another kind, with flags set: the definition replaces
        // the kind's fields and keeps the flags.
        KBN_LENS record = lens(LENS_WIREFRAME, 7, 999, kBlue, kRed, 2, 2);
        // All of these differ from a new record's values (frozen off, face on, no view point), so
        // a definition that reset them would be noticed.
        LENSSetFreeze(record, true);
        LENSSetFace(record, false);
        LENSSetViewpoint(record, true, 100, -200);
        c.define(record);
        KBN_LENS expected = c.expected;
        expected.frozen = true, expected.face = false;
        expected.viewpointOn = true, expected.viewpointX = 100, expected.viewpointY = -200;
        EXPECT_EQ(record, expected);
    }
    KBN_LENS record;
    LENSSetViewpoint(record, true, 5, 6);
    LENSSetViewpoint(record, false, 5, 6);
    EXPECT_FALSE(record.viewpointOn);
    EXPECT_EQ(record.viewpointX, 0) << "a view point switched off keeps no position";
}

// The stored text is a comma-separated list: "4,300,1" gives sub-kind 4, rate 300 and frozen on.
// Values missing at the end are no error, and their fields keep the defaults, here no view point
// and face on.
TEST(LensCalls, ARecordWrittenBeforeTheViewPointReadsWithItsDefaults) {
    NodeData data = SampleDrawing::Rectangle(0, 0, 10, 10);
    auto& properties = data.properties.edit();
    properties[L"lens"] = L"1";
    properties[L"lensData"] = L"4,300,1";
    KBN_LENS lens;
    ASSERT_TRUE(LNS_HasLensProperties(data));
    ASSERT_TRUE(LNS_CopyLensFromSpNode(data, lens));
    EXPECT_EQ(lens.subKind, 4);
    EXPECT_EQ(lens.rate, 300);
    EXPECT_TRUE(lens.frozen);
    EXPECT_FALSE(lens.viewpointOn);
    EXPECT_TRUE(lens.face);
}

// Selects one free and one fully locked rectangle, so each step also shows whether locked objects
// are left alone. The lens has a colour and a view point set, which lets comparisons of whole
// records cover those fields too.
class LensStepsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TRANSACTION* add = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
        box = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 10, 10));
        NodeData lockedData = SampleDrawing::Rectangle(20, 0, 10, 10);
        lockedData.flags |= NODE_LOCKED, lockedData.lockKind = LOCK_ALL;
        locked = model->CreateNode(model->GetActiveLayer(), lockedData);
        ASSERT_TRUE(TRALogTransaction(add));
        manager->ClearHistory();
        model->ReplaceSelection({box, locked});
        LENSDefineTintLens(lens, 500, LENS_TINT_TRANSPARENCY, &kRed);
        LENSSetViewpoint(lens, true, 1000, 2000);
    }
    // Reads the lens from the node's current data on every call, so it also shows the effect of an
    // undo or redo. An object without a lens gives nullopt.
    std::optional<KBN_LENS> LensOf(const WNodeHandle& node) const {
        KBN_LENS read;
        if (!LNS_CopyLensFromSpNode(*model->GetData(node), read)) return std::nullopt;
        return read;
    }
    WNodeHandle box, locked;
    KBN_LENS lens;
};

TEST_F(LensStepsTest, ApplyingAndClearingAreOneUndoStepEach) {
    ASSERT_TRUE(LogLensSet(&document, 0, lens));
    EXPECT_EQ(LensOf(box), lens);
    EXPECT_EQ(LensOf(locked), std::nullopt) << "a locked object keeps its look";
    EXPECT_EQ(manager->GetUndoType(), TransactionKind::kLensSet);
    // Here false doesn't mean an error: no object changed, so no step was logged.
    EXPECT_FALSE(LogLensSet(&document, 0, lens)) << "the same lens again changes nothing";

    ASSERT_TRUE(LogLensClear(&document));
    EXPECT_EQ(LensOf(box), std::nullopt);
    EXPECT_EQ(manager->GetUndoType(), TransactionKind::kLensClear);
    EXPECT_EQ(manager->GetUndoNames().size(), 2u);

    // The first undo takes back the clearing, so the lens returns; the second takes back the
    // setting. The redo then repeats just the setting.
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(LensOf(box), lens);
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(LensOf(box), std::nullopt);
    ASSERT_TRUE(manager->Redo());
    EXPECT_EQ(LensOf(box), lens);

    model->ReplaceSelection({});
    EXPECT_FALSE(LogLensClear(&document)) << "nothing selected";
    EXPECT_FALSE(LogLensSet(nullptr, 0, lens));
}

TEST_F(LensStepsTest, ALensSurvivesTheNativeFile) {
    ASSERT_TRUE(LogLensSet(&document, 0, lens));
    std::vector<unsigned char> bytes;
    ASSERT_EQ(WIOWriteDrawingToBuffer(*model, bytes), WIO_OK);
    const std::unique_ptr<CDrawModel> back = WIOReadDrawingFromBuffer(bytes);
    ASSERT_NE(back, nullptr);
    KBN_LENS read;
    // The box was created before the locked rectangle, so it is the layer's first child in the
    // file as well.
    const WNodeHandle first = back->GetFirstChild(back->GetActiveLayer());
    ASSERT_TRUE(LNS_CopyLensFromSpNode(*back->GetData(first), read));
    EXPECT_EQ(read, lens);
}

// The red square spans 0 to 1 inch and the window 0.25 to 0.75 inch both ways, so the window's
// centre lies over plain red. The red square is created first and therefore lies beneath the
// window.
TEST_F(LensStepsTest, AFrozenLensKeepsWhatItShowedWhenWhatLiesBeneathMoves) {
    constexpr double kInch = kUnitsPerInch;
    TRANSACTION* add = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
    NodeData redData = SampleDrawing::Rectangle(0, 0, kInch, kInch);
    redData.fill = Fill::Uniform(0xff0000), redData.outline = Outline();
    const WNodeHandle red = model->CreateNode(model->GetActiveLayer(), redData);
    NodeData lensData = SampleDrawing::Rectangle(kInch / 4, kInch / 4, kInch / 2, kInch / 2);
    lensData.outline = Outline::Solid(kInch / 100, 0x000000);
    const WNodeHandle window = model->CreateNode(model->GetActiveLayer(), lensData);
    ASSERT_TRUE(TRALogTransaction(add));
    manager->ClearHistory();
    model->ReplaceSelection({window});

    KBN_LENS invert;
    LENSDefineTintLens(invert, 0, LENS_TINT_INVERT, nullptr);
    LENSSetFreeze(invert, true);
    ASSERT_TRUE(LogLensSet(&document, 0, invert));
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
    // Freezing replaces the object, so its handle is dead while the step is done. The selection
    // moves to the group that took its place, and that is how the test finds it.
    EXPECT_FALSE(CDrawModel::IsAlive(window));
    ASSERT_EQ(model->GetSelectionCount(), 1);
    const WNodeHandle group = model->GetFirstSelected();
    EXPECT_TRUE(LNS_IsFrozenLensGroup(group));
    const std::vector<WNodeHandle> members = model->GetChildren(group);
    ASSERT_EQ(members.size(), 2u) << "the picture under the lens's outline";
    const NodeData& picture = *model->GetData(members[0]);
    ASSERT_EQ(picture.objectType, OBJ_BITMAP_IMAGE);
    const NodeData& outline = *model->GetData(members[1]);
    EXPECT_TRUE(outline.fill.IsNone());
    // The lens has been turned into the picture, so the outline must not carry it as well, or it
    // would be applied a second time on top.
    EXPECT_FALSE(LNS_HasLensProperties(outline));
    const BitmapContent& b = picture.geometry.bitmap.get();
    // Pixels are stored row by row: in a bitmap 100 pixels wide, the pixel at x 2, y 3 has index
    // 302.
    auto at = [&](int x, int y) { return b.pixels.get().at(size_t(y) * size_t(b.pixelWidth) + size_t(x)); };
    // Pixels are packed as red, green, blue, alpha from the highest byte down. Inverting 0xff0000
    // gives red 0, green 255, blue 255, and with full alpha that is 0x00ffffff. The low byte
    // tested in the corner is thus the alpha.
    EXPECT_EQ(at(b.pixelWidth / 2, b.pixelHeight / 2), 0x00ffffffu) << "red inverted";
    EXPECT_EQ(at(0, 0) & 0xff, 0u) << "nothing outside the lens's shape";

    // Moving what lay beneath changes nothing the frozen lens shows.
    const std::vector<std::uint32_t> kept = b.pixels.get();
    TRANSACTION* move = TRACreateTransaction(&document, TransactionKind::kTransform);
    model->Transform(red, MATRIX::Translation(5 * kInch, 0));
    ASSERT_TRUE(TRALogTransaction(move));
    EXPECT_EQ(model->GetData(model->GetChildren(group)[0])->geometry.bitmap->pixels.get(), kept);

    // The first undo takes back the move, the second the lens. The window then lives again under
    // its old handle, without a lens, and is selected as before.
    ASSERT_TRUE(manager->Undo());
    ASSERT_TRUE(manager->Undo());
    EXPECT_TRUE(CDrawModel::IsAlive(window));
    EXPECT_EQ(LensOf(window), std::nullopt);
    EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{window});
}

// Groups themselves don't count, just the objects in them at any depth: three rectangles directly
// in the group and two in the inner one give 5. A plain object counts as 1. The model has no
// document here, so its changes are bracketed by BeginChanges and EndChanges instead of a
// transaction.
TEST(LensCalls, ContainedObjectsAreCountedThroughGroups) {
    CDrawModel model;
    model.BeginChanges();
    const WNodeHandle plain = model.CreateNode(model.GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 1, 1));
    const WNodeHandle group = model.CreateNode(model.GetActiveLayer(), SampleDrawing::Object(OBJ_GROUP));
    const WNodeHandle inner = model.CreateNode(group, SampleDrawing::Object(OBJ_GROUP));
    for (int i = 0; i < 3; ++i) model.CreateNode(group, SampleDrawing::Rectangle(i, 0, 1, 1));
    for (int i = 0; i < 2; ++i) model.CreateNode(inner, SampleDrawing::Rectangle(i, 5, 1, 1));
    model.EndChanges();
    EXPECT_EQ(CountContainedObjects(model, plain), 1);
    EXPECT_EQ(CountContainedObjects(model, group), 5);
}

}  // namespace
