// The ellipse, rectangle, envelope, curve, contour, blend, extrude and lens pages' own rules: what each
// property writes into the search record and what it announces.
#include <gtest/gtest.h>

#include "CriteriaPageTest.h"

using namespace FindCriteria;

namespace {

using GeometryPagesTest = CriteriaPageTest;
using Notices = std::vector<QvoString>;

}  // namespace

// Creates criteria pages one at a time, writes their bound properties as text and compares the
// result with the fields of the shared search record. NewNotices returns the change notices raised
// since it was last called, so a call whose result is dropped just clears the earlier ones. A
// notice may name several properties joined by commas, and both that grouping and the order are
// checked. Number handling differs by property: some values are rounded, others are cut off, and
// angles are held in millionths.
TEST_F(GeometryPagesTest, TheEllipseTypeAnglesAndReset) {
    auto& page = Make<EllipsePageDS>();
    NewNotices(page);
    Set(page, L"TypeEnabled", L"1");
    Set(page, L"Type", L"1");
    Set(page, L"ArcAngleChecked", L"1");
    EXPECT_EQ(Get(page, L"StartEndAngleEnabled"), L"1");
    NewNotices(page);
    // Leaving type 1 for type 0 also clears the arc angle check, so the notice for the dependent
    // properties comes before the one for Type itself.
    Set(page, L"Type", L"0");
    EXPECT_EQ(NewNotices(page), (Notices{L"ArcAngleChecked,StartEndAngleEnabled", L"Type", L"ArcAngleEnabled"}));
    EXPECT_EQ(Record().ellipse.arcAngleCheck, 0u);
    Set(page, L"Type", L"0");
    EXPECT_TRUE(NewNotices(page).empty()) << "the same type announces nothing";
    EXPECT_EQ(Get(page, L"ArcAngleEnabled"), L"0");
    Set(page, L"Type", L"-1");
    EXPECT_EQ(Get(page, L"ArcAngleEnabled"), L"0") << "a negative type has no angles";

    // 30.0000005 times 1000000 is 30000000.5, which rounds to 30000001.
    Set(page, L"StartAngle", L"30.0000005");
    EXPECT_EQ(Record().ellipse.startAngle, 30000001) << "to the nearest millionth, halves away from zero";
    EXPECT_EQ(Get(page, L"AngleMax"), L"360");
    // The angle check is switched on again after type 0 cleared it, so that the reset below has
    // something to leave alone.
    Set(page, L"ArcAngleChecked", L"1");
    Set(page, L"WidthEnabled", L"1");
    NewNotices(page);
    Run(page, L"OnReset");
    EXPECT_EQ(NewNotices(page), (Notices{L"TypeEnabled,ArcAngleEnabled,StartEndAngleEnabled", L"WidthEnabled"}));
    EXPECT_EQ(Record().ellipse.arcAngleCheck, 1u) << "the angle check stays";

    const WXmlNode unit = page.GetUnitItems().GetFirstChild();
    ASSERT_TRUE(unit.HasAttribute(L"id"));
    page.SetWidthUnitItem(unit);
    EXPECT_EQ(Get(page, L"WidthUnit"), unit.GetAttribute(L"id"));
}

TEST_F(GeometryPagesTest, RectangleCornersAndUnits) {
    auto& page = Make<WRectanglePageDS>();
    NewNotices(page);
    Set(page, L"AllorOneCornerValKind", L"allCornersValuesAre");
    EXPECT_EQ(Record().rectangle.allCorners, 0u) << "the word is compared with case";
    Set(page, L"AllorOneCornerValKind", L"AllCornersValuesAre");
    EXPECT_EQ(Get(page, L"AllorOneCornerValKind"), L"AllCornersValuesAre");
    struct Rounding {
        const wchar_t* written;
        std::int32_t stored;
    };
    // Corner values are whole numbers with halves rounded away from zero, so 2.5 becomes 3 and
    // -2.5 becomes -3.
    for (const Rounding& r : {Rounding{L"2.5", 3}, Rounding{L"-2.5", -3}}) {
        Set(page, L"CornersValue", r.written);
        EXPECT_EQ(Record().rectangle.cornerValue, r.stored) << r.written;
    }
    NewNotices(page);
    // The last pass of the loop stored -3, so this write changes nothing and must stay silent.
    Set(page, L"CornersValue", L"-3");
    EXPECT_TRUE(NewNotices(page).empty()) << "the stored value again announces nothing";

    WXmlDoc loose;
    loose.LoadFromText(L"<itemData/>");
    // Without an index attribute the comparison falls back to 1 here, whereas the curve page falls
    // back to 2.
    page.SetMatchCornersCurrentItem(loose.GetRootElement());
    EXPECT_EQ(Record().rectangle.cornerComparison, 1u) << "an item without an index";
    EXPECT_TRUE(page.GetMatchWidthUnits().GetFirstChild().HasAttribute(L"index"));
    Set(page, L"RectWidth", L"1");
    NewNotices(page);
    Run(page, L"onResetFindRect");
    EXPECT_EQ(NewNotices(page), (Notices{L"RectWithEditedCorners,EnableCornersValuesKind", L"RectWidth,EnableWidthValue,RectHeight,EnableHeightValue"}));
    EXPECT_EQ(Record().rectangle.widthCheck, 0u);
}

TEST_F(GeometryPagesTest, CurveNodesAndEnvelopeModes) {
    auto& curve = Make<WCurvePageDS>();
    // The limit is the largest 32-bit unsigned number, matching the unsigned node count in the
    // record.
    EXPECT_EQ(Get(curve, L"NumberOfNodesMaxValue"), L"4294967295");
    EXPECT_EQ(curve.GetMatchComboCurrentItem().GetAttribute(L"index"), L"2");
    NewNotices(curve);
    // The fraction is dropped, not rounded: 7.9 gives 7.
    Set(curve, L"NumberOfNodes", L"7.9");
    EXPECT_EQ(Record().curve.nodeCount, 7u);
    EXPECT_TRUE(NewNotices(curve).empty()) << "the count is stored without a notice";
    // A negative count wraps round in the unsigned field, so -1 is stored as 4294967295.
    Set(curve, L"NumberOfNodes", L"-1");
    EXPECT_EQ(Record().curve.nodeCount, 4294967295u);
    WXmlDoc loose;
    loose.LoadFromText(L"<itemData/>");
    // Moves the comparison away from its starting value of 2, so the 2 expected below must have
    // been written by the setter.
    Record().curve.comparison = 0;
    curve.SetMatchComboCurrentItem(loose.GetRootElement());
    EXPECT_EQ(Record().curve.comparison, 2u);

    auto& envelope = Make<EnvelopePageDS>();
    EXPECT_EQ(envelope.GetSelectedEnvelopeType().GetAttribute(L"index"), L"2") << "the reset mode";
    envelope.SetSelectedEnvelopeType(envelope.GetEnvelopeTypeItems().GetFirstChild());
    EXPECT_EQ(Record().envelope.type, 0u);
    Set(envelope, L"EnvelopeType", L"1");
    envelope.SetEnabled(true);
    // SetEnabled alone does not settle the page; UpdateState raises the effect to 2 because an
    // envelope type is chosen.
    envelope.UpdateState();
    EXPECT_EQ(Record().effects.effects[SpecialEffects::Envelope], 2u);
    Run(envelope, L"OnReset");
    EXPECT_EQ(Record().envelope.typeCheck, 0u);
}

TEST_F(GeometryPagesTest, ContourAndBlendNumbers) {
    auto& contour = Make<ContourPageDS>();
    struct Steps {
        const wchar_t* written;
        std::int32_t stored;
    };
    // Step counts are cut towards zero, so 2.9 gives 2 and -2.9 gives -2. The cast reads the
    // stored field as a signed number for the comparison.
    for (const Steps& s : {Steps{L"2.9", 2}, Steps{L"-2.9", -2}}) {
        Set(contour, L"NumOfSteps", s.written);
        EXPECT_EQ(static_cast<std::int32_t>(Record().contour.steps), s.stored) << s.written;
    }
    NewNotices(contour);
    contour.SetEnabled(true);
    NewNotices(contour);
    // The chosen list item is passed as XML text, and its index attribute becomes the stored unit.
    Set(contour, L"SelectedOffset", L"<itemData index=\"4\"/>");
    EXPECT_EQ(Record().contour.offsetUnit, 4u);
    EXPECT_EQ(NewNotices(contour), Notices{L"SelectedOffset,OffsetContour,OffsetDisplayUnit"}) << "the value and its unit too";
    Run(contour, L"OnReset");
    EXPECT_EQ(NewNotices(contour), Notices{L"Style,Offset,NumSteps,RainbowContour"});

    auto& blend = Make<BlendPageDS>();
    struct Rotation {
        const wchar_t* written;
        std::int32_t stored;
    };
    // Rotation is kept in millionths with halves rounded away from zero: 12.3456785 becomes
    // 12345678.5 and then 12345679, and -0.0000005 becomes -0.5 and then -1.
    for (const Rotation& r : {Rotation{L"12.3456785", 12345679}, Rotation{L"-0.0000005", -1}}) {
        Set(blend, L"Rotation", r.written);
        EXPECT_EQ(static_cast<std::int32_t>(Record().blend.rotation), r.stored) << r.written;
    }
    NewNotices(blend);
    Run(blend, L"OnReset");
    EXPECT_EQ(NewNotices(blend), Notices{L"PageEnabled,NumSteps,RotationAngle,Blend,RainbowBlend"});
}

TEST_F(GeometryPagesTest, TheExtrudeDepthIsNotHeldToItsBoxAndTheResetKeepsTheChoices) {
    auto& page = Make<VectorExtrudePageDS>();
    // The depth loses its fraction, so 150.7 is stored as 150.
    Set(page, L"DepthExtrude", L"150.7");
    EXPECT_EQ(Record().extrude.depth, 150u);
    Set(page, L"SelectedStyle", L"<itemData index=\"3\"/>");
    Set(page, L"Bevel", L"1");
    // The reset clears the bevel check but leaves the style and the depth as they were, while its
    // single notice still names them.
    Run(page, L"OnReset");
    EXPECT_EQ(Record().extrude.bevelCheck, 0u);
    EXPECT_EQ(Record().extrude.style, 3u);
    EXPECT_EQ(Record().extrude.depth, 150u);
    EXPECT_EQ(page.GetPropertyChangeLog().back(), L"Depth,Style,Lighting,VPointAndRotation,Bevel");
}

TEST_F(GeometryPagesTest, ALensTypeSetsWhatThePageShowsAndDiscardsTheRateAndColourChecks) {
    // Written before the page is made, because the page remembers the rate it starts with and
    // returns to it when a type is chosen.
    Record().lens.rate = 40;
    auto& page = Make<LensPageDS>();
    Set(page, L"RateLens", L"75");
    Set(page, L"Rate", L"1");
    Set(page, L"Color", L"1");
    struct TypeCase {
        const wchar_t* type;
        bool rate, colour;
        const wchar_t* min;
        const wchar_t* max;
        const wchar_t* rateButton;
    };
    // The rows run in this order on one page, and the order matters: index 6 sets no range of its
    // own, so it shows the -1000 to 1000 left by index 4.
    const TypeCase cases[] = {
        {L"<itemData index=\"0\"/>", true, false, L"-100", L"100", L"1"},
        {L"<itemData index=\"9\"/>", true, true, L"0", L"100", L"1"},
        {L"<itemData index=\"4\"/>", true, false, L"-1000", L"1000", L"1"},
        {L"<itemData index=\"6\"/>", false, false, L"-1000", L"1000", L"0"},  // the range is kept
        {L"<itemData index=\"11\"/>", false, false, L"-1000", L"1000", L"1"},  // no such type: the defaults
    };
    for (const TypeCase& c : cases) {
        Set(page, L"SelectedType", c.type);
        EXPECT_EQ(page.IsRateVisible(), c.rate) << c.type;
        EXPECT_EQ(page.IsColorVisible(), c.colour) << c.type;
        EXPECT_EQ(Get(page, L"RateLensMinValue"), c.min) << c.type;
        EXPECT_EQ(Get(page, L"RateLensMaxValue"), c.max) << c.type;
        EXPECT_EQ(Get(page, L"IsRateButtonVisible"), c.rateButton) << c.type;
    }
    EXPECT_EQ(Record().lens.rateCheck, 0u);
    EXPECT_EQ(Record().lens.colorCheck, 0u);
    // The 75 written through RateLens is discarded when the type changes, and the rate is 40
    // again.
    EXPECT_EQ(Record().lens.rate, 40.0) << "the rate the page began with";
    page.SetEnabled(true);
    // Choosing a type cleared this check, so it is set again before the page is settled.
    Set(page, L"Rate", L"1");
    page.UpdateState();
    EXPECT_EQ(Record().effects.effects[SpecialEffects::Lens], 1u) << "a rate alone seeks any lens";
    // Checking the type as well narrows the search from any lens to a particular one, which moves
    // the state from 1 to 2.
    Set(page, L"Type", L"1");
    page.UpdateState();
    EXPECT_EQ(Record().effects.effects[SpecialEffects::Lens], 2u);
}
