/*
 * Checks how metafile bytes become objects in a document. Helpers draw a small source model and
 * write it as an enhanced or a Windows metafile, while two tests read sample files;
 * PlaceMetafileImport then puts the bytes into a blank document. Its last two arguments are the
 * target rectangle, null for the default place, and whether the bytes are an enhanced metafile.
 * Results are read from the returned handle, the active layer, the selection and the undo names,
 * since a placement is either one undo step or leaves nothing behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../../platform/DocEngine/SampleDrawing.h"
#include "../../platform/DocEngine/UnitLiterals.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFunctionalCore/Metafile/MetafilePlacement.h"
#include "DocEngine/MetafileWriter.h"
#include "Tools/ObjectGeometry.h"

namespace {

using namespace unit_literals;

// An enhanced metafile of `count` rectangles side by side.
QvoClip::Bytes Rectangles(int count) {
    CDrawModel source;
    source.BeginChanges();
    for (int i = 0; i < count; ++i)
        source.CreateNode(source.GetActiveLayer(), SampleDrawing::Rectangle(i * 2_in, 0, 1_in, 1_in));
    source.EndChanges();
    // Units are 254000 to the inch with y upwards, and the area is given as left, top, right,
    // bottom. Three rectangles start at 0, 508000 and 1016000 and lie inside the right edge at
    // 1524000. With a count of 0 the right edge stays at 508000, as for one rectangle.
    const MetafileArea area{-254000, 508000, 508000 * std::max(count, 1), -254000};
    return *WriteEnhancedMetafile(source, source.GetActivePage(), false, area);
}

// A Windows metafile whose window is exactly a filled square of the given side.
QvoClip::Bytes FilledSquareWmf(std::int32_t side) {
    CDrawModel source;
    source.BeginChanges();
    // The square starts at the origin and has the same side as the area written below, so its
    // edges are the window's edges and the placed bounds show the scaling directly.
    NodeData square = SampleDrawing::Rectangle(0, 0, side, side);
    square.outline = Outline();
    source.CreateNode(source.GetActiveLayer(), square);
    source.EndChanges();
    return *WriteWindowsMetafile(source, source.GetActivePage(), false, MetafileArea{0, side, side, 0});
}

class MetafilePlacement : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        document = app->CreateBlankDocument();
        // A fatal failure in SetUp keeps the test body from running, so Model() and UndoSteps()
        // can dereference document without a check.
        ASSERT_NE(document, nullptr);
    }
    void TearDown() override {
        // The hook may hold a lambda that captures a test's locals by reference, as in
        // NothingPlacedLeavesNoTrace. Emptying it here keeps a later test from calling into a
        // stack frame that is gone.
        SetAddedObjectsColourCheck({});
        DocsTest::TearDown();
    }
    CDrawModel& Model() { return *document->GetDrawModel(); }
    std::vector<WNodeHandle> OnLayer() { return Model().GetChildren(Model().GetActiveLayer()); }
    size_t UndoSteps() { return document->GetTransactionMgr()->GetUndoNames().size(); }

    WQZDoc* document = nullptr;
};

TEST_F(MetafilePlacement, AnEnhancedMetafileIsPlacedWhereItsFrameSays) {
    // A frame of (0, 0)-(2540, 1905) hundredths of a millimetre.
    CDrawModel source;
    // The area has y upwards and the result y downwards, so top 190500 over bottom 0 becomes top 0
    // and bottom 190500. A hundredth of a millimetre is 100 units: 2540 and 1905 come back as
    // 254000 and 190500. The page holds no objects, because only the frame is read.
    const QvoClip::Bytes emf = *WriteEnhancedMetafile(source, source.GetActivePage(), false,
                                                      MetafileArea{0, 190500, 254000, 0});
    const std::optional<MetafileRect> rect = EnhancedMetafilePlacement(emf);
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->left, 0);
    EXPECT_EQ(rect->top, 0);
    EXPECT_EQ(rect->right, 254000);
    EXPECT_EQ(rect->bottom, 190500);
}

TEST_F(MetafilePlacement, OneObjectIsUnwrappedAndSeveralStayGrouped) {
    const WNodeHandle one = PlaceMetafileImport(document, Rectangles(1), nullptr, true);
    ASSERT_FALSE(one.IsNull());
    EXPECT_EQ(Model().GetData(one)->objectType, OBJ_CURVE);
    EXPECT_EQ(OnLayer(), std::vector<WNodeHandle>{one});  // no group left behind
    EXPECT_TRUE(Model().IsSelected(one));

    // This import goes into the document that already holds the first one. Two undo names
    // therefore mean one step per placement, however many objects it brings, and the selection has
    // to be replaced rather than extended.
    const WNodeHandle three = PlaceMetafileImport(document, Rectangles(3), nullptr, true);
    ASSERT_FALSE(three.IsNull());
    EXPECT_EQ(Model().GetData(three)->objectType, OBJ_GROUP);
    EXPECT_EQ(Model().GetChildren(three).size(), 3u);
    EXPECT_EQ(UndoSteps(), 2u);
    EXPECT_EQ(Model().GetSelection(), std::vector<WNodeHandle>{three});
}

TEST_F(MetafilePlacement, NothingPlacedLeavesNoTrace) {
    const QvoClip::Bytes good = Rectangles(2);
    QvoClip::Bytes badRecord = good;
    // The end record is 20 bytes long and begins with a four-byte type, so offset 4 in it is the
    // low byte of its little-endian size. The size drops from 20 to 3.
    badRecord[good.size() - 20 + 4] = 3;  // the end record's size no longer a multiple of four
    struct Case {
        const char* name;
        QvoClip::Bytes bytes;
        bool cancelCheck = false;
    };
    // An enhanced metafile header takes at least 88 bytes, so 60 bytes end inside it. Dropping 30
    // bytes removes the 20-byte end record and 10 bytes before it, which leaves the stream ending
    // in the middle of a record.
    const Case cases[] = {
        {"empty metafile", Rectangles(0)},
        {"cancelled colour check", good, true},
        {"cut in the header", QvoClip::Bytes(good.begin(), good.begin() + 60)},
        {"cut in a record", QvoClip::Bytes(good.begin(), good.end() - 30)},
        {"damaged record size", badRecord},
        {"no metafile", QvoClip::Bytes{1, 2, 3}},
    };
    for (const Case& c : cases) {
        // Returning false stands for the user cancelling, which must also withdraw the objects
        // already handed to the check. The expectation inside runs only if the hook is called, so
        // a case that fails earlier need not reach it, but the hook must not be called with an
        // empty list.
        SetAddedObjectsColourCheck([&](CDrawlibDoc*, const std::vector<WNodeHandle>& nodes) {
            EXPECT_FALSE(nodes.empty()) << c.name;
            return !c.cancelCheck;
        });
        // The same document serves each case in turn, so an object or undo name left by one case
        // would fail the following ones too.
        EXPECT_TRUE(PlaceMetafileImport(document, c.bytes, nullptr, true).IsNull()) << c.name;
        EXPECT_TRUE(OnLayer().empty()) << c.name;
        EXPECT_EQ(UndoSteps(), 0u) << c.name;
    }
}

TEST_F(MetafilePlacement, AnotherWritersShapesAndPathsKeepTheirBrush) {
    // A rectangle and a filled path in a red brush, the pen left at its default.
    std::ifstream file(QZ_SOURCE_DIR "/fuzz/corpus/enhanced_metafile/rectangle_and_path.emf", std::ios::binary);
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration. The stream buffer iterators read raw bytes without skipping whitespace, and a
    // file that did not open gives an empty vector.
    const QvoClip::Bytes emf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const WNodeHandle group = PlaceMetafileImport(document, emf, nullptr, true);
    ASSERT_FALSE(group.IsNull());
    const std::vector<WNodeHandle> shapes = Model().GetChildren(group);
    ASSERT_EQ(shapes.size(), 2u);
    // A metafile stores a colour with red in the low byte, while Fill has red in the high byte, so
    // a missed swap would show up as 0x0000FF.
    for (const WNodeHandle& shape : shapes) EXPECT_EQ(Model().GetData(shape)->fill, Fill::Uniform(0xFF0000));
    EXPECT_FALSE(Model().GetData(shapes[0])->outline.IsNone());  // the default black pen
    EXPECT_TRUE(Model().GetData(shapes[1])->outline.IsNone());   // a filled path is not stroked
    EXPECT_TRUE(Model().GetData(shapes[1])->geometry.path.AllClosed());
}

TEST_F(MetafilePlacement, AWindowsMetafileWithoutARectangleFillsTheSixInchSquare) {
    // Windows metafile coordinates are 16-bit, so a side of 320000 can't be stored as it is.
    // Placed without a rectangle, the window is stretched to 1524000, six inches, centred on the
    // origin: 762000 to each side. The tolerance of 1 allows for rounding.
    const WNodeHandle placed = PlaceMetafileImport(document, FilledSquareWmf(320000), nullptr, false);
    ASSERT_FALSE(placed.IsNull());
    EXPECT_EQ(Model().GetData(placed)->fill, Fill::Uniform(0x3366cc));
    const std::optional<DocumentRect> box = ObjectsBounds(Model(), {placed});
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->left, -762000, 1);
    EXPECT_NEAR(box->right, 762000, 1);
    EXPECT_NEAR(box->bottom, -762000, 1);
    EXPECT_NEAR(box->top, 762000, 1);

    // The rectangle is twice as wide as it is high, so the square window must be stretched
    // separately in each direction instead of keeping its proportions.
    const MetafileRect rect{0, 0, 254000, 127000};
    const WNodeHandle inRect = PlaceMetafileImport(document, FilledSquareWmf(320000), &rect, false);
    const std::optional<DocumentRect> small = ObjectsBounds(Model(), {inRect});
    ASSERT_TRUE(small);
    EXPECT_NEAR(small->Width(), 254000, 1);
    EXPECT_NEAR(small->Height(), 127000, 1);
}

TEST_F(MetafilePlacement, AnotherWritersWindowsMetafileKeepsItsObjectSlots) {
    // A red brush in slot 0, a black pen in slot 1, then a triangle and a box.
    std::ifstream file(QZ_SOURCE_DIR "/fuzz/corpus/windows_metafile/triangle_and_box.wmf", std::ios::binary);
    const QvoClip::Bytes wmf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const MetafileRect rect{0, 0, 100000, 100000};
    const WNodeHandle group = PlaceMetafileImport(document, wmf, &rect, false);
    ASSERT_FALSE(group.IsNull());
    const std::vector<WNodeHandle> shapes = Model().GetChildren(group);
    ASSERT_EQ(shapes.size(), 2u);
    // Records select objects by slot number, and slots are filled in the order of creation. Both
    // shapes must resolve slot 0 to the brush and slot 1 to the pen, or fill and outline would be
    // wrong.
    for (const WNodeHandle& shape : shapes) {
        EXPECT_EQ(Model().GetData(shape)->fill, Fill::Uniform(0xFF0000));
        EXPECT_EQ(Model().GetData(shape)->outline.color, MakeRgbColorSpec(0x000000));
        EXPECT_NEAR(Model().GetData(shape)->outline.width, 1000, 1);  // 10 logical units of 100
    }
    const std::optional<DocumentRect> box = ObjectsBounds(Model(), {shapes[1]});
    ASSERT_TRUE(box);
    // At 100 document units to a logical unit, the box's corner at logical (100, 100) lands at
    // 10000 across and, with y turned round, at -10000.
    EXPECT_NEAR(box->left, 10000, 1);
    EXPECT_NEAR(box->top, -10000, 1);  // the window's y grows downwards
}

TEST_F(MetafilePlacement, ADamagedWindowsMetafilePlacesNothing) {
    const QvoClip::Bytes good = FilledSquareWmf(320000);
    // A standard header is 18 bytes, so the last case has enough length and fails on its content.
    // The end record takes 6 bytes, so cutting 12 also removes the last 6 bytes of the record
    // before it.
    const QvoClip::Bytes cases[] = {
        QvoClip::Bytes(good.begin(), good.begin() + 10),  // cut in the header
        QvoClip::Bytes(good.begin(), good.end() - 12),    // cut in a record
        QvoClip::Bytes(18, 0),                            // no header
    };
    for (const QvoClip::Bytes& bytes : cases) {
        EXPECT_TRUE(PlaceMetafileImport(document, bytes, nullptr, false).IsNull());
        EXPECT_TRUE(OnLayer().empty());
        EXPECT_EQ(UndoSteps(), 0u);
    }
}

TEST_F(MetafilePlacement, TextsTravelAsTheRenderersPixelsInBothKinds) {
    CDrawModel source;
    source.BeginChanges();
    NodeData text = SampleDrawing::Object(OBJ_ARTISTIC_TEXT);
    text.geometry.text.edit().text = L"fox";
    text.geometry.text.edit().base.font = L"Sans";
    text.geometry.text.edit().base.size = 24;
    source.CreateNode(source.GetActiveLayer(), text);
    NodeData ellipse = SampleDrawing::Object(OBJ_ELLIPSE);
    ellipse.geometry.w = 200000, ellipse.geometry.h = 100000;
    ellipse.fill = Fill::Uniform(0x00FF00);
    source.CreateNode(source.GetActiveLayer(), ellipse);
    source.EndChanges();
    const MetafileArea area{-300000, 300000, 300000, -300000};
    // Both kinds are placed into the same document, so the checks look only at the children of the
    // group just returned. Those follow the order of creation: the text first, now a bitmap, then
    // the ellipse, now a curve with its fill kept.
    for (bool enhanced : {true, false}) {
        const std::optional<std::vector<std::uint8_t>> bytes =
            enhanced ? WriteEnhancedMetafile(source, source.GetActivePage(), false, area)
                     : WriteWindowsMetafile(source, source.GetActivePage(), false, area);
        ASSERT_TRUE(bytes) << enhanced;
        const WNodeHandle group = PlaceMetafileImport(document, *bytes, nullptr, enhanced);
        ASSERT_FALSE(group.IsNull()) << enhanced;
        const std::vector<WNodeHandle> parts = Model().GetChildren(group);
        ASSERT_EQ(parts.size(), 2u) << enhanced;
        EXPECT_EQ(Model().GetData(parts[0])->objectType, OBJ_BITMAP_IMAGE) << enhanced;
        EXPECT_EQ(Model().GetData(parts[1])->objectType, OBJ_CURVE) << enhanced;
        EXPECT_EQ(Model().GetData(parts[1])->fill, Fill::Uniform(0x00FF00)) << enhanced;
    }
}

TEST_F(MetafilePlacement, ALockedLayerBeepsAndTakesNothing) {
    const WNodeHandle layer = Model().GetActiveLayer();
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Lock");
    Model().ModifyData(layer, [](NodeData& d) { d.flags |= NODE_LOCKED; });
    TRALogTransaction(t);
    // Clearing the journal after the lock is set means that a MessageBeep found below can only
    // come from the placement. The bytes themselves are good, as the same call succeeds on an
    // unlocked layer.
    ClearJournal();
    EXPECT_TRUE(PlaceMetafileImport(document, Rectangles(1), nullptr, true).IsNull());
    EXPECT_TRUE(Contains("MessageBeep"));
    EXPECT_TRUE(OnLayer().empty());
}

TEST_F(MetafilePlacement, UndoTakesThePlacedObjectsAway) {
    ASSERT_FALSE(PlaceMetafileImport(document, Rectangles(3), nullptr, true).IsNull());
    // One undo has to remove the group together with its three children.
    document->GetTransactionMgr()->Undo();
    EXPECT_TRUE(OnLayer().empty());
}

}  // namespace
