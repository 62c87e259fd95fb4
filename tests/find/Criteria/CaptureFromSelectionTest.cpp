// Criteria captured from the selection: each kind of selection writes what
// the pages would, and a search with them finds the object's twins.
#include <gtest/gtest.h>

#include "find/FindDocumentTest.h"
#include "find/FindRecordsTest.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EffectRecords.h"
#include "DocEngine/TransactionMgr.h"
#include "Raster/BitmapModes.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/CFRWFindPage.h"
#include "find/Engine/FindMatcher.h"
#include "find/Wizard/SelectionCapture.h"

using namespace FindCriteria;

namespace {

// The defaults give a filled and outlined object, so a test names just the property it is about.
// Two shapes made with the same arguments are twins to the search.
NodeData Shape(ObjectType type, Fill fill = Fill::Uniform(0xFF0000), Outline outline = Outline::Solid(3528, 0)) {
    NodeData data;
    data.objectType = type;
    data.treeType = TREE_OBJECT;
    data.geometry.w = data.geometry.h = 254000;
    data.fill = std::move(fill);
    data.outline = std::move(outline);
    return data;
}

// The controls are object ids, not handles, so the controlled objects must be in the document
// before the link is built.
NodeData Link(LinkRecord::Kind kind, std::vector<std::uint32_t> controls) {
    NodeData data;
    data.treeType = TREE_LINK_GROUP;
    data.objectType = OBJ_GROUP;
    data.geometry.link.edit().kind = kind;
    data.geometry.link.edit().controls = std::move(controls);
    return data;
}

class CaptureFromSelectionTest : public FindRecordsTest {
public:
    // A fresh record captured from these selected objects.
    CFindInfo& Capture(const std::vector<WNodeHandle>& selection, bool expected = true) {
        Model().ReplaceSelection(selection);
        CFindInfo::DeleteFindInstance();
        CFindInfo& record = *CFindInfo::GetFindInstance(0);
        EXPECT_EQ(CFindInfo::CaptureOutlineFromSelection(&record, &document), expected);
        return record;
    }
    std::uint32_t Id(const WNodeHandle& node) { return Model().GetData(node)->objectId; }
};

}  // namespace

TEST_F(CaptureFromSelectionTest, RectangleCornersAndTheTwinsItFinds) {
    NodeData corners = Shape(OBJ_RECTANGLE);
    corners.geometry.radii = {0, 0, 300, 200};
    corners.name = L"Badge";
    const WNodeHandle badge = Add(corners);
    NodeData round = Shape(OBJ_RECTANGLE);
    round.geometry.radii = {150, 150, 150, 150};
    const WNodeHandle even = Add(round);
    const WNodeHandle twin = Add(round);
    NodeData blue = round;
    blue.fill = Fill::Uniform(0x0000FF);
    Add(blue);

    CFindInfo& one = Capture({badge});
    // Uneven radii of 0, 0, 300 and 200 are captured as 200 with allCorners at 0, while four radii
    // of 150 give 150 with allCorners at 1.
    EXPECT_EQ(one.rectangle.cornerValue, 200);
    EXPECT_EQ(one.rectangle.allCorners, 0u);
    EXPECT_EQ(one.kindValues[RectangleKind], 2u);
    EXPECT_EQ(FindFieldText(one.namesAndStyles.objectName), L"Badge");
    EXPECT_EQ(one.namesAndStyles.byName, 0u) << "the name check is left alone";

    CFindInfo& all = Capture({even});
    EXPECT_EQ(all.rectangle.cornerValue, 150);
    EXPECT_EQ(all.rectangle.allCorners, 1u);
    EXPECT_EQ(all.fillKinds.kinds[FillKinds::Uniform], 2u);
    EXPECT_EQ(all.outlineKinds.kinds[OutlineKinds::PropertiesEnabled], 2u);
    // The search reads nothing from the selection: it needs the document and the page list set
    // here before it starts, and its results are complete when Start returns.
    CFRWFindPage engine(false, false);
    engine.document = &document;
    engine.pages = {1};
    FindMatcher::Start(engine, all);
    // The captured object itself is among the results, and the order counts. The badge drops out
    // by its corners, the blue rectangle by its fill.
    EXPECT_EQ(std::vector<WNodeHandle>(engine.results.begin(), engine.results.end()), (std::vector<WNodeHandle>{even, twin}))
        << "the same corners, fill and outline; not the blue one";
}

TEST_F(CaptureFromSelectionTest, CurvesBitmapsAndLenses) {
    NodeData open = Shape(OBJ_CURVE);
    // The path is never closed, and its starting point counts as a node, which makes three. The
    // count is recorded but its check stays off, so a search would not insist on it.
    open.geometry.path = CurvePath({CurveNode::MoveTo(0, 0), CurveNode::LineTo(1, 1), CurveNode::LineTo(2, 0)});
    CFindInfo& curve = Capture({Add(open)});
    EXPECT_EQ(curve.curve.nodeCount, 3u);
    EXPECT_EQ(curve.curve.nodeCountCheck, 0u);
    EXPECT_EQ(curve.fillKinds.kinds[FillKinds::Uniform], 0u) << "an open curve's fill is not captured";
    EXPECT_EQ(curve.outlineKinds.kinds[OutlineKinds::PropertiesEnabled], 2u);

    struct BitmapCase {
        int mode, entries;
        bool captured;
        std::uint32_t type;
    };
    // The last case has a mode that no bitmap type stands for, so the capture as a whole must
    // report failure.
    for (const BitmapCase& c : {BitmapCase{BitmapModes::kPaletted, 16, true, 1}, BitmapCase{BitmapModes::kGrey, 0, true, 2},
                                BitmapCase{BitmapModes::kRgb, 0, true, 4}, BitmapCase{2, 0, false, 0}}) {
        // The bitmap has no fill on purpose: if its fill were captured, the NoFill kind would be
        // set and the check below would catch it.
        NodeData bitmap = Shape(OBJ_BITMAP_IMAGE, Fill::None());
        bitmap.geometry.bitmap.edit().colorMode = c.mode;
        SetBitmapPaletteEntries(bitmap, c.entries);
        CFindInfo& record = Capture({Add(bitmap)}, c.captured);
        if (c.captured) {
            EXPECT_EQ(record.bitmap.type, c.type) << c.mode;
        }
        EXPECT_EQ(record.fillKinds.kinds[FillKinds::NoFill], 0u) << "a bitmap's fill is not captured";
    }

    NodeData lensed = Shape(OBJ_ELLIPSE);
    KBN_LENS lens;
    // The capture translates these values instead of copying them: kind 1 with sub-kind 0 becomes
    // type 9, and a rate of 250 becomes 75.
    lens.kind = 1, lens.subKind = 0, lens.rate = 250;
    LNS_SetLens(lensed, lens);
    CFindInfo& magnify = Capture({Add(lensed)});
    EXPECT_EQ(magnify.lens.type, 9u);
    EXPECT_EQ(magnify.lens.rate, 75.0);
    EXPECT_EQ(magnify.effects.effects[SpecialEffects::Lens], 2u);
    // The same lens with sub-kind 6 has no counterpart among the criteria, so the capture is
    // refused.
    lens.subKind = 6;
    LNS_SetLens(lensed, lens);
    Capture({Add(lensed)}, false);
}

TEST_F(CaptureFromSelectionTest, EffectSelections) {
    const WNodeHandle control = Add(Shape(OBJ_RECTANGLE));
    NodeData shadowData = Link(LinkRecord::DropShadow, {Id(control)});
    const WNodeHandle shadow = Add(shadowData);
    // An effect is selected together with the object that controls it. For a shadow both are
    // captured: the effect and the kind of its control.
    CFindInfo& cast = Capture({control, shadow});
    EXPECT_EQ(cast.effects.effects[SpecialEffects::DropShadow], 1u);
    EXPECT_EQ(cast.effects.effects[SpecialEffects::InnerShadow], 0u);
    EXPECT_EQ(cast.kindValues[RectangleKind], 2u) << "the shadow's control is captured";

    const WNodeHandle start = Add(Shape(OBJ_ELLIPSE)), end = Add(Shape(OBJ_ELLIPSE));
    NodeData blendData = Link(LinkRecord::Blend, {Id(start), Id(end)});
    // The steps are taken over as they are, while the rotation is scaled by a million, from 30 to
    // 30000000. The last value, 2, is captured as rainbow 1.
    SetBlendData(blendData, {12, 30, false, 2});
    const WNodeHandle blend = Add(blendData);
    CFindInfo& blended = Capture({start, end, blend});
    EXPECT_EQ(blended.blend.steps, 12u);
    EXPECT_EQ(blended.blend.rotation, 30000000u);
    EXPECT_EQ(blended.blend.kind, 1u) << "not along a path";
    EXPECT_EQ(blended.blend.rainbow, 1u);
    EXPECT_EQ(blended.effects.effects[SpecialEffects::Blend], 2u);
    // Unlike the shadow's control, the two ellipses at the ends of a blend leave no object kind
    // behind.
    EXPECT_EQ(blended.kindValues[EllipseKind], 0u) << "no object kind";

    // Two effects in one selection, even with all their controls, are more than one record can
    // describe.
    Capture({control, start, end, blend, shadow}, false);
}

// Gives these tests their own suite on a fixture that opens a real document, and goes in through
// the wizard's own capture function.
class WizardCaptureTest : public FindDocumentTest {};

TEST_F(WizardCaptureTest, ASelectedColourBitmapFindsItsTwinsNotUnfilledObjects) {
    OpenDocument();
    CDrawModel& model = *document->GetDrawModel();
    NodeData photo = Shape(OBJ_BITMAP_IMAGE, Fill::None(), Outline());
    photo.geometry.bitmap.edit().colorMode = BitmapModes::kRgb;
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Bitmaps");
    const WNodeHandle first = model.CreateNode(model.GetActiveLayer(), photo);
    const WNodeHandle second = model.CreateNode(model.GetActiveLayer(), photo);
    // This unfilled rectangle is the trap: had the bitmap been captured as having no fill, the
    // search could return it as a third result.
    model.CreateNode(model.GetActiveLayer(), Shape(OBJ_RECTANGLE, Fill::None(), Outline()));
    ASSERT_TRUE(TRALogTransaction(t));
    model.ReplaceSelection({first});
    CFindInfo::DeleteFindInstance();
    CFindInfo& record = *CFindInfo::GetFindInstance(0);
    // The capture must succeed before the search, since an empty record would make the results
    // below meaningless.
    ASSERT_TRUE(CaptureSelectionCriteria(record));
    EXPECT_EQ(record.fillKinds.kinds[FillKinds::NoFill], 0u) << "a bitmap's own pixels are no missing fill";
    CFRWFindPage engine(false, false);
    engine.document = document;
    engine.pages = {1};
    FindMatcher::Start(engine, record);
    EXPECT_EQ(std::vector<WNodeHandle>(engine.results.begin(), engine.results.end()), (std::vector<WNodeHandle>{first, second}));
}
