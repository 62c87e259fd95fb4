/*
 * Drives the page, paper and page layout data sources by property and command name against a live
 * document, then checks page count, page size, document preferences and undo names. A value goes
 * from Set through the binding layer into a source; a setter or command turns it into logged
 * steps, and the result is read back from the model or from CDocPrefs. Dialogs are replaced by
 * queued answers, so an answer must be pushed before the command that asks. Tests that prepare
 * pages or facing pages clear the history before they count undo steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "Binding/DataSourceAccess.h"
#include "CommonUtil/PaperTypeMgr.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/DataContext.h"
#include "Framework/Answers.h"
#include "Framework/MessageBox.h"
#include "datasources/PageData/PageOperations.h"
#include "datasources/PageData/PageSources.h"
#include "platform/DocEngine/UnitLiterals.h"

using namespace unit_literals;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A document with a view; the sources of its data context (and a frame's).
class PageSourcesTest : public ActiveViewTest {
protected:
    // The base fixture runs first because it provides the document used below. The answer queue is
    // static and shared, so it is emptied here and again in TearDown; a leftover answer would
    // otherwise be taken by the dialog of another test.
    void SetUp() override {
        ActiveViewTest::SetUp();
        Framework::AnswerQueue::Clear();
        model = document->GetDrawModel();
        manager = document->GetTransactionMgr();
        manager->ClearHistory();
        frame = std::make_unique<Framework::DataContext>(L"Frame", L"frame", nullptr);
    }
    // The sources and the context are released before the base fixture is torn down, so they do
    // not outlive the document they work on.
    void TearDown() override {
        Framework::AnswerQueue::Clear();
        pageSource.reset();
        paperSource.reset();
        frame.reset();
        ActiveViewTest::TearDown();
    }
    // The document sources serve the active document when they have no
    // context of their own.
    template <typename T>
    T& Own(std::unique_ptr<T>& source) {
        // The source is built on first use, which lets a test add pages beforehand; later calls
        // return the same object with the values set so far. RunPostConstruct is called by hand
        // because no data context creates this source.
        if (!source) {
            source = std::make_unique<T>();
            source->RunPostConstruct();
        }
        return *source;
    }
    WPageDataSource& Pages() { return Own(pageSource); }
    WPaperTypeMRUDataSource& Papers() { return Own(paperSource); }
    template <typename T>
    T& Source(Framework::DataContext* context, const wchar_t* name) {
        // The name and T have to belong to the same source class, since the result of the cast is
        // dereferenced directly.
        IDataSource* found = context->GetOrCreateDataSource(name);
        EXPECT_NE(found, nullptr) << QvoString(name).ToUtf8();
        return *dynamic_cast<T*>(found->GetDataSourceBase());
    }
    WPageLayoutDataSource& Layout() { return Source<WPageLayoutDataSource>(frame.get(), L"WPageLayoutDataSource"); }
    // A failed ASSERT leaves this helper only, and the calling test carries on. A true ok does not
    // mean the value was taken as given: sources clamp or ignore values and still pass here, so
    // tests read the property back.
    void Set(IDataSource& source, const wchar_t* name, const QvoString& value) {
        ASSERT_TRUE(Binding::SetProperty(source, name, value).ok) << QvoString(name).ToUtf8();
    }
    // Values come back as text, so numbers are compared as strings such as L"5".
    QvoString Get(IDataSource& source, const wchar_t* name) {
        const Binding::AccessResult read = Binding::GetProperty(source, name);
        EXPECT_TRUE(read.ok) << QvoString(name).ToUtf8() << " " << read.error.ToUtf8();
        return read.value;
    }
    void Run(IDataSource& source, const wchar_t* command) {
        ASSERT_TRUE(Binding::InvokeCommand(source, command).ok) << QvoString(command).ToUtf8();
    }
    void Answer(Framework::AnswerKind kind) { Framework::AnswerQueue::Push({kind, {}}); }
    // The document starts with one page, so AddPages(n) leaves n + 1 pages. Clearing the history
    // keeps this preparation out of the undo names a test checks.
    void AddPages(int count) {
        ASSERT_TRUE(InsertPages(document, 1, false, count));
        manager->ClearHistory();
    }
    // Reads the size of the active page itself, not the page size held in the document
    // preferences.
    PageProperties CurrentSize() { return model->GetPageSize(model->GetActivePage()); }

    CDrawModel* model = nullptr;
    CTransactionMgr* manager = nullptr;
    std::unique_ptr<Framework::DataContext> frame;
    std::unique_ptr<WPageDataSource> pageSource;
    std::unique_ptr<WPaperTypeMRUDataSource> paperSource;
};

TEST_F(PageSourcesTest, TheDialogsAnsweredOkRunTheirBoundCommandAsOneStep) {
    AddPages(3);
    WPageDataSource& pages = Pages();
    Answer(Framework::AnswerKind::Ok);
    // Four pages become five on Ok, stay five on Cancel, drop to four with the deletion and return
    // to five with the duplicate.
    Run(pages, L"OnInsertPage");
    EXPECT_EQ(model->GetPageCount(), 5);
    Answer(Framework::AnswerKind::Cancel);
    Run(pages, L"OnInsertPage");
    EXPECT_EQ(model->GetPageCount(), 5);
    Answer(Framework::AnswerKind::Ok);
    Run(pages, L"OnDeletePage");
    EXPECT_EQ(model->GetPageCount(), 4);
    Answer(Framework::AnswerKind::Ok);
    Run(pages, L"OnPageDuplicate");
    EXPECT_EQ(model->GetPageCount(), 5);
    // Names run from the newest step to the oldest. Four commands leave three names because the
    // cancelled insertion logs nothing.
    EXPECT_EQ(manager->GetUndoNames(), (std::vector<QvoString>{L"Duplicate Page", L"Delete Page", L"Insert Page"}));
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(model->GetPageCount(), 4);
}

TEST_F(PageSourcesTest, DialogValuesStayWithinThePagesThereAre) {
    AddPages(4);  // five pages
    WPageDataSource& pages = Pages();
    // Page numbers are rounded and then held between 1 and the page count: 2.5 gives 3, 7.6 rounds
    // to 8 and is cut to 5. The huge values check that the limits also hold for numbers no int can
    // take.
    struct Case {
        const wchar_t* property;
        double value;
        const wchar_t* expected;
    } cases[] = {
        {L"GoToPage", 0, L"1"},          {L"GoToPage", 7.6, L"5"},        {L"GoToPage", 2.5, L"3"},
        {L"GoToPage", 1e300, L"5"},      {L"GoToPage", -1e300, L"1"},     {L"ExistingPage", 9, L"5"},
        {L"NumberOfPages", 5000, L"994"}, {L"NumberOfPages", -3, L"1"},   {L"DeletePageFrom", 0, L"1"},
        {L"DeletePageTo", 40, L"5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QvoString(c.property).ToUtf8() + " " + std::to_string(c.value));
        // Seventeen significant digits carry a double through text without loss, and 1e300 stays
        // short because it is written with an exponent.
        Set(pages, c.property, QvoString::Format(L"%.17g", c.value));
        EXPECT_EQ(Get(pages, c.property), c.expected);
    }
    // The limit is what the document still has room for: kMaxPages is 999, and five pages leave
    // 994.
    EXPECT_EQ(Get(pages, L"NumberOfPagesMax"), L"994");
    // Forty characters go in and the first 32 are kept.
    Set(pages, L"PageName", QvoString(40, L'n'));
    EXPECT_EQ(Get(pages, L"PageName"), QvoString(32, L'n'));
    Set(pages, L"InsertPagePlace", L"Before");  // only "before" is before
    EXPECT_EQ(Get(pages, L"InsertPagePlace"), L"after");
}

TEST_F(PageSourcesTest, DeletingTakesTheRangeAndNeverEveryPage) {
    AddPages(5);  // six pages
    WPageDataSource& pages = Pages();
    // The start lies behind the end here. Once the range is switched on, the end reads 5 instead
    // of 2, so a range cannot run backwards.
    Set(pages, L"DeletePageFrom", L"5");
    Set(pages, L"DeletePageTo", L"2");
    Set(pages, L"DeletePageThrough", L"1");
    EXPECT_EQ(Get(pages, L"DeletePageTo"), L"5");
    // With the range switched off the end page is left out of account, so the start page alone is
    // deleted.
    Set(pages, L"DeletePageThrough", L"0");
    Set(pages, L"DeletePageFrom", L"3");
    Run(pages, L"OnDeletePageOKPress");  // page 3 only
    EXPECT_EQ(model->GetPageCount(), 5);
    // After the first deletion five pages are left, so 1 to 5 is the whole document.
    Set(pages, L"DeletePageFrom", L"1");
    Set(pages, L"DeletePageTo", L"5");
    Set(pages, L"DeletePageThrough", L"1");
    Run(pages, L"OnDeletePageOKPress");  // all of them: refused
    EXPECT_EQ(model->GetPageCount(), 5);
    // The single step is the deletion of page 3; the refused one logs nothing.
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
}

TEST_F(PageSourcesTest, AtTheMostPagesNothingMoreIsInserted) {
    // Together with the first page this makes one page less than the maximum, so exactly one more
    // fits.
    AddPages(CDrawModel::kMaxPages - 2);
    WPageDataSource& pages = Pages();
    EXPECT_EQ(Get(pages, L"NumberOfPagesMax"), L"1");
    EXPECT_EQ(Get(pages, L"CanInsertPage"), L"1");
    Run(pages, L"OnAppendPage");
    EXPECT_EQ(model->GetPageCount(), CDrawModel::kMaxPages);
    EXPECT_EQ(Get(pages, L"CanInsertPage"), L"0");
    EXPECT_EQ(Get(pages, L"CanDuplicatePage"), L"0");
    // Run still demands ok, so a command at the limit counts as carried out although it adds no
    // page.
    Run(pages, L"OnAppendPage");
    Run(pages, L"OnInsertPageAfterCurrent");
    // TearDown empties the queue, so this answer does no harm to later tests even if no dialog
    // takes it.
    Answer(Framework::AnswerKind::Ok);
    Run(pages, L"OnPageDuplicate");
    EXPECT_EQ(model->GetPageCount(), CDrawModel::kMaxPages);
}

TEST_F(PageSourcesTest, PageNumberingIsAnUndoableStepOfTheDocument) {
    WPageDataSource& pages = Pages();
    // The start number drops its fraction, 7.9 becoming 7, while the page to start on is cut to
    // kMaxPages. The document changes with OnSettingsOK, which writes all three values as one
    // step.
    Set(pages, L"StartAtPageNumber", L"7.9");
    Set(pages, L"DisplayAtPageNumber", L"1e12");
    Set(pages, L"PageNumberStyle", L"4");
    Run(pages, L"OnSettingsOK");
    // The getters read the document at the time of the call: the same object gives 7 here and 1
    // after the undo below.
    const CDocPrefs prefs(*document);
    EXPECT_EQ(prefs.GetFirstPageNumber(), 7);
    EXPECT_EQ(prefs.GetStartOnPage(), CDrawModel::kMaxPages);
    EXPECT_EQ(prefs.GetPageNumberStyle(), 4);
    EXPECT_EQ(manager->GetUndoNames(), std::vector<QvoString>{L"Page Numbering"});
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(prefs.GetFirstPageNumber(), 1);
    // The source ignores 9 and keeps the last value it accepted, even though the undo has run in
    // between.
    Set(pages, L"PageNumberStyle", L"9");  // not a style of the list
    EXPECT_EQ(Get(pages, L"PageNumberStyle").Left(1), L"4");
}

TEST_F(PageSourcesTest, ThePortraitSwitchTurnsTheInsertSize) {
    WPageDataSource& pages = Pages();
    Set(pages, L"InsertPageWidth", L"1000000");
    Set(pages, L"InsertPageHeight", L"2000000");
    // Switching to landscape swaps the two sides, 1000000 by 2000000 becoming 2000000 by 1000000.
    // Writing the same value again must not swap them back, which the second round checks.
    Set(pages, L"PortraitMode", L"0");
    EXPECT_EQ(Get(pages, L"InsertPageWidth"), L"2000000");
    Set(pages, L"PortraitMode", L"0");
    EXPECT_EQ(Get(pages, L"InsertPageWidth"), L"2000000");
}

TEST_F(PageSourcesTest, OrientationAndPaperChangeThePageAsStepsThatUndo) {
    WPaperTypeMRUDataSource& papers = Papers();
    const PageProperties before = CurrentSize();
    Set(papers, L"PageOrientationActive", WPaperTypeMRUDataSource::kLandscape);
    EXPECT_TRUE(CurrentSize().landscape);
    EXPECT_EQ(Get(papers, L"PageOrientationActive"), WPaperTypeMRUDataSource::kLandscape);
    // An unknown orientation is ignored and logs no step; the two undos at the end rely on that.
    Set(papers, L"PageOrientationActive", L"anything else");
    EXPECT_TRUE(CurrentSize().landscape);

    // The trailing underscore keeps this apart from the fixture's transaction manager, which is
    // also used in these tests.
    const CPaperTypeMgr& manager_ = CPaperTypeMgr::GetInstance();
    const QvoString a5 = manager_.GetPaperGUIDAt(7);
    // The property takes the list item's markup and finds the paper by its guid. This only chooses
    // the paper; OnPaperTypeSelected changes the page.
    Set(papers, L"CurrentPaperType", L"<itemData guid=\"" + a5 + L"\"/>");
    EXPECT_TRUE(CurrentSize().landscape);  // not yet applied
    Run(papers, L"OnPaperTypeSelected");
    const PageProperties now = CurrentSize();
    // The width is stored in document units, so converting it back may be off by a rounding error;
    // one internal unit is allowed.
    EXPECT_NEAR(DocUnits::ToInternal(now.width), 148 * kInternalUnitsPerMillimetre, 1);
    EXPECT_FALSE(now.landscape);  // a paper taller than wide stands upright
    EXPECT_EQ(manager_.GetMRUList().front(), 7);
    EXPECT_NE(Get(papers, L"CurrentPaperType").Find(a5), QvoString::npos);

    // One undo takes back the paper and the other the orientation, which must lead exactly to the
    // size at the start.
    ASSERT_TRUE(TRAUndo(document));
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(CurrentSize(), before);
}

TEST_F(PageSourcesTest, APageSideBelowOneUnitIsRefused) {
    WPaperTypeMRUDataSource& papers = Papers();
    const PageProperties before = CurrentSize();
    for (const wchar_t* value : {L"0.5", L"-457200000", L"nan"}) {
        // The binding layer is called directly because Set would insist on ok, and here only the
        // unchanged page size counts.
        Binding::SetProperty(papers, L"PageSizeWidth", value);
        EXPECT_EQ(CurrentSize(), before) << QvoString(value).ToUtf8();
    }
    // Too large a value is cut to 457200000 rather than refused. It makes the only undo step, so
    // the three refused values logged none.
    Set(papers, L"PageSizeWidth", L"1e15");
    EXPECT_NEAR(DocUnits::ToInternal(CurrentSize().width), 457200000, 1);
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
}

TEST_F(PageSourcesTest, FacingPagesAreOnePageSetupStepAndAnEqualValueLogsNothing) {
    WPageLayoutDataSource& layout = Layout();
    EXPECT_EQ(Get(layout, L"FacingPages"), L"0");
    Set(layout, L"FacingPages", L"0");
    EXPECT_FALSE(manager->CanUndo());
    Set(layout, L"FacingPages", L"1");
    EXPECT_TRUE(CDocPrefs(*document).GetFacingPages());
    EXPECT_EQ(manager->GetUndoNames(), std::vector<QvoString>{L"Page Setup"});
    // An unknown name falls back to 1 and is a step of its own, hence two undos before facing
    // pages are off again.
    Set(layout, L"FacingPagesStartOn", L"not one of the two");
    EXPECT_EQ(CDocPrefs(*document).GetFacingPagesStartOn(), 1);
    ASSERT_TRUE(TRAUndo(document));
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_FALSE(CDocPrefs(*document).GetFacingPages());
}

TEST_F(PageSourcesTest, APageSetupIsOneStepOfItsDifferenceAndEqualRecordsLogNothing) {
    WPageInfo current;
    WQZDoc::GetPageInfo(document, current);
    // The second argument is the new record and the third the one it is compared with; what
    // differs between them is written. The same record twice therefore leaves nothing to undo.
    WQZDoc::SetPageInfo(document, current, current, 0, 0);
    EXPECT_FALSE(manager->CanUndo());
    WPageInfo changed = current;
    changed.pageWidth = 1000000, changed.pageHeight = 2000000;  // taller than wide: stays upright
    WQZDoc::SetPageInfo(document, changed, current, 0, 0);
    const CDocPrefs prefs(*document);
    EXPECT_EQ(prefs.GetPageWidth(), 1000000);
    EXPECT_FALSE(prefs.GetLandscape());
    EXPECT_EQ(manager->GetUndoNames(), std::vector<QvoString>{L"Page Setup"});
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(prefs.GetPageWidth(), current.pageWidth);
}

TEST_F(PageSourcesTest, ACopiedPageGoesBeforeItsTargetAndFacingPagesStayOn) {
    AddPages(2);
    // Each page is named after its number, so the page order can be read as one string.
    for (int page = 1; page <= 3; ++page) ASSERT_TRUE(RenamePage(document, page, QvoString::Format(L"%d", page)));
    WPageInfo current;
    WQZDoc::GetPageInfo(document, current);
    WPageInfo facing = current;
    facing.facingPages = 1;
    WQZDoc::SetPageInfo(document, facing, current, 0, 0);
    manager->ClearHistory();
    auto names = [&] {
        QvoString all;
        for (int page = 1; page <= model->GetPageCount(); ++page) all += PAGE_GetName(document, page);
        return all;
    };
    // The copy of page 1 keeps its name and lands before page 3, turning 123 into 1213.
    ASSERT_TRUE(CopyPageTo(document, 1, 3));
    EXPECT_EQ(names(), L"1213");
    EXPECT_TRUE(CDocPrefs(*document).GetFacingPages());
    EXPECT_EQ(manager->GetUndoNames(), std::vector<QvoString>{L"Copy Page"});
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(names(), L"123");
    ASSERT_TRUE(CopyPageTo(document, 3, 1));
    EXPECT_EQ(names(), L"3123");
    // Pages count from 1, so 0 is refused as a source.
    EXPECT_FALSE(CopyPageTo(document, 0, 1));
}

TEST_F(PageSourcesTest, APageFrameGoesRoundEachPageOfTheSpreadAtTheBack) {
    AddPages(1);
    WPageInfo current;
    WQZDoc::GetPageInfo(document, current);
    WPageInfo facing = current;
    facing.facingPages = 1, facing.facingStartOn = 1;  // pages 1 and 2 side by side
    WQZDoc::SetPageInfo(document, facing, current, 0, 0);
    // A spread packs two page numbers into one integer, the left page in the low 16 bits and the
    // right one above: 1 + 2 * 65536 = 131073.
    EXPECT_EQ(CurrentSpread(document), 1 | (2 << 16));
    manager->ClearHistory();
    ASSERT_TRUE(AddPageFrame(document, 100, 50, true));
    const std::vector<WNodeHandle> frames = model->GetChildren(model->GetActiveLayer());
    ASSERT_EQ(frames.size(), 2u);
    auto box = [&](const WNodeHandle& node) {
        const auto& g = model->GetData(node)->geometry;
        // The vertical axis points up, so the top edge is y + h and the bottom edge is y.
        return std::vector<double>{g.x, g.y + g.h, g.x + g.w, g.y};  // left, top, right, bottom
    };
    // For a page of 100 by 50 the spread meets at x = 0: the left page runs from -100 to 0 and the
    // right one from 0 to 100, both from 25 down to -25. The right-hand frame is drawn in by one
    // unit on each side.
    EXPECT_EQ(box(frames[1]), (std::vector<double>{1, 24, 99, -24}));  // the right-hand page, one unit inside
    EXPECT_EQ(box(frames[0]), (std::vector<double>{-100, 25, 0, -25}));
    EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{frames[0]});
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
    ASSERT_TRUE(TRAUndo(document));
    // With the last argument false a single frame is made, centred on the origin: 100 by 50 gives
    // -50 to 50 and 25 to -25.
    ASSERT_TRUE(AddPageFrame(document, 100, 50, false));
    EXPECT_EQ(box(model->GetChildren(model->GetActiveLayer()).at(0)), (std::vector<double>{-50, 25, 50, -25}));
}

TEST_F(PageSourcesTest, TheCurrentPaperIsTheOneOfThePagesSize) {
    CPaperTypeMgr& papers = CPaperTypeMgr::GetInstance();
    const int postcard = papers.AddCustomPaper(L"Postcard", 1270000, 1905000, UNIT_INCHES);
    ASSERT_GE(postcard, 0);
    WPaperTypeMRUDataSource& source = Papers();
    EXPECT_NE(Get(source, L"PaperTypes").Find(L"text=\"Postcard\""), QvoString::npos) << "the list follows the manager";
    // The postcard was added as 1270000 by 1905000 and the page is set the other way round, so a
    // paper has to be found in either orientation.
    Set(source, L"PageSizeWidth", L"1905000");
    Set(source, L"PageSizeHeight", L"1270000");
    EXPECT_NE(Get(source, L"CurrentPaperType").Find(papers.GetPaperGUIDAt(postcard)), QvoString::npos);
    EXPECT_EQ(papers.GetMRUList().front(), postcard);
    EXPECT_NE(Get(source, L"MRUPaperTypes").Find(L"Postcard"), QvoString::npos);
    Set(source, L"PageSizeWidth", L"1234567");  // no paper of that size: the custom paper
    EXPECT_NE(Get(source, L"CurrentPaperType").Find(papers.GetPaperGUIDAt(CPaperTypeMgr::kCustomPaper)), QvoString::npos);
    // The paper manager is one shared instance, so the added paper would otherwise stay in the
    // lists other tests see.
    ASSERT_TRUE(papers.RemoveCustomPaper(postcard));
}

}  // namespace
