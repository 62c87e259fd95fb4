// The criteria pages as one family: where each keeps its state, what
// switching it on and off does, what it announces, and how it settles.
#include <gtest/gtest.h>

#include "CriteriaPageTest.h"

#include <functional>

using namespace FindCriteria;

namespace {

// One row of the table: how to make a page, where the record keeps its state, and what the shared
// test expects of it. The state is 0 for off, 1 for on and 2 for on with particular criteria.
struct PageCase {
    const char* name;
    CriteriaPageMaker make;
    // Returns a reference into the record, so the test can read the state and also plant a value
    // in it. The lambdas below spell out their return type because a deduced one would be a plain
    // value, not a reference.
    std::function<std::uint32_t&(CFindInfo&)> state;
    // What SetEnabled announces (empty: nothing).
    const wchar_t* enabledNotice;
    // Whether switching on keeps a particular state (2).
    bool keepsSpecific;
    // A criterion that makes the settled state particular (null: the page
    // never settles to 2 by itself).
    std::function<void(CFindInfo&)> criterion;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// Shortens the rows whose state lies in kindValues. The index is not checked, so the kind must
// already have an entry in the record.
std::uint32_t& Kind(CFindInfo& r, int kind) { return r.kindValues[kind]; }

// The rows fall into a few shapes. Flag pages have neither notice nor criterion and only move
// between 0 and 1. Pages with a criterion keep a 2 when switched on again and settle to 2 once it
// is set. Fountain and texture fill keep a 2 as well but have no criterion here, so settling
// leaves them at 1. A new page needs only a new row, provided its behaviour fits these fields.
const PageCase kPages[] = {
    {"3D objects", CatalogueMakers::k3DObjectsPage, [](CFindInfo& r) -> std::uint32_t& { return Kind(r, ThreeDKind); },
     nullptr, false, nullptr},
    {"no fill", CatalogueMakers::kNoFillPage,
     [](CFindInfo& r) -> std::uint32_t& { return r.fillKinds.kinds[FillKinds::NoFill]; }, nullptr, false, nullptr},
    {"mesh fill", CatalogueMakers::kMeshFillPage,
     [](CFindInfo& r) -> std::uint32_t& { return r.fillKinds.kinds[FillKinds::Mesh]; }, nullptr, false, nullptr},
    {"no outline", CatalogueMakers::kNoOutlinePage,
     [](CFindInfo& r) -> std::uint32_t& { return r.outlineKinds.kinds[OutlineKinds::NoOutline]; }, nullptr, false, nullptr},
    {"distortion", CatalogueMakers::kDistortionPage,
     [](CFindInfo& r) -> std::uint32_t& { return r.effects.effects[SpecialEffects::Distortion]; }, L"PageEnabled", true,
     [](CFindInfo& r) { r.distortion.twister = 1; }},
    {"uniform fill", CatalogueMakers::kUniformFillPage,
     [](CFindInfo& r) -> std::uint32_t& { return r.fillKinds.kinds[FillKinds::Uniform]; }, L"PageEnabled", true,
     [](CFindInfo& r) { r.uniformFill.overprintCheck = 1; }},
    {"fountain fill", CatalogueMakers::kFountainFillPage,
     [](CFindInfo& r) -> std::uint32_t& { return r.fillKinds.kinds[FillKinds::Fountain]; }, L"PageEnabled,Specific", true,
     nullptr},
    {"texture fill", CatalogueMakers::kTextureFillPage,
     [](CFindInfo& r) -> std::uint32_t& { return r.fillKinds.kinds[FillKinds::Texture]; }, L"PageEnabled,Specific", true,
     nullptr},
    {"fill palette", CatalogueMakers::kFillColorPalettePage,
     [](CFindInfo& r) -> std::uint32_t& { return r.fillKinds.kinds[FillKinds::PaletteCriteria]; }, L"PageEnabled", false,
     nullptr},
    {"outline model", CatalogueMakers::kOutlineColorModelPage,
     [](CFindInfo& r) -> std::uint32_t& { return r.outlineKinds.kinds[OutlineKinds::ModelCriteria]; }, L"PageEnabled", false,
     nullptr},
    {"outline", CatalogueMakers::kOutlinesPage,
     [](CFindInfo& r) -> std::uint32_t& { return r.outlineKinds.kinds[OutlineKinds::PropertiesEnabled]; }, L"ChecksEnabled",
     false, nullptr},
    {"polygon", CatalogueMakers::kPolygonPage, [](CFindInfo& r) -> std::uint32_t& { return Kind(r, PolygonKind); }, nullptr,
     true, [](CFindInfo& r) { r.polygon.checks[1] = 1; }},
    {"star", CatalogueMakers::kStarPage, [](CFindInfo& r) -> std::uint32_t& { return Kind(r, StarKind); }, nullptr, true,
     [](CFindInfo& r) { r.star.fourthCheck = 1; }},
    {"paragraph text", CatalogueMakers::kParagraphTextPage,
     [](CFindInfo& r) -> std::uint32_t& { return Kind(r, ParagraphTextKind); }, nullptr, true,
     [](CFindInfo& r) { r.paragraphText.attributes[2] = 1; }},
    {"ellipse", CatalogueMakers::kEllipsePage, [](CFindInfo& r) -> std::uint32_t& { return Kind(r, EllipseKind); },
     L"PageEnabled", true, [](CFindInfo& r) { r.ellipse.heightCheck = 1; }},
    {"rectangle", CatalogueMakers::kRectanglePage, [](CFindInfo& r) -> std::uint32_t& { return Kind(r, RectangleKind); },
     L"PageEnabled", true, [](CFindInfo& r) { r.rectangle.editedCornersCheck = 1; }},
    {"curve", CatalogueMakers::kCurvePage, [](CFindInfo& r) -> std::uint32_t& { return Kind(r, CurveKind); },
     L"PageEnabled", true, [](CFindInfo& r) { r.curve.nodeCountCheck = 1; }},
    {"envelope", CatalogueMakers::kEnvelopePage,
     [](CFindInfo& r) -> std::uint32_t& { return r.effects.effects[SpecialEffects::Envelope]; }, L"PageEnabled", true,
     [](CFindInfo& r) { r.envelope.typeCheck = 1; }},
    {"transparency", CatalogueMakers::kTransparencyPage,
     [](CFindInfo& r) -> std::uint32_t& { return r.effects.effects[SpecialEffects::Transparency]; }, L"PageEnabled", true,
     [](CFindInfo& r) { r.transparency.typeCheck = 1; }},
    {"bitmap", CatalogueMakers::kBitmapPage, [](CFindInfo& r) -> std::uint32_t& { return Kind(r, BitmapKind); },
     L"PageEnabled", true, [](CFindInfo& r) { r.bitmap.typeCheck = 1; }},
    {"contour", CatalogueMakers::kContourPage,
     [](CFindInfo& r) -> std::uint32_t& { return r.effects.effects[SpecialEffects::Contour]; }, L"PageEnabled", true,
     [](CFindInfo& r) { r.contour.rainbowCheck = 1; }},
    {"blend", CatalogueMakers::kBlendPage,
     [](CFindInfo& r) -> std::uint32_t& { return r.effects.effects[SpecialEffects::Blend]; }, L"PageEnabled", true,
     [](CFindInfo& r) { r.blend.rotationCheck = 1; }},
    {"extrude", CatalogueMakers::kVectorExtrudePage,
     [](CFindInfo& r) -> std::uint32_t& { return r.effects.effects[SpecialEffects::Extrude]; }, L"PageEnabled", true,
     [](CFindInfo& r) { r.extrude.bevelCheck = 1; }},
    {"lens", CatalogueMakers::kLensPage,
     [](CFindInfo& r) -> std::uint32_t& { return r.effects.effects[SpecialEffects::Lens]; }, L"PageEnabled", true,
     [](CFindInfo& r) { r.lens.frozenCheck = 1; }},
    {"perspective", CatalogueMakers::kPerspectivePage,
     [](CFindInfo& r) -> std::uint32_t& { return r.effects.effects[SpecialEffects::Perspective]; }, nullptr, false, nullptr},
    {"rollover", CatalogueMakers::kRollOverPage,
     [](CFindInfo& r) -> std::uint32_t& { return r.effects.effects[SpecialEffects::RollOver]; }, nullptr, false, nullptr},
};

// Joins the fresh record and context of the fixture with a table row as parameter. SetUp runs for
// each row, so no row sees the state another one left.
class CriteriaPageFamilyTest : public CriteriaPageTest, public ::testing::WithParamInterface<PageCase> {};

// Walks one page through its states in a fixed order: off, on, a planted 2, off, settled while
// off, settled while on, and last settled with a criterion. The criterion comes at the end because
// it stays in the record and would turn the earlier expectation of 1 into 2.
TEST_P(CriteriaPageFamilyTest, SwitchingAndSettlingFollowThePageShape) {
    const PageCase& c = GetParam();
    IPageHandler* page = c.make(context);
    ASSERT_NE(page, nullptr);
    // The log belongs to DataSourceImpl and not to the page interface, so the test casts across to
    // the other base of the same object.
    auto* source = dynamic_cast<DataSourceImpl*>(page);
    ASSERT_NE(source, nullptr);
    CFindInfo& record = *CFindInfo::GetFindInstance(0);
    // The reference stays bound to the record's own word, so every later check sees what the page
    // has just written. It would dangle if the record were deleted or the container holding the
    // word were resized.
    std::uint32_t& state = c.state(record);

    EXPECT_FALSE(page->IsEnabled());
    // Drops whatever was announced while the page was made, so that the comparison below sees the
    // announcements of SetEnabled alone.
    source->ClearPropertyChangeLog();
    page->SetEnabled(true);
    EXPECT_EQ(state, 1u);
    EXPECT_TRUE(page->IsEnabled());
    // The whole log must be this one entry; names joined by a comma, as in "PageEnabled,Specific",
    // are a single announcement. Rows with a criterion but no notice, such as polygon and star,
    // are not checked here.
    if (c.enabledNotice)
        EXPECT_EQ(source->GetPropertyChangeLog(), std::vector<QvoString>{c.enabledNotice});
    else if (!c.criterion)  // flag pages
        EXPECT_TRUE(source->GetPropertyChangeLog().empty());

    // Plants a particular state without any criterion behind it, to see whether switching on again
    // overwrites it.
    state = 2;
    page->SetEnabled(true);
    // Pages that keep a particular state stay at 2, the others fall back to 1. The fill palette
    // page gives 1 here because no palette is chosen; with one chosen the same call gives 2, as
    // the palette test in CriteriaPagesTest.cpp shows.
    EXPECT_EQ(state, c.keepsSpecific ? 2u : 1u);
    page->SetEnabled(false);
    EXPECT_EQ(state, 0u);
    EXPECT_FALSE(page->IsEnabled());

    page->UpdateState();
    EXPECT_EQ(state, 0u) << "an off page stays off whatever its criteria";
    // With no criterion set yet, settling a page that is on must leave 1; the same call gives 2
    // once the row's criterion is written into the record.
    page->SetEnabled(true);
    page->UpdateState();
    EXPECT_EQ(state, 1u);
    if (c.criterion) {
        c.criterion(record);
        page->UpdateState();
        EXPECT_EQ(state, 2u);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, CriteriaPageFamilyTest, ::testing::ValuesIn(kPages),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "no fill" becomes "no_fill". The names must also differ
                             // from one another, which the rows' names have to ensure.
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

using ShellPageTest = CriteriaPageTest;

// A shell page holds a body that does the work. The shell's context is made on the first request
// and handed out again afterwards; the body is found in it by name, and names it does not hold
// itself are looked up in the wizard's context.
TEST_F(ShellPageTest, TheSeparateContextIsMadeOnceAndHoldsTheBoundBody) {
    auto& shell = Make<StarPageDS>();
    IDataContext* first = shell.GetSeparateContext();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(shell.GetSeparateContext(), first);
    EXPECT_EQ(first->GetName(), L"StarPage");
    IDataSource* body = first->FindDataSource(L"ShapePageDS");
    ASSERT_NE(body, nullptr);
    auto* shape = dynamic_cast<ShapePageDS*>(body->GetDataSourceBase());
    // The source found by name must be the very body the shell returns, not a second one of the
    // same class.
    ASSERT_EQ(shape, &shell.GetBody());
    EXPECT_EQ(shape->GetPageNumber(), StarKind);
    // Compares addresses: the body works on the record's star block itself, so what it writes
    // needs no copying back.
    EXPECT_EQ(&shape->Block(), &CFindInfo::FindInstance()->star);
    // The body's lookups reach the wizard's context.
    EXPECT_EQ(first->FindDataSource(L"StarPageDS"), static_cast<IDataSource*>(static_cast<DataSourceImpl*>(&shell)));
}

// Both shells use the same body class, so each body must be bound to its own block and kind. If
// they shared one, switching on text on a path would also mark artistic text.
TEST_F(ShellPageTest, TwoTextPagesHaveBodiesOfTheirOwnBlocks) {
    auto& artistic = Make<WArtisticTextPageDS>();
    auto& onPath = Make<WTextOnPathPageDS>();
    ASSERT_NE(&artistic.GetBody(), &onPath.GetBody());
    EXPECT_EQ(&artistic.GetBody().Block(), &CFindInfo::FindInstance()->artisticText);
    EXPECT_EQ(&onPath.GetBody().Block(), &CFindInfo::FindInstance()->pathText);
    EXPECT_EQ(artistic.GetBody().GetPageNumber(), ArtisticTextKind);
    onPath.SetEnabled(true);
    EXPECT_EQ(CFindInfo::FindInstance()->kindValues[PathTextKind], 1u);
    EXPECT_EQ(CFindInfo::FindInstance()->kindValues[ArtisticTextKind], 0u);
    // Switching the shell on is announced by its body, so the notice has to be looked for in the
    // body's log.
    EXPECT_EQ(onPath.GetBody().GetPropertyChangeLog().back(), L"PageEnabled");
}

}  // namespace
