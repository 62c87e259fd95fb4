// The matcher's criteria groups on one small drawing: kinds, fills,
// outlines, effects, names and styles, each as a table of criteria and the
// objects they find; then the walk (layers, groups, lens targets) and the
// shared length and colour-code rules.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CommonUtil/Units.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/Containers.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EffectRecords.h"
#include "DocEngine/ObjectTraits.h"
#include "DocEngine/TransactionMgr.h"
#include "Math/Units.h"
#include "Raster/BitmapModes.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/CFRWFindPage.h"
#include "find/Engine/FindColourCodes.h"
#include "find/Engine/FindMatcher.h"
#include "find/FindRecordsTest.h"

using namespace FindCriteria;

namespace {

// At 254000 units to the inch a unit is a ten-thousandth of a millimetre, and a point, 1/72 inch,
// is about 3527.8 units. Lengths and outline widths below are in these units.
constexpr double kInch = 254000;

// The defaults give a red, one-inch square with a default outline, so a test only spells out what
// its criteria look at. Groups need their own tree type as well as their object type, and both
// follow from the one argument.
NodeData Shape(ObjectType type, Fill fill = Fill::Uniform(0xFF0000), Outline outline = Outline()) {
    NodeData data;
    data.objectType = type;
    data.treeType = type == OBJ_GROUP ? TREE_GROUP : TREE_OBJECT;
    data.geometry.w = data.geometry.h = kInch;
    data.fill = std::move(fill);
    data.outline = std::move(outline);
    return data;
}

// A link group keeps OBJ_GROUP as its object type. The link record's kind is what sets a blend, a
// contour and a drop shadow apart, so it must be set before the effect's own data means anything.
NodeData Link(LinkRecord::Kind kind) {
    NodeData data;
    data.treeType = TREE_LINK_GROUP;
    data.objectType = OBJ_GROUP;
    data.geometry.link.edit().kind = kind;
    return data;
}

// The fill is none on purpose, so whatever a fill criterion says about a bitmap comes from its
// colour mode. With kPaletted the number of palette entries also matters: 16 entries and 0 entries
// count as two different colour modes.
NodeData Bitmap(int mode, int paletteEntries = 0) {
    NodeData data = Shape(OBJ_BITMAP_IMAGE, Fill::None());
    data.geometry.bitmap.edit().colorMode = mode;
    SetBitmapPaletteEntries(data, paletteEntries);
    return data;
}

using Criteria = std::function<void(CFindInfo&)>;

// Tests add objects to the page of the base fixture and search them with one engine. Objects stay
// on the page until the test ends, so later searches in a test also see those added earlier.
class FindMatcherGroupsTest : public FindRecordsTest {
public:
    void SetUp() override {
        // The application object must exist before App() is called on the next line, which
        // dereferences it unchecked. One that is already there is reused, and then m_app stays
        // empty and this fixture does not own it.
        if (!CDrawlibApp::GetDrawlibApp()) m_app = std::make_unique<CDrawlibApp>();
        m_places = App().GetAppPrefs().GetDecimalPlaces();
        FindRecordsTest::SetUp();
        engine.document = &document;
        engine.pages = {1};
    }
    // The decimal places belong to the application's preferences, not to the fixture. When the
    // application was there before the test, a changed precision would carry over into later tests
    // and shift their length comparisons.
    void TearDown() override {
        App().GetAppPrefs().SetDecimalPlaces(m_places);
        FindRecordsTest::TearDown();
    }
    CDrawlibApp& App() { return *CDrawlibApp::GetDrawlibApp(); }

    // A fresh search record with the criteria, and what a search of page 1 finds.
    std::vector<WNodeHandle> Find(const Criteria& criteria) {
        // Dropping the old record first keeps the criteria of one search out of the next. A
        // pointer taken from GetFindInstance before a call of Find must not be used after it.
        CFindInfo::DeleteFindInstance();
        CFindInfo* record = CFindInfo::GetFindInstance(0);
        criteria(*record);
        FindMatcher::Start(engine, *record);
        // The handles are copied out in the order they were found, so a test can compare the order
        // too, and the next Start on the same engine does not disturb a list already returned.
        return {engine.results.begin(), engine.results.end()};
    }
    // This runs a whole search and asks only whether the node is among the results. Other objects
    // on the page may match as well without changing the answer.
    bool Finds(const Criteria& criteria, const WNodeHandle& node) {
        const std::vector<WNodeHandle> found = Find(criteria);
        return std::find(found.begin(), found.end(), node) != found.end();
    }

    // The first flag makes the engine one for a replace, the second one that searches the
    // selection. Neither is set here, so it is a plain search of the pages given in SetUp.
    CFRWFindPage engine{false, false};

private:
    std::unique_ptr<CDrawlibApp> m_app;
    int m_places = 3;
};

// One row of a table: the name is printed when the row fails, and found is the expected answer for
// the single node the table is run against.
struct Case {
    const char* name;
    Criteria criteria;
    bool found;
};

void ExpectCases(FindMatcherGroupsTest& test, const WNodeHandle& node, const std::vector<Case>& cases) {
    // Each row gets its own record and search, and EXPECT lets the remaining rows run after a
    // failure, so rows do not depend on their order.
    for (const Case& c : cases) EXPECT_EQ(test.Finds(c.criteria, node), c.found) << c.name;
}

}  // namespace

TEST_F(FindMatcherGroupsTest, LengthsCompareWithinTheChosenPrecision) {
    // The unit is the one in which the decimal places are read; a and b are in drawing units. The
    // expected result is a minus b, signed, or 0 when the two count as equal.
    struct LengthCase {
        int places;
        double a, b;
        int unit;
        int expected;
    };
    // At three places 0.009 inch is 2286 units and counts as equal, while 0.02 inch is 5080 units
    // and comes back whole. At seven places 100 - 102.5 is -2.5, cut towards zero to -2, so the
    // sign tells which is longer. The last row's half unit is cut to 0.
    const LengthCase cases[] = {
        {3, kInch, kInch + 0.009 * kInch, UNIT_INCHES, 0},     // within 0.01 inch
        {3, kInch + 0.02 * kInch, kInch, UNIT_INCHES, 5080},   // outside: the truncated difference
        {0, 100.9, 100, UNIT_INCHES, 0},                       // no tolerance: below one unit is equal
        {7, 100, 102.5, UNIT_INCHES, -2},
        {3, 100.5, 100, UNIT_INCHES, 0},
    };
    for (const LengthCase& c : cases) {
        // CompareLengths takes no precision of its own, so it has to be set in the preferences
        // before each call. TearDown restores it.
        App().GetAppPrefs().SetDecimalPlaces(c.places);
        EXPECT_EQ(FindMatcher::CompareLengths(c.a, c.b, c.unit), c.expected) << c.places << " " << c.a << " " << c.b;
    }
}

// Each kind has a state: 1 takes any object of the kind, 2 applies the kind's detailed criteria,
// and 3 finds nothing here even for an object of that kind.
TEST_F(FindMatcherGroupsTest, ObjectKindsAndTheirShapes) {
    NodeData corners = Shape(OBJ_RECTANGLE);
    // Only one corner is rounded, which separates the two modes: 500 is above 400, so one corner
    // passes, but the three corners of 0 make the test of every corner fail.
    corners.geometry.radii = {0, 0, 0, 500};
    const WNodeHandle rectangle = Add(corners);
    // Comparison 0 asks for more than the value and 2 for the same value in whole hundreds. A
    // radius of 500 and a criterion of 599 both come to 5 hundreds and match; 600 comes to 6 and
    // does not.
    auto cornerCriteria = [](std::uint32_t comparison, std::int32_t value, std::uint32_t all) {
        return [=](CFindInfo& r) {
            r.kindValues[RectangleKind] = 2;
            r.rectangle.editedCornersCheck = 1;
            r.rectangle.cornerComparison = comparison;
            r.rectangle.cornerValue = value;
            r.rectangle.allCorners = all;
        };
    };
    ExpectCases(*this, rectangle, {
        {"any rectangle", [](CFindInfo& r) { r.kindValues[RectangleKind] = 1; }, true},
        {"a corner above 400", cornerCriteria(0, 400, 0), true},
        {"every corner above 400", cornerCriteria(0, 400, 1), false},
        {"a corner of 5 hundreds", cornerCriteria(2, 599, 0), true},
        {"a corner of 6 hundreds", cornerCriteria(2, 600, 0), false},
        {"its width", [](CFindInfo& r) { r.kindValues[RectangleKind] = 2, r.rectangle.widthCheck = 1, r.rectangle.width = kInch; }, true},
        {"another width", [](CFindInfo& r) { r.kindValues[RectangleKind] = 2, r.rectangle.widthCheck = 1, r.rectangle.width = 2 * kInch; }, false},
        {"ellipses only", [](CFindInfo& r) { r.kindValues[EllipseKind] = 1; }, false},
        {"a page state of 3", [](CFindInfo& r) { r.kindValues[RectangleKind] = 3; }, false},
    });

    NodeData twelve = Shape(OBJ_CURVE);
    // The opening move counts as a node, so one move and eleven lines make the twelve that the
    // exact comparison expects.
    for (int i = 0; i < 12; ++i) twelve.geometry.path.edit().push_back(i ? CurveNode::LineTo(i, i) : CurveNode::MoveTo(0, 0));
    const WNodeHandle curve = Add(twelve);
    // Comparison 0 is more than, 1 fewer than and 2 exactly. State 2 with the node check off finds
    // nothing, so it is no substitute for state 1, which takes any curve.
    auto nodes = [](std::uint32_t check, std::uint32_t comparison, std::uint32_t count) {
        return [=](CFindInfo& r) {
            r.kindValues[CurveKind] = 2, r.curve.nodeCountCheck = check, r.curve.comparison = comparison, r.curve.nodeCount = count;
        };
    };
    ExpectCases(*this, curve, {
        {"more than 10 nodes", nodes(1, 0, 10), true},
        {"fewer than 10 nodes", nodes(1, 1, 10), false},
        {"exactly 12 nodes", nodes(1, 2, 12), true},
        {"specific without the node check", nodes(0, 0, 10), false},
    });

    NodeData pie = Shape(OBJ_ELLIPSE);
    pie.geometry.arcKind = Geometry::Pie;
    pie.geometry.startAngle = 30, pie.geometry.endAngle = 120;
    const WNodeHandle ellipse = Add(pie);
    // Criteria angles are in millionths of a degree, the object's in degrees. 30500000 is 30.5,
    // within a degree of 30, and 32000000 is 32, two degrees off. Direction 0 reads the pair the
    // other way round, so 119.5 to 30.5 matches the pie from 30 to 120.
    auto angles = [](std::int32_t start, std::int32_t end, std::uint32_t direction) {
        return [=](CFindInfo& r) {
            r.kindValues[EllipseKind] = 2, r.ellipse.arcAngleCheck = 1;
            r.ellipse.startAngle = start, r.ellipse.endAngle = end, r.ellipse.direction = direction;
        };
    };
    ExpectCases(*this, ellipse, {
        {"a pie", [](CFindInfo& r) { r.kindValues[EllipseKind] = 2, r.ellipse.typeCheck = 1, r.ellipse.typeValue = 1; }, true},
        {"an arc", [](CFindInfo& r) { r.kindValues[EllipseKind] = 2, r.ellipse.typeCheck = 1, r.ellipse.typeValue = 2; }, false},
        {"its angles within a degree", angles(30500000, 119500000, 1), true},
        {"its angles clockwise", angles(119500000, 30500000, 0), true},
        {"two degrees off", angles(32000000, 120000000, 1), false},
    });

    NodeData sevenPoints = Shape(OBJ_POLYGON);
    // Stars and polygons share OBJ_POLYGON, and the star flag decides the kind. That is why the
    // last row, which asks for any polygon, must not find this object.
    sevenPoints.geometry.sides = 7, sevenPoints.geometry.star = true, sevenPoints.geometry.sharpness = 50;
    const WNodeHandle star = Add(sevenPoints);
    // Both checks are on, so points and sharpness must agree together: seven points with sharpness
    // 40 is rejected although the points are right.
    auto starCriteria = [](std::uint32_t points, std::uint32_t sharpness) {
        return [=](CFindInfo& r) {
            r.kindValues[StarKind] = 2, r.star.checks[0] = 1, r.star.points = points;
            r.star.fourthCheck = 1, r.star.fourthValue = sharpness;
        };
    };
    ExpectCases(*this, star, {
        {"seven points, sharpness 50", starCriteria(7, 50), true},
        {"seven points, another sharpness", starCriteria(7, 40), false},
        {"polygons", [](CFindInfo& r) { r.kindValues[PolygonKind] = 1; }, false},
    });
}

TEST_F(FindMatcherGroupsTest, BitmapColourModesAndOleClasses) {
    struct BitmapCase {
        NodeData bitmap;
        std::uint32_t mode;  // the colour mode the bitmap matches
    };
    // A DeviceN bitmap is stored as a CMYK one with an extra mark. The mark has to win over the
    // colour mode, or it would be found under mode 5 instead of 6.
    NodeData deviceN = Bitmap(BitmapModes::kCmyk);
    SetDeviceNBitmap(deviceN, true);
    const BitmapCase cases[] = {
        {Bitmap(BitmapModes::kBlackWhite), 0}, {Bitmap(BitmapModes::kPaletted, 16), 1}, {Bitmap(BitmapModes::kGrey), 2},
        {Bitmap(BitmapModes::kPaletted), 3},   {Bitmap(BitmapModes::kRgb), 4},          {Bitmap(BitmapModes::kCmyk), 5},
        {deviceN, 6},
    };
    for (const BitmapCase& c : cases) {
        const WNodeHandle node = Add(c.bitmap);
        // Each bitmap is tried against all the modes, so the test also proves that no other mode
        // claims it. The loop runs to 7, one past the highest mode in the table, which must match
        // none of them.
        for (std::uint32_t mode = 0; mode <= 7; ++mode)
            EXPECT_EQ(Finds([&](CFindInfo& r) { r.kindValues[BitmapKind] = 2, r.bitmap.type = mode; }, node), mode == c.mode)
                << "colour mode " << mode << " of the bitmap of mode " << c.mode;
    }

    // This one object answers to two kinds, OLE by its type and 3D by its mark. For the 3D kind
    // only state 1 finds it; state 2 finds nothing, even on a 3D object.
    NodeData chart = Shape(OBJ_OLE);
    SetOleTypeName(chart, L"Chart.Document");
    SetOleIs3D(chart, true);
    const WNodeHandle ole = Add(chart);
    // The inner lambda keeps the pointer and not the characters, so the name must outlive the
    // search. The string literals passed here do.
    auto oleClass = [](const wchar_t* name) {
        return [=](CFindInfo& r) { r.kindValues[OleKind] = 2, SetFindFieldText(r.ole.typeName, name); };
    };
    ExpectCases(*this, ole, {
        {"its class", oleClass(L"Chart.Document"), true},
        {"its class in other letters", oleClass(L"chart.document"), false},
        {"3D objects", [](CFindInfo& r) { r.kindValues[ThreeDKind] = 1; }, true},
        {"specific 3D objects", [](CFindInfo& r) { r.kindValues[ThreeDKind] = 2; }, false},
    });
}

TEST_F(FindMatcherGroupsTest, FillsByKindColourAndModel) {
    NodeData percent = Shape(OBJ_RECTANGLE, Fill::Uniform(MakeCmykColorSpec(100, 0, 0, 0)));
    percent.flags |= NODE_OVERPRINT_FILL;
    const WNodeHandle cmyk = Add(percent);
    // Full cyan is 100 in percent and 255 in steps. The model is switched after the spec is made,
    // so the two specs differ in numbers and model but are the same ink, and the comparison has to
    // bring them to one scale.
    CLR_COLORSPEC steps = MakeCmykColorSpec(255, 0, 0, 0);
    steps.model = CLR_MODEL_CMYK255;
    auto uniform = [](CLR_COLORSPEC colour) {
        return [=](CFindInfo& r) { r.fillKinds.kinds[FillKinds::Uniform] = 2, r.uniformFill.colorCheck = 1, r.uniformFill.fill = Fill::Uniform(colour); };
    };
    // Overprint choice 0 means overprinted and 1 means not. When overprint and colour are both
    // checked, both must hold. A colour model can be asked for without any fill kind: FirstModel +
    // 1 stands for CMYK and + 2 for RGB.
    ExpectCases(*this, cmyk, {
        {"the same ink in 0-255 steps", uniform(steps), true},
        {"another colour", uniform(MakeRgbColorSpec(0x00FFFF)), false},
        {"any uniform fill", [](CFindInfo& r) { r.fillKinds.kinds[FillKinds::Uniform] = 1; }, true},
        {"overprinted", [](CFindInfo& r) { r.fillKinds.kinds[FillKinds::Uniform] = 2, r.uniformFill.overprintCheck = 1, r.uniformFill.overprintChoice = 0; }, true},
        {"not overprinted", [](CFindInfo& r) { r.fillKinds.kinds[FillKinds::Uniform] = 2, r.uniformFill.overprintCheck = 1, r.uniformFill.overprintChoice = 1; }, false},
        {"overprinted, another colour", [](CFindInfo& r) {
             r.fillKinds.kinds[FillKinds::Uniform] = 2, r.uniformFill.overprintCheck = 1, r.uniformFill.overprintChoice = 0;
             r.uniformFill.colorCheck = 1, r.uniformFill.fill = Fill::Uniform(0x00FF00);
         }, false},
        {"CMYK colours", [](CFindInfo& r) { r.fillKinds.kinds[FillKinds::FirstModel + 1] = 1; }, true},
        {"every model", [](CFindInfo& r) { r.fillKinds.kinds[FillKinds::ModelCriteria] = 1; }, true},
        {"RGB colours", [](CFindInfo& r) { r.fillKinds.kinds[FillKinds::FirstModel + 2] = 1; }, false},
        {"named colours", [](CFindInfo& r) { r.fillKinds.kinds[FillKinds::FirstPalette + 6] = 1; }, false},
    });

    // The text's own fill is black and the red sits only in its one run, so a match proves that
    // the uniform fill test looks into the character runs and not just at the object.
    NodeData text = Shape(OBJ_ARTISTIC_TEXT, Fill::Uniform(0x000000));
    text.geometry.text.edit().text = L"red word";
    text.geometry.text.edit().runs = {{4, {}}};
    text.geometry.text.edit().runs[0].attributes.color = MakeRgbColorSpec(0xFF0000);
    EXPECT_TRUE(Finds(uniform(MakeRgbColorSpec(0xFF0000)), Add(text))) << "characters filled with the colour";

    // Both bitmaps are made with no fill, so only the colour mode tells them apart: the one-bit
    // bitmap counts as having no fill, the RGB one does not.
    const WNodeHandle oneBit = Add(Bitmap(BitmapModes::kBlackWhite));
    const WNodeHandle rgb = Add(Bitmap(BitmapModes::kRgb));
    const Criteria noFill = [](CFindInfo& r) { r.fillKinds.kinds[FillKinds::NoFill] = 1; };
    EXPECT_TRUE(Finds(noFill, oneBit));
    EXPECT_FALSE(Finds(noFill, rgb)) << "a colour bitmap is its own fill";

    FountainFill sunset;
    sunset.stops = {{0, MakeRgbColorSpec(0xFF0000)}, {1, MakeRgbColorSpec(0x0000FF)}};
    const WNodeHandle fountain = Add(Shape(OBJ_RECTANGLE, Fill::Fountain(sunset)));
    // The fountain is captured by value and its handle made when the criteria run. A captured
    // unique_ptr would make the lambda uncopyable, and std::function accepts only copyable ones.
    auto slot = [](FountainFill f) {
        return [=](CFindInfo& r) {
            r.fillKinds.kinds[FillKinds::Fountain] = 2;
            r.patterns[FountainSlot].handle = std::make_unique<WFillHandle>(Fill::Fountain(f));
        };
    };
    FountainFill other = sunset;
    // Only the colour of the last stop differs, so the comparison must go through the stops and
    // not end at the fill kind or the first colour.
    other.stops[1].color = MakeRgbColorSpec(0x00FF00);
    ExpectCases(*this, fountain, {
        {"the same fountain", slot(sunset), true},
        {"another fountain", slot(other), false},
        {"any fountain", [](CFindInfo& r) { r.fillKinds.kinds[FillKinds::Fountain] = 1; }, true},
        {"RGB colours in fountains", [](CFindInfo& r) { r.fillKinds.kinds[FillKinds::FirstModel + 2] = 1; }, true},
    });
}

TEST_F(FindMatcherGroupsTest, OutlinesByWidthAndProperties) {
    NodeData outlined = Shape(OBJ_RECTANGLE, Fill::Uniform(0xFF0000), Outline::Solid(kInch / 72, 0x0000FF));
    outlined.outline.style.edit().cap = OutlineStyle::RoundCap;
    outlined.outline.style.edit().behindFill = true;
    const WNodeHandle node = Add(outlined);
    // The copy is taken after the cap and behind-fill settings, so it shares them. Scaled by three
    // with its object, the one-point outline is drawn three points wide while the stored width
    // stays kInch / 72.
    NodeData scaled = outlined;
    scaled.outline.style.edit().scaleWithObject = true;
    scaled.matrix = MATRIX::Scaling(3, 3);
    const WNodeHandle grown = Add(scaled);
    // Comparison 0 is wider than, 1 narrower than and 2 equal. The criterion is given in points
    // but stored in drawing units, so half a point becomes about 1763.9.
    auto width = [](double points, std::uint32_t comparison) {
        return [=](CFindInfo& r) {
            r.outlineKinds.kinds[OutlineKinds::PropertiesEnabled] = 2;
            r.outlineProperties.values.widthCheck = 1, r.outlineProperties.values.widthUnit = UNIT_POINTS;
            r.outlineProperties.values.widthComparison = comparison;
            r.outlineProperties.outline.width = points * kInch / 72;
        };
    };
    // Pointers to members let one helper switch on any check together with its choice. The two
    // must belong to the same property, since nothing here ties a check to its choice.
    auto property = [](std::uint32_t OutlineProperties::Values::*check, std::uint32_t OutlineProperties::Values::*choice,
                       std::uint32_t value) {
        return [=](CFindInfo& r) {
            r.outlineKinds.kinds[OutlineKinds::PropertiesEnabled] = 2;
            r.outlineProperties.values.*check = 1, r.outlineProperties.values.*choice = value;
        };
    };
    using V = OutlineProperties::Values;
    // 0.9999 points is only about 0.35 units short of one point, less than a single unit, so it
    // counts as equal and the outline is not wider. For the behind-fill property choice 0 means
    // yes.
    ExpectCases(*this, node, {
        {"one point", width(1, 2), true},
        {"wider than half a point", width(0.5, 0), true},
        {"wider than 0.9999 points: within the precision", width(0.9999, 0), false},
        {"wider than one point", width(1, 0), false},
        {"narrower than three points", width(3, 1), true},
        {"round caps", property(&V::capsCheck, &V::capsChoice, OutlineStyle::RoundCap), true},
        {"square caps", property(&V::capsCheck, &V::capsChoice, OutlineStyle::SquareCap), false},
        {"behind the fill", property(&V::behindFillCheck, &V::behindFillChoice, 0), true},
        {"an overprint choice of 2", property(&V::overprintCheck, &V::overprintChoice, 2), false},
        {"no outline", [](CFindInfo& r) { r.outlineKinds.kinds[OutlineKinds::NoOutline] = 1; }, false},
        {"blue RGB outlines", [](CFindInfo& r) { r.outlineKinds.kinds[OutlineKinds::FirstModel + 2] = 1; }, true},
    });
    EXPECT_TRUE(Finds(width(3, 2), grown)) << "an outline scaled with its object is compared as drawn";
    // The scaled width must be worked out for the comparison alone. If a search wrote it back to
    // the model, each further search would find a changed drawing.
    EXPECT_EQ(Model().GetData(grown)->outline.width, kInch / 72) << "and keeps its stored width";
}

TEST_F(FindMatcherGroupsTest, EffectsInAllAndAnyMode) {
    NodeData enveloped = Shape(OBJ_RECTANGLE);
    // The order of the list matters: the perspective comes last and so lies on top of the
    // envelope. An "all" search sees both, while an "any" search goes by the last one only.
    TRFSetTransfos(enveloped, {TRF_ENVELOPE, TRF_PERSPECTIVE});
    ENVSetEnvelopeMode(enveloped, 1);
    const WNodeHandle envelope = Add(enveloped);
    // Combination 0 wants every effect that is switched on, 1 is content with any. The list is
    // taken by value because the returned lambda runs after this helper has returned.
    auto states = [](std::uint32_t combination, std::vector<std::pair<int, std::uint32_t>> on) {
        return [=](CFindInfo& r) {
            r.effects.searchType = combination;
            for (auto [effect, state] : on) r.effects.effects[effect] = state;
        };
    };
    ExpectCases(*this, envelope, {
        {"envelope and blend, all", states(0, {{SpecialEffects::Envelope, 1}, {SpecialEffects::Blend, 1}}), false},
        {"envelope and perspective, all", states(0, {{SpecialEffects::Envelope, 1}, {SpecialEffects::Perspective, 1}}), true},
        {"envelope under a later perspective, any", states(1, {{SpecialEffects::Envelope, 1}}), false},
        {"perspective last, any", states(1, {{SpecialEffects::Perspective, 1}}), true},
        {"envelope of mode 1", [](CFindInfo& r) { r.effects.searchType = 0, r.effects.effects[SpecialEffects::Envelope] = 2, r.envelope.type = 1; }, true},
        {"envelope of mode 2", [](CFindInfo& r) { r.effects.searchType = 0, r.effects.effects[SpecialEffects::Envelope] = 2, r.envelope.type = 2; }, false},
    });

    NodeData blendData = Link(LinkRecord::Blend);
    // The rotation is a little over 45 degrees on purpose. In the criterion's millionths of a
    // degree it is 45000000.4, and the fraction must not keep it from matching 45000000. Kind 0
    // asks for a blend along a path, 1 for one that is not.
    SetBlendData(blendData, {20, 45.0000004, true, 2});
    const WNodeHandle blend = Add(blendData);
    // Every blend row needs the same mode and state, so the helper sets those and leaves the
    // checks to the function passed in, which gets the blend part of the record.
    auto blendCriteria = [](std::function<void(BlendCriteria&)> set) {
        return [=](CFindInfo& r) { r.effects.searchType = 0, r.effects.effects[SpecialEffects::Blend] = 2, set(r.blend); };
    };
    ExpectCases(*this, blend, {
        {"20 steps", blendCriteria([](BlendCriteria& b) { b.stepsCheck = 1, b.steps = 20; }), true},
        {"19 steps", blendCriteria([](BlendCriteria& b) { b.stepsCheck = 1, b.steps = 19; }), false},
        {"rotated 45 degrees", blendCriteria([](BlendCriteria& b) { b.rotationCheck = 1, b.rotation = 45000000; }), true},
        {"along a path, rainbow", blendCriteria([](BlendCriteria& b) { b.kindCheck = 1, b.kind = 0, b.rainbowCheck = 1, b.rainbow = 1; }), true},
        {"not along a path", blendCriteria([](BlendCriteria& b) { b.kindCheck = 1, b.kind = 1; }), false},
    });

    NodeData contourData = Link(LinkRecord::Contour);
    SetContourData(contourData, {25400, 3, 4 | 8});
    const WNodeHandle contour = Add(contourData);
    // The flags 4 | 8 must answer to style 0 and to neither of the others, so all three are tried
    // on the same contour.
    for (std::uint32_t style : {0u, 1u, 2u})
        EXPECT_EQ(Finds([&](CFindInfo& r) {
            r.effects.searchType = 0, r.effects.effects[SpecialEffects::Contour] = 2, r.contour.styleCheck = 1, r.contour.style = style;
        }, contour), style == 0) << "contour style " << style;

    NodeData lensData = Shape(OBJ_ELLIPSE);
    KBN_LENS lens;
    // This kind and sub-kind are found under criterion type 9, not under their stored numbers. The
    // stored rate of 250 thousandths leaves 75 of 100: a criterion of 75.9 is near enough, 74 is
    // not.
    lens.kind = 1, lens.subKind = 0, lens.rate = 250;
    LNS_SetLens(lensData, lens);
    const WNodeHandle lensNode = Add(lensData);
    auto lensCriteria = [](std::uint32_t type, double rate) {
        return [=](CFindInfo& r) {
            r.effects.searchType = 0, r.effects.effects[SpecialEffects::Lens] = 2;
            r.lens.typeCheck = 1, r.lens.type = type, r.lens.rateCheck = 1, r.lens.rate = rate;
        };
    };
    ExpectCases(*this, lensNode, {
        {"type 9 at 75.9", lensCriteria(9, 75.9), true},
        {"type 9 at 74", lensCriteria(9, 74), false},
        {"type 2", lensCriteria(2, 75), false},
    });

    NodeData zipped = Shape(OBJ_RECTANGLE);
    TRFSetTransfos(zipped, {TRF_DISTORTION});
    DSTSetDistortions(zipped, {{2, 2}});
    const WNodeHandle zipper = Add(zipped);
    // A flag left at 0 in the criteria is not ignored: it asks for a distortion without that
    // property. So the same zipper is found with random set and rejected without it.
    auto distortion = [](bool random) {
        return [=](CFindInfo& r) {
            r.effects.searchType = 0, r.effects.effects[SpecialEffects::Distortion] = 2;
            r.distortion.zipper = 1, r.distortion.random = random ? 1 : 0;
        };
    };
    EXPECT_TRUE(Finds(distortion(true), zipper));
    EXPECT_FALSE(Finds(distortion(false), zipper)) << "the flags must be the same";

    // An inner shadow is a drop shadow link with an extra mark. The mark takes it out of the drop
    // shadow kind altogether, so the two criteria exclude each other.
    NodeData innerData = Link(LinkRecord::DropShadow);
    SetInnerShadow(innerData, true);
    const WNodeHandle inner = Add(innerData);
    EXPECT_TRUE(Finds(states(0, {{SpecialEffects::InnerShadow, 1}}), inner));
    EXPECT_FALSE(Finds(states(0, {{SpecialEffects::DropShadow, 1}}), inner));
}

TEST_F(FindMatcherGroupsTest, NamesAndStylesAreTestedAlone) {
    NodeData named = Shape(OBJ_RECTANGLE, Fill::Uniform(0x0000FF));
    named.name = L"Sky";
    named.extras.edit().styleName = L"Banner";
    // The outline's spot colour is named like the colour style asked for below. It must still not
    // be found by that name, as a colour's name is not a style.
    CLR_COLORSPEC gold;
    gold.model = CLR_MODEL_SPOT;
    gold.name = L"Gold";
    named.outline = Outline::Solid(100, 0);
    named.outline.color = gold;
    const WNodeHandle node = Add(named);
    auto byName = [](const wchar_t* name, std::uint32_t matchCase) {
        return [=](CFindInfo& r) { r.namesAndStyles.byName = 1, r.namesAndStyles.matchCase = matchCase, SetFindFieldText(r.namesAndStyles.objectName, name); };
    };
    // The same text field serves both kinds of style, and the colour flag decides whether it is
    // read as a colour style or as the object's style.
    auto byStyle = [](const wchar_t* name, std::uint32_t colour) {
        return [=](CFindInfo& r) { r.namesAndStyles.byStyle = 1, r.namesAndStyles.colorStyle = colour, SetFindFieldText(r.namesAndStyles.styleName, name); };
    };
    // Rows that capture by reference are run before the helpers go out of scope. A name and a
    // style together must both hold, but a fill criterion beside a name is not tested: this object
    // is blue and still found with red asked for.
    ExpectCases(*this, node, {
        {"its name in other letters", byName(L"sky", 0), true},
        {"its name in other letters, matching case", byName(L"sky", 1), false},
        {"its style", byStyle(L"Banner", 0), true},
        {"another style", byStyle(L"Title", 0), false},
        {"a colour style: the engine keeps none", byStyle(L"Gold", 1), false},
        {"a colour style it does not use, and its name", [&](CFindInfo& r) { byStyle(L"Silver", 1)(r), byName(L"Sky", 0)(r); }, false},
        {"another name", byName(L"Skyline", 0), false},
        {"its name and a red fill: only the name counts", [&](CFindInfo& r) {
             byName(L"Sky", 0)(r);
             r.fillKinds.kinds[FillKinds::Uniform] = 2, r.uniformFill.colorCheck = 1, r.uniformFill.fill = Fill::Uniform(0xFF0000);
         }, true},
    });
}

TEST_F(FindMatcherGroupsTest, ANameLongerThanTheCriterionHoldsIsNeverFound) {
    NodeData named = Shape(OBJ_RECTANGLE);
    // The criterion keeps 255 of the 300 letters, and those are the very start of the object's
    // name. The comparison must take in the whole name, or this prefix would pass as a match.
    named.name = QvoString(300, L'a');
    const WNodeHandle node = Add(named);
    EXPECT_FALSE(Finds([&](CFindInfo& r) {
        r.namesAndStyles.byName = 1;
        SetFindFieldText(r.namesAndStyles.objectName, named.name);  // kept to 255 units
    }, node));
}

TEST_F(FindMatcherGroupsTest, TheWalkSkipsLockedLayersAndResolvesLensTargets) {
    const WNodeHandle page = Model().GetPage(1);
    TRANSACTION* t = TRACreateTransaction(&document, 1, L"Layers");
    const WNodeHandle locked = Model().CreateLayer(page, L"Locked");
    Model().ModifyData(locked, [](NodeData& d) { d.flags |= NODE_LOCKED; });
    // The layer is made and locked inside one transaction. An ASSERT stops the test here if it
    // cannot be logged, since the objects below are placed on that layer.
    ASSERT_TRUE(TRALogTransaction(t));
    const WNodeHandle hiddenAway = Add(Shape(OBJ_RECTANGLE), locked);
    const WNodeHandle shown = Add(Shape(OBJ_RECTANGLE));
    // The group itself carries the lens and its member does not. ResolveTarget leads from such a
    // group to the member, and gives back an object without a lens unchanged.
    NodeData lensGroup = Shape(OBJ_GROUP, Fill());
    KBN_LENS lens;
    lens.kind = 3;
    LNS_SetLens(lensGroup, lens);
    const WNodeHandle group = Add(lensGroup);
    const WNodeHandle member = Add(Shape(OBJ_ELLIPSE), group);

    EXPECT_EQ(FindMatcher::ResolveTarget(group), member);
    EXPECT_EQ(FindMatcher::ResolveTarget(shown), shown);
    // The lens group stands for its ellipse: found as an ellipse after it.
    EXPECT_EQ(Find([](CFindInfo& r) { r.kindValues[EllipseKind] = 1; }), (std::vector<WNodeHandle>{member, group}));
    const std::vector<WNodeHandle> rectangles = Find([](CFindInfo& r) { r.kindValues[RectangleKind] = 1; });
    EXPECT_EQ(rectangles, std::vector<WNodeHandle>{shown}) << "not the locked layer's";
    (void)hiddenAway;

    // The starting value 7 is there to show that the call overwrites the bits. Starting from 0, a
    // version that only added bits would pass unnoticed.
    std::uint32_t bits = 7;
    CFindInfo::DeleteFindInstance();
    CFindInfo* record = CFindInfo::GetFindInstance(0);
    FindMatcher::Start(engine, *record);
    // No active group gives 0, which must not be read as a rejection: a search with an empty
    // record still finds objects, as the selection test below relies on.
    EXPECT_EQ(FindMatcher::MatchPropertyGroups(engine, bits, shown, *record), 0u) << "no group is active";
    EXPECT_EQ(bits, 0u);
    record->kindValues[RectangleKind] = 1;
    record->fillKinds.kinds[FillKinds::Uniform] = 1;
    record->outlineKinds.kinds[OutlineKinds::NoOutline] = 1;
    // The criteria have changed since the last Start, so the engine is started again before the
    // match. The rectangle has a uniform fill and a default outline, which counts as none, so all
    // three groups report their bit.
    FindMatcher::Start(engine, *record);
    EXPECT_EQ(FindMatcher::MatchPropertyGroups(engine, bits, shown, *record),
              std::uint32_t{FindMatcher::KindBit | FindMatcher::FillBit | FindMatcher::OutlineBit});
}

TEST_F(FindMatcherGroupsTest, ColourCodesOfModelsAndPalettes) {
    CFindInfo* record = CFindInfo::GetFindInstance(0);
    record->fillKinds.kinds[FillKinds::ModelCriteria] = 1;
    const std::vector<ColourCode> allModels = FindMatcher::BuildFillColourCodes(*record, false);
    EXPECT_EQ(allModels.size(), 9u) << "every model's codes, CMYK's two forms included";
    EXPECT_TRUE(std::is_sorted(allModels.begin(), allModels.end()));
    // The model criterion is still set, yet the nine codes give way to the single code {0, 0}.
    // That code matches any colour, which makes the others needless.
    record->fillKinds.kinds[FillKinds::AnyModelOrPalette] = 1;
    EXPECT_EQ(FindMatcher::BuildFillColourCodes(*record, false), (std::vector<ColourCode>{{0, 0}}));
    EXPECT_TRUE(FindMatcher::ColourMatchesCode(0, 0, MakeRgbColorSpec(0x123456)));
    // A plain RGB colour belongs to no named palette, so it matches the process palette code and
    // fails the named one, although the model is the same in both.
    EXPECT_TRUE(FindMatcher::ColourMatchesCode(CLR_MODEL_RGB, FindMatcher::kProcessPalette, MakeRgbColorSpec(0x123456)));
    EXPECT_FALSE(FindMatcher::ColourMatchesCode(CLR_MODEL_RGB, FindMatcher::kNamedPalette, MakeRgbColorSpec(0x123456)));
    EXPECT_TRUE(FindMatcher::PaletteCheckCodes(18, false).empty()) << "the fill has no check at entry 18";
    EXPECT_FALSE(FindMatcher::PaletteCheckCodes(18, true).empty());
}

TEST_F(FindMatcherGroupsTest, ASearchInTheSelectionTestsGroupMembersAndKeepsItsSelection) {
    const WNodeHandle group = Add(Shape(OBJ_GROUP, Fill()));
    const WNodeHandle inGroup = Add(Shape(OBJ_RECTANGLE), group);
    const WNodeHandle ellipse = Add(Shape(OBJ_ELLIPSE), group);
    NodeData frame = Shape(OBJ_GROUP, Fill());
    // This property is what turns an ordinary group into a container. Without it the walk would
    // enter the frame and report its two rectangles in place of the frame itself.
    frame.properties.edit()[kContainerProperty] = L"1";
    const WNodeHandle cradlet = Add(frame);
    Add(Shape(OBJ_RECTANGLE), cradlet);
    const WNodeHandle inside = Add(Shape(OBJ_RECTANGLE), cradlet);
    const WNodeHandle outside = Add(Shape(OBJ_RECTANGLE));
    // No pages are given to this engine, because its objects come from the selection. The record
    // is still empty at the first Start, so everything the walk reaches is found.
    CFRWFindPage selection(false, true);
    selection.document = &document;
    Model().ReplaceSelection({group, cradlet});
    CFindInfo* record = CFindInfo::GetFindInstance(0);
    FindMatcher::Start(selection, *record);
    EXPECT_EQ(std::vector<WNodeHandle>(selection.results.begin(), selection.results.end()),
              (std::vector<WNodeHandle>{inGroup, ellipse, cradlet}))
        << "a group stands for its members; a cradlet is tested itself, its contents not entered";
    // With restart off, Start goes back to the objects selected at the first start. Of those only
    // inGroup is a rectangle, so neither the newly selected object nor the contents of the cradlet
    // may turn up.
    selection.restart = false;  // as the find page leaves it after a start
    record->kindValues[RectangleKind] = 1;
    Model().ReplaceSelection({outside});
    FindMatcher::Start(selection, *record);
    EXPECT_EQ(std::vector<WNodeHandle>(selection.results.begin(), selection.results.end()), std::vector<WNodeHandle>{inGroup})
        << "the selection the search began with, not the one since";
    // Turning restart on makes the next Start take the selection as it is now, which holds only
    // the outside rectangle.
    selection.restart = true;
    FindMatcher::Start(selection, *record);
    EXPECT_EQ(std::vector<WNodeHandle>(selection.results.begin(), selection.results.end()), std::vector<WNodeHandle>{outside});
    (void)inside;
}

TEST_F(FindMatcherGroupsTest, MasterLayersAndBitmapsInAReplace) {
    const WNodeHandle master = Model().GetMasterPage();
    ASSERT_TRUE(master);
    TRANSACTION* t = TRACreateTransaction(&document, 1, L"Master layer");
    const WNodeHandle masterLayer = Model().CreateLayer(master, L"Master");
    ASSERT_TRUE(TRALogTransaction(t));
    // This rectangle would satisfy the criteria just as the one on the page does. Its absence from
    // the results is therefore due to where it lies.
    const WNodeHandle onMaster = Add(Shape(OBJ_RECTANGLE), masterLayer);
    const WNodeHandle onPage = Add(Shape(OBJ_RECTANGLE));
    EXPECT_EQ(Find([](CFindInfo& r) { r.kindValues[RectangleKind] = 1; }), std::vector<WNodeHandle>{onPage})
        << "the master page is no page of the list";
    (void)onMaster;

    NodeData photo = Bitmap(BitmapModes::kRgb);
    photo.outline = Outline::Solid(100, 0xFF0000);
    const WNodeHandle bitmap = Add(photo);
    // Whether bitmaps are reached is a question for a replace only, so this needs an engine made
    // with the first flag set.
    CFRWFindPage replacing(true, false);
    replacing.document = &document;
    replacing.pages = {1};
    CFindInfo* search = CFindInfo::GetFindInstance(0);
    search->outlineKinds.kinds[OutlineKinds::PropertiesEnabled] = 1;
    search->outlineProperties.outline.color = MakeRgbColorSpec(0xFF0000);
    CFindInfo* replace = CFindInfo::GetReplaceInstance();
    std::uint32_t bits = 0;
    for (std::uint32_t inBitmaps : {0u, 1u}) {
        // The flag is kept with the uniform fill's replace settings but here decides about the
        // outline. It is read from the replace record, not the search record, and Start runs again
        // after each change of it.
        replace->uniformFill.replace.bitmap = inBitmaps;
        FindMatcher::Start(replacing, *search);
        // The mask leaves only the outline's bit, so what the other groups report for this bitmap
        // does not affect the check.
        EXPECT_EQ(FindMatcher::MatchPropertyGroups(replacing, bits, bitmap, *search) & FindMatcher::OutlineBit,
                  inBitmaps ? std::uint32_t{FindMatcher::OutlineBit} : 0u)
            << "a replace reaches bitmaps only when asked to: " << inBitmaps;
    }
}
