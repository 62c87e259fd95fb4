// The find engine over a small drawing: what the matcher collects, how find
// next steps and wraps, stale results, find all and replacing.
#include <gtest/gtest.h>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/Containers.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EditContents.h"
#include "CommonUtil/Units.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Answers.h"
#include "Framework/ConsoleOutput.h"
#include "find/Criteria/FindInfo.h"
#include "find/FindDocumentTest.h"
#include "find/FindShapes.h"
#include "find/Engine/CFRWFindPage.h"
#include "find/Engine/FindMatcher.h"
#include "find/Engine/PageList.h"
#include "find/Engine/TextAttributeMatch.h"
#include "DocEngine/Typefaces.h"
#include "Math/Units.h"

using namespace FindCriteria;

namespace {

using FindTestShapes::Shape;

// The record is the shared find instance, from which the engine takes its criteria when FindNext,
// FindAll or ReplaceAll search. A test therefore fills in the record and sets the pages before it
// takes a step. The engine is the fixture's own object, not the one that GetFindPage keeps.
class FindEngineTest : public FindDocumentTest {
public:
    void SetUp() override {
        FindDocumentTest::SetUp();
        OpenFindDrawing();
        // A test that calls DeleteFindInstance must go on with the pointer it fetches afterwards,
        // as this one still points at the old instance.
        record = CFindInfo::GetFindInstance(0);
    }

    // The kind value 2 goes with criteria of its own, here the colour, which colorCheck switches
    // on. On page 1 this finds red1, red2 and red3, on page 2 red4.
    void SeekRedFills() {
        record->fillKinds.kinds[FillKinds::Uniform] = 2;  // a uniform fill of the colour below
        record->uniformFill.colorCheck = 1;
        record->uniformFill.fill = Fill::Uniform(0xFF0000);
    }
    std::vector<WNodeHandle> Results() const { return {engine.results.begin(), engine.results.end()}; }
    std::vector<WNodeHandle> Selection() const { return document->GetDrawModel()->GetSelection(); }

    CFindInfo* record = nullptr;
    // The first flag makes a replace form, the second limits the search to the selected objects;
    // this engine is neither.
    CFRWFindPage engine{false, false};
};

}  // namespace

TEST_F(FindEngineTest, TheMatcherCollectsByFillOutlineKindAndName) {
    struct Case {
        const char* name;
        std::function<void(CFindInfo&)> criteria;
        int mode;
        // Pointers to members name the nodes, and this->*member below turns them into handles.
        // Their order matters, as the results are compared as a list.
        std::vector<WNodeHandle FindEngineTest::*> expected;
    };
    const Case cases[] = {
        {"red fills, current page", [](CFindInfo& r) {
             r.fillKinds.kinds[FillKinds::Uniform] = 2, r.uniformFill.colorCheck = 1, r.uniformFill.fill = Fill::Uniform(0xFF0000);
         }, 1, {&FindEngineTest::red1, &FindEngineTest::red2, &FindEngineTest::red3}},
        {"red fills, every page", [](CFindInfo& r) {
             r.fillKinds.kinds[FillKinds::Uniform] = 2, r.uniformFill.colorCheck = 1, r.uniformFill.fill = Fill::Uniform(0xFF0000);
         }, 2, {&FindEngineTest::red1, &FindEngineTest::red2, &FindEngineTest::red3, &FindEngineTest::red4}},
        {"no fill", [](CFindInfo& r) { r.fillKinds.kinds[FillKinds::NoFill] = 1; }, 1, {&FindEngineTest::ellipse}},
        {"red outlines", [](CFindInfo& r) {
             r.outlineKinds.kinds[OutlineKinds::PropertiesEnabled] = 2, r.outlineProperties.values.colorCheck = 1;
             r.outlineProperties.outline = Outline::Solid(1, 0xFF0000);
         }, 1, {&FindEngineTest::ellipse}},
        {"outlines 2000 wide", [](CFindInfo& r) {
             r.outlineKinds.kinds[OutlineKinds::PropertiesEnabled] = 2, r.outlineProperties.values.widthCheck = 1;
             r.outlineProperties.values.widthUnit = UNIT_INCHES;
             r.outlineProperties.outline = Outline::Solid(2000, 0);
         }, 1, {&FindEngineTest::ellipse}},
        {"any ellipse", [](CFindInfo& r) { r.kindValues[EllipseKind] = 1; }, 2, {&FindEngineTest::ellipse}},
        {"texts holding fox", [](CFindInfo& r) {
             // The word sought is quick, not the fox of the case's name; of the two texts fox1 and
             // fox2, just fox1 matches.
             r.kindValues[ArtisticTextKind] = 2, r.artisticText.searchText = 1;
             SetFindFieldText(r.artisticText.text, L"quick");
         }, 1, {&FindEngineTest::fox1}},
        {"RGB fills of rectangles", [](CFindInfo& r) {
             // Three conditions join: the object is a rectangle, colour models are asked for, and
             // the model is RGB. Blue matches along with the reds because no colour is asked.
             r.kindValues[RectangleKind] = 1, r.fillKinds.kinds[FillKinds::ModelCriteria] = 1;
             r.fillKinds.kinds[FillKinds::FirstModel + 2] = 1;
         }, 1, {&FindEngineTest::red1, &FindEngineTest::red2, &FindEngineTest::red3, &FindEngineTest::blue}},
        {"CMYK fills", [](CFindInfo& r) {
             r.fillKinds.kinds[FillKinds::ModelCriteria] = 1, r.fillKinds.kinds[FillKinds::FirstModel + 1] = 1;
         }, 2, {}},
        // No active group: every object, members before their group.
        {"nothing sought", [](CFindInfo&) {}, 2,
         {&FindEngineTest::red1, &FindEngineTest::red2, &FindEngineTest::group, &FindEngineTest::red3, &FindEngineTest::blue,
          &FindEngineTest::ellipse, &FindEngineTest::fox1, &FindEngineTest::fox2, &FindEngineTest::red4}},
    };
    for (const Case& c : cases) {
        // A new instance for each case keeps the criteria of one row out of the next. The engine
        // is reused, so Start must also replace the results of the row before.
        CFindInfo::DeleteFindInstance();
        CFindInfo* fresh = CFindInfo::GetFindInstance(0);
        c.criteria(*fresh);
        // Mode 1 is the current page, 2 every page and 3 the page list in the text. The pages are
        // set before Start, which collects from them.
        engine.SetSearchPages(document, c.mode, QvoString());
        FindMatcher::Start(engine, *fresh);
        std::vector<WNodeHandle> expected;
        for (auto member : c.expected) expected.push_back(this->*member);
        EXPECT_EQ(Results(), expected) << c.name;
    }
}

// The object is called Sky and the name sought is sky, so it is found with matchCase 0 and missed
// with 1.
TEST_F(FindEngineTest, NamesAreMatchedWithOrWithoutCase) {
    CDrawModel& model = *document->GetDrawModel();
    model.BeginChanges();
    model.ModifyData(blue, [](NodeData& d) { d.name = L"Sky"; });
    model.EndChanges();
    for (std::uint32_t matchCase : {0u, 1u}) {
        CFindInfo::DeleteFindInstance();
        CFindInfo* fresh = CFindInfo::GetFindInstance(0);
        fresh->namesAndStyles.byName = 1;
        fresh->namesAndStyles.matchCase = matchCase;
        SetFindFieldText(fresh->namesAndStyles.objectName, L"sky");
        engine.SetSearchPages(document, 1, QvoString());
        FindMatcher::Start(engine, *fresh);
        EXPECT_EQ(Results().size(), matchCase ? 0u : 1u) << matchCase;
    }
}

// The results are red1, red2, red3. Three steps reach red3, the fourth wraps to red1 and two more
// reach red3 again. FindNext(true) there leaves no current match and an empty selection instead of
// wrapping, and from that state FindPrevious starts at the end.
TEST_F(FindEngineTest, FindNextStepsWrapsAndStays) {
    SeekRedFills();
    engine.SetSearchPages(document, 1, QvoString());
    engine.FindNext(false);
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{red1});
    engine.FindNext(false);
    engine.FindNext(false);
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{red3});
    engine.FindNext(false);
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{red1}) << "past the last it wraps to the first";
    engine.FindNext(false);
    engine.FindNext(false);
    engine.FindNext(true);
    EXPECT_TRUE(CFRWFindPage::CurrentMatch().IsNull()) << "staying, it stops at the end";
    EXPECT_TRUE(Selection().empty());
    engine.FindPrevious();
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{red3}) << "previous from none is the last";
}

TEST_F(FindEngineTest, FindNextGoesToTheMatchesPage) {
    SeekRedFills();
    engine.SetSearchPages(document, 2, QvoString());
    // The three matches on page 1 come first, so the fourth step is red4, and the engine has to
    // turn to page 2 to show it.
    for (int i = 0; i < 4; ++i) engine.FindNext(false);
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{red4});
    EXPECT_EQ(GetActivePageNumber(document), 2);
    engine.FindNext(false);
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{red1});
    EXPECT_EQ(GetActivePageNumber(document), 1) << "wrapping round goes back to the first match's page";
    engine.FindPrevious();
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{red4}) << "before the first, previous wraps to the last";
    EXPECT_EQ(GetActivePageNumber(document), 2);
}

TEST_F(FindEngineTest, DeletedResultsAreDroppedUntilNoneIsLeft) {
    SeekRedFills();
    engine.SetSearchPages(document, 1, QvoString());
    // The list is built first so that the deletions leave stale handles in it. The next step
    // passes over red1 and lands on red2, the one that remains.
    engine.BuildResults();
    EXPECT_EQ(engine.GetResultCount(), 3u);
    CDrawModel& model = *document->GetDrawModel();
    model.BeginChanges();
    model.DeleteNode(red1);
    model.DeleteNode(red3);
    model.EndChanges();
    engine.FindNext(false);
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{red2});
    model.BeginChanges();
    // red2 is a member of this group and goes with it, so the last result is stale too and the
    // count falls to 0.
    model.DeleteNode(group);
    model.EndChanges();
    printed.clear();
    engine.FindNext(false);
    EXPECT_EQ(engine.GetResultCount(), 0u);
    EXPECT_TRUE(Printed(L"No objects match")) << "the no-match warning ends it";
}

TEST_F(FindEngineTest, AChangedDocumentAsksBeforeSearchingAgain) {
    SeekRedFills();
    engine.SetSearchPages(document, 1, QvoString());
    engine.FindNext(false);
    engine.FindNext(false);
    // The third step stands on red3, the last of the old results. The question comes when the next
    // step would run past the end.
    engine.FindNext(false);
    // A new red rectangle, logged as an undoable change.
    CDrawModel& model = *document->GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(document, 20, L"Add");
    const WNodeHandle added = model.CreateNode(model.GetActiveLayer(), Shape(OBJ_RECTANGLE, Fill::Uniform(0xFF0000)));
    TRALogTransaction(t);
    // The answer has to be queued before FindNext, which asks and takes it within the call. On yes
    // the new rectangle makes the count 4 and the stepping starts over at red1.
    Framework::AnswerQueue::Push({Framework::AnswerKind::Yes, QvoString()});
    engine.FindNext(false);
    EXPECT_TRUE(Printed(L"changed since the search"));
    EXPECT_EQ(engine.GetResultCount(), 4u) << "searched again on yes";
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{red1});
    (void)added;
}

TEST_F(FindEngineTest, FindAllSelectsTheMatchesAndSkipsLockedOnes) {
    SeekRedFills();
    CDrawModel& model = *document->GetDrawModel();
    model.BeginChanges();
    // red3 still matches the criteria; the lock flag alone keeps it out of the selection.
    model.ModifyData(red3, [](NodeData& d) { d.flags |= NODE_LOCKED; });
    model.EndChanges();
    engine.SetSearchPages(document, 1, QvoString());
    engine.FindAll(document);
    EXPECT_EQ(Selection(), (std::vector<WNodeHandle>{red1, red2}));
}

TEST_F(FindEngineTest, ReplaceAllIsOneUndoStepAndKeepsTheCurrentMatch) {
    SeekRedFills();
    CFindInfo* replace = CFindInfo::GetReplaceInstance();
    replace->uniformFill.fill = Fill::Uniform(MakeCmykColorSpec(100, 0, 0, 0));
    replace->fillKinds.kinds[FillKinds::Uniform] = 2;  // a fill colour is to be replaced
    CFRWFindPage replacer(true, false);
    replacer.SetSearchPages(document, 1, QvoString());
    CTransactionMgr& undo = *document->GetTransactionMgr();
    // Counted before the call, so that steps + 1 shows three changed objects making one undo step.
    // The single Undo below must then bring back the three reds.
    const size_t steps = undo.GetUndoNames().size();
    replacer.ReplaceAll(document);
    CDrawModel& model = *document->GetDrawModel();
    for (WNodeHandle node : {red1, red2, red3}) EXPECT_EQ(model.GetData(node)->fill, replace->uniformFill.fill);
    EXPECT_EQ(model.GetData(blue)->fill, Fill::Uniform(0x0000FF));
    EXPECT_EQ(model.GetData(red4)->fill, Fill::Uniform(0xFF0000)) << "page 2 is not searched";
    EXPECT_EQ(undo.GetUndoNames().size(), steps + 1);
    EXPECT_TRUE(CFRWFindPage::CurrentMatch().IsNull());
    ASSERT_TRUE(undo.Undo());
    for (WNodeHandle node : {red1, red2, red3}) EXPECT_EQ(model.GetData(node)->fill, Fill::Uniform(0xFF0000));
}

TEST_F(FindEngineTest, ReplaceWithNothingSelectedMovesToTheNextMatch) {
    SeekRedFills();
    CFRWFindPage replacer(true, false);
    replacer.SetSearchPages(document, 1, QvoString());
    // With no match selected there is nothing to replace, so this first call does the work of a
    // step: red1 is selected and keeps its fill.
    replacer.Replace(document);
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{red1});
    EXPECT_EQ(document->GetDrawModel()->GetData(red1)->fill, Fill::Uniform(0xFF0000));
}

TEST_F(FindEngineTest, TheEngineIsKeptForItsFormOnly) {
    std::shared_ptr<IFRWFindPage> search = GetFindPage(false, false);
    // The second argument does not count for the engine that is kept. Asking for the other form
    // gives a new one; search still owns the first, so the two cannot share an address.
    EXPECT_EQ(GetFindPage(false, true), search) << "the selection flag does not matter";
    std::shared_ptr<IFRWFindPage> replace = GetFindPage(true, false);
    EXPECT_NE(replace, search);
    EXPECT_TRUE(replace->IsReplaceForm());
    ReleaseFindPage();
    EXPECT_EQ(HeldFindPage(), nullptr);
}

TEST(FindPageListTest, PageNumberTexts) {
    struct Case {
        const char* text;
        std::vector<int> pages;
    };
    // The document is taken to have 5 pages. A backward range gives nothing, a repeated page
    // counts once, and pages past the last are cut off: 4 - 6 gives 4 and 5. A part that is no
    // number is passed over. A single number too large for an integer is dropped, while as the end
    // of a range it is cut to 5.
    const Case cases[] = {
        {"1, 3-5", {1, 3, 4, 5}}, {"5-3", {}}, {"2,2, 9", {2}}, {" 4 - 6 ", {4, 5}}, {"x, 3", {3}},
        {"", {}}, {"99999999999999999999", {}}, {"1-99999999999", {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParsePageNumbers(QvoString::FromUtf8(c.text), 5), c.pages) << c.text;
}

namespace {

// Page 1 of the drawing gets a cradlet: a frame and a red rectangle inside.
WNodeHandle AddCradlet(CDrawlibDoc* document, WNodeHandle* inside) {
    CDrawModel& model = *document->GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Cradlet");
    NodeData holder = Shape(OBJ_GROUP, Fill());
    holder.properties.edit()[kContainerProperty] = L"1";
    // Placed under the page's last child, the contents come after red1, red2 and red3 in the
    // results. The frame does not match a search for red; the second rectangle does.
    const WNodeHandle cradlet = model.CreateNode(model.GetLastChild(model.GetPage(1)), holder);
    model.CreateNode(cradlet, Shape(OBJ_RECTANGLE, Fill()));
    *inside = model.CreateNode(cradlet, Shape(OBJ_RECTANGLE, Fill::Uniform(0xFF0000)));
    TRALogTransaction(t);
    return cradlet;
}

}  // namespace

TEST_F(FindEngineTest, FindNextEntersTheCradletsThatHoldTheMatch) {
    WNodeHandle inside;
    const WNodeHandle cradlet = AddCradlet(document, &inside);
    SeekRedFills();
    engine.SetSearchPages(document, 1, QvoString());
    // The fourth step reaches the rectangle in the cradlet. To select it the engine opens the
    // cradlet for editing, so that one level must be on the stack.
    for (int i = 0; i < 4; ++i) engine.FindNext(false);
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{inside});
    EXPECT_EQ(EditContentsStack(*document->GetDrawModel()), std::vector<WNodeHandle>{cradlet});
}

TEST_F(FindEngineTest, FindAllAsksOnceAboutCradletsAndCancelKeepsTheSelection) {
    WNodeHandle inside;
    AddCradlet(document, &inside);
    SeekRedFills();
    engine.SetSearchPages(document, 1, QvoString());
    document->GetDrawModel()->Select(blue);
    // One answer is queued for each FindAll, which asks one question. Cancel must leave blue
    // selected, as it was before the call.
    Framework::AnswerQueue::Push({Framework::AnswerKind::Cancel, QvoString()});
    engine.FindAll(document);
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{blue}) << "cancel restores the selection";
    // "No" skips what lies inside cradlets.
    Framework::AnswerQueue::Push({Framework::AnswerKind::No, QvoString()});
    engine.FindAll(document);
    EXPECT_EQ(Selection(), (std::vector<WNodeHandle>{red1, red2, red3}));
}

TEST_F(FindEngineTest, FindAllInsideAnEditedCradletSkipsOtherPagesAndWarnsOnce) {
    WNodeHandle inside;
    const WNodeHandle cradlet = AddCradlet(document, &inside);
    CDrawModel& model = *document->GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Edit");
    // With the cradlet open for editing, the search over every page still selects inside and the
    // reds of page 1; red4 on page 2 is left out.
    ASSERT_TRUE(OpenEditContentsLevel(model, cradlet));
    TRALogTransaction(t);
    SeekRedFills();
    engine.SetSearchPages(document, 2, QvoString());
    printed.clear();
    engine.FindAll(document);
    EXPECT_EQ(Selection(), (std::vector<WNodeHandle>{red1, red2, red3, inside}));
    int warnings = 0;
    for (const QvoString& line : printed) warnings += line.view().find(L"outside the container") != std::wstring_view::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(FindEngineTest, ASelectionOnlyEngineSearchesTheSelectedObjects) {
    SeekRedFills();
    CFRWFindPage inSelection(false, true);
    CDrawModel& model = *document->GetDrawModel();
    // The selection is the group holding red2, plus blue and red3. red1 is not selected and so not
    // found, blue is tested but has the wrong colour, and mode 2 does not widen the search to
    // red4.
    model.SelectMany({group, blue, red3});
    inSelection.SetSearchPages(document, 2, QvoString());
    FindMatcher::Start(inSelection, *record);
    EXPECT_EQ(Results(), std::vector<WNodeHandle>{}) << "the fixture's engine is not the one asked";
    EXPECT_EQ(std::vector<WNodeHandle>(inSelection.results.begin(), inSelection.results.end()),
              (std::vector<WNodeHandle>{red2, red3})) << "groups entered, their members tested";
}

TEST_F(FindEngineTest, ReplaceReachesFountainTwoColourAndMeshColours) {
    CDrawModel& model = *document->GetDrawModel();
    const CLR_COLORSPEC red = MakeRgbColorSpec(0xFF0000), blueColor = MakeRgbColorSpec(0x0000FF);
    FountainFill fountain;
    fountain.stops = {{0, red}, {1, blueColor}};
    Fill pattern;
    pattern.kind = FILL_TWO_COLOR_PATTERN;
    pattern.details.edit().pattern.foreground = red;
    pattern.details.edit().pattern.background = blueColor;
    Fill mesh;
    // One row and one column of patches need 2 x 2 = 4 points, given row by row; points 0 and 2
    // are red.
    mesh.details.edit().mesh.rows = mesh.details.edit().mesh.columns = 1;
    mesh.details.edit().mesh.points = {{0, 0, red}, {1, 0, blueColor}, {0, 1, red}, {1, 1, blueColor}};
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Fills");
    const WNodeHandle layer = model.GetActiveLayer();
    const WNodeHandle withFountain = model.CreateNode(layer, Shape(OBJ_RECTANGLE, Fill::Fountain(fountain)));
    const WNodeHandle withPattern = model.CreateNode(layer, Shape(OBJ_RECTANGLE, pattern));
    const WNodeHandle withMesh = model.CreateNode(layer, Shape(OBJ_MESH, mesh));
    TRALogTransaction(t);
    // The uniform kind is not chosen, so red1 stays red, although uniformFill holds the colour
    // that is sought in the three chosen kinds.
    for (int kind : {FillKinds::Fountain, FillKinds::TwoColorPattern, FillKinds::Mesh}) record->fillKinds.kinds[kind] = 2;
    record->uniformFill.colorCheck = 1;
    record->uniformFill.fill = Fill::Uniform(red);
    CFindInfo* replace = CFindInfo::GetReplaceInstance();
    replace->uniformFill.fill = Fill::Uniform(MakeCmykColorSpec(100, 0, 0, 0));
    const CLR_COLORSPEC cyan = replace->uniformFill.fill.color;
    CFRWFindPage replacer(true, false);
    // In this mode the matching colours inside a fill change and the rest of the fill stays: stop
    // 0 of the fountain becomes cyan and stop 1 remains blue.
    replacer.SetColourReplacement(true);
    replacer.SetSearchPages(document, 1, QvoString());
    replacer.ReplaceAll(document);
    EXPECT_EQ(model.GetData(withFountain)->fill.fountain().stops[0].color, cyan);
    EXPECT_EQ(model.GetData(withFountain)->fill.fountain().stops[1].color, blueColor);
    EXPECT_EQ(model.GetData(withPattern)->fill.details->pattern.foreground, cyan);
    EXPECT_EQ(model.GetData(withPattern)->fill.details->pattern.background, blueColor);
    const auto& points = model.GetData(withMesh)->fill.details->mesh.points;
    EXPECT_EQ(points[0].color, cyan);
    EXPECT_EQ(points[2].color, cyan);
    EXPECT_EQ(points[1].color, blueColor);
    EXPECT_EQ(model.GetData(red1)->fill, Fill::Uniform(0xFF0000)) << "uniform fills were not chosen";
}

TEST_F(FindEngineTest, TextsAreMatchedByTypefaceStyleAndSize) {
    CDrawModel& model = *document->GetDrawModel();
    model.BeginChanges();
    model.ModifyData(fox2, [](NodeData& d) {
        TextRun bold;
        // Just the first three characters of fox2 become bold, so the bold case shows that one run
        // with the style is enough for a match.
        bold.length = 3;
        bold.attributes.bold = true;
        d.geometry.text.edit().runs = {bold};
    });
    model.EndChanges();
    // Points become document units by way of inches: 12 points are 12 / 72 = 1/6 inch, rounded to
    // a whole unit. The case with one unit more still matches, so sizes are compared with a small
    // tolerance; 14 points are outside it.
    const auto size = [](double points) { return static_cast<std::uint32_t>(std::lround(DocUnits::FromInches(points / 72.0))); };
    struct Case {
        const char* name;
        std::function<void(TextCriteria&)> criteria;
        std::vector<WNodeHandle FindEngineTest::*> expected;
    };
    const Case cases[] = {
        {"the typeface", [](TextCriteria& t) {
             t.attributes[TextCriteria::TypefaceCheck] = 1;
             t.attributes[TextCriteria::LatinTypeface] = static_cast<std::uint32_t>(TypefaceNumber(L"DejaVu Sans"));
         }, {&FindEngineTest::fox1, &FindEngineTest::fox2}},
        {"another typeface", [](TextCriteria& t) {
             t.attributes[TextCriteria::TypefaceCheck] = 1;
             t.attributes[TextCriteria::LatinTypeface] = static_cast<std::uint32_t>(TypefaceNumber(L"No Such Face"));
         }, {}},
        {"bold", [](TextCriteria& t) {
             t.attributes[TextCriteria::WeightCheck] = 1, t.attributes[TextCriteria::StyleBits] = StyleBold;
         }, {&FindEngineTest::fox2}},
        {"12 points", [&](TextCriteria& t) {
             t.attributes[TextCriteria::SizeCheck] = 1, t.attributes[TextCriteria::LatinSize] = size(12);
         }, {&FindEngineTest::fox1, &FindEngineTest::fox2}},
        {"12 points and a unit", [&](TextCriteria& t) {
             t.attributes[TextCriteria::SizeCheck] = 1, t.attributes[TextCriteria::LatinSize] = size(12) + 1;
         }, {&FindEngineTest::fox1, &FindEngineTest::fox2}},
        {"14 points", [&](TextCriteria& t) {
             t.attributes[TextCriteria::SizeCheck] = 1, t.attributes[TextCriteria::LatinSize] = size(14);
         }, {}},
    };
    for (const Case& c : cases) {
        CFindInfo::DeleteFindInstance();
        CFindInfo* fresh = CFindInfo::GetFindInstance(0);
        fresh->kindValues[ArtisticTextKind] = 2;
        c.criteria(fresh->artisticText);
        engine.SetSearchPages(document, 1, QvoString());
        FindMatcher::Start(engine, *fresh);
        std::vector<WNodeHandle> expected;
        for (auto member : c.expected) expected.push_back(this->*member);
        EXPECT_EQ(Results(), expected) << c.name;
    }
}

TEST_F(FindEngineTest, AChangeMadeBetweenStepsIsNotForgottenByTheNextStep) {
    SeekRedFills();
    engine.SetSearchPages(document, 1, QvoString());
    engine.FindNext(false);
    CDrawModel& model = *document->GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(document, 20, L"Add");
    model.CreateNode(model.GetActiveLayer(), Shape(OBJ_RECTANGLE, Fill::Uniform(0xFF0000)));
    TRALogTransaction(t);
    // These steps go to red2 and red3 within the old results. Selecting a match must not clear
    // documentChanged, or the question at the end would not come.
    engine.FindNext(false);
    engine.FindNext(false);
    EXPECT_TRUE(engine.documentChanged) << "stepping through matches keeps the change noted";
    printed.clear();
    engine.FindNext(false);  // past the end: the out-of-date question, answered no
    EXPECT_TRUE(Printed(L"changed since the search"));
    EXPECT_TRUE(CFRWFindPage::CurrentMatch().IsNull());
}

TEST_F(FindEngineTest, TheRestartAndChangedFlagsFollowThePagesAndTheTransactions) {
    engine.SetSearchPages(document, 2, QvoString());
    // Cleared by hand to see what sets it again. Mode 3 with 1-2 names both pages of the drawing,
    // the same as mode 2, so the flag stays false; going to mode 1 changes the pages and sets it.
    engine.SetRestart(false);
    engine.SetSearchPages(document, 3, L"1-2");
    EXPECT_FALSE(engine.GetRestart()) << "the same pages";
    engine.SetSearchPages(document, 1, QvoString());
    EXPECT_TRUE(engine.GetRestart());
    // The argument is the kind of the transaction; 20 is the kind that the tests above give their
    // added rectangles.
    engine.OnTransaction(34);
    EXPECT_FALSE(engine.documentChanged) << "the one kind that never dates the results";
    engine.OnTransaction(20);
    EXPECT_TRUE(engine.documentChanged);
}
