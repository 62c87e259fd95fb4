/*
 * Runs the export side of saving against a blank document and checks three kinds of result: the
 * settings a dialog hands back, the macro statements an export records, and the files it writes.
 * Dialogs are answered from a global queue, so a test pushes its answer before the call that shows
 * the dialog. The path, filter and resolution travel in the clip data of a filter manager, while
 * depth and pixel size go in a separate values struct, and one export reads both. Recorded
 * statements are caught as plain text lines and compared with expected ones. The remaining tests
 * cover page lists, thumbnails, object counts and the office callback.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFunctionalCore/SaveExport/CDrawSaveDlg.h"
#include "AppFunctionalCore/SaveExport/ExportDriver.h"
#include "AppFunctionalCore/SaveExport/SaveVersionList.h"
#include "AppFunctionalCore/SaveExport/WQZSaveExport.h"
#include "DocEngine/Containers.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EditContents.h"
#include "DocEngine/IDrawMacroRecorder.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Filter/WDrawFilterManager.h"
#include "Framework/Answers.h"
#include "Utilities/File.h"
#include "platform/DocEngine/SampleDrawing.h"

namespace {

namespace Flags = SaveDialogFlags;
namespace Controls = SaveDialogControls;

// Writes each statement as one line of its parts, and each assignment.
class TokenRecorder : public IDrawMacroRecorder {
public:
    // Emptying the buffer here keeps the previous statement's text, which EndStatement leaves in
    // place, out of the next one.
    void BeginStatement() override { m_line.Empty(); }
    void AssignResultTo(const QvoString& variable, const QvoString& type) override {
        m_line += L"Set " + variable + L" As " + type + L" =";
    }
    void ObjectReference(const QvoString& reference) override { m_line += L" " + reference; }
    void MemberName(const QvoString& member) override { m_line += L"." + member; }
    void MethodName(const QvoString& name) override { m_line += L"." + name; }
    void BeginArgumentList() override {}
    void StringArgument(const QvoString& value) override { m_line += L" \"" + value + L"\""; }
    void BoolArgument(bool value) override { m_line += value ? L" True" : L" False"; }
    void LongArgument(long value) override { m_line += QvoString::Format(L" %ld", value); }
    // The type name stays in the text, as in pxaFilter(802), so an enum argument cannot be
    // mistaken for a plain number such as the 300 of a resolution.
    void EnumArgument(const QvoString& type, long value) override {
        m_line += QvoString::Format(L" %ls(%ld)", type.c_str(), value);
    }
    void VariableArgument(const QvoString& variable) override { m_line += L" " + variable; }
    void CreateStructure(const QvoString& creator, const QvoString& variable, const QvoString& type) override {
        lines.push_back(L"Set " + variable + L" As " + type + L" = " + creator);
    }
    void AssignMember(const QvoString& variable, const QvoString& member, const QvoString& value) override {
        lines.push_back(variable + L"." + member + L" = " + value);
    }
    void EndStatement() override { lines.push_back(m_line); }
    void DocumentTargeted(CDrawlibDoc*) override {}
    void DocumentActivated(CDrawlibDoc*) override {}
    void StatementCompleted(CDrawlibDoc*) override {}

    std::vector<QvoString> lines;

private:
    QvoString m_line;
};

// Gives a test a fresh blank document and its model, with the answer queue and the dialog settings
// emptied both before and after. Those two are shared by the whole process, so an answer left
// unused or a choice left stored would otherwise change a later test.
class ExportDriver : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        Framework::AnswerQueue::Clear();
        SaveDialogSettings() = nlohmann::json::object();
        document = app->CreateBlankDocument();
        // A fatal assertion, because the next line already dereferences the document.
        ASSERT_NE(document, nullptr);
        model = document->GetDrawModel();
    }
    void TearDown() override {
        // The recorder is a local variable of the test body and no longer exists at this point, so
        // the app has to let go of its pointer before the base class tears down.
        app->SetMacroRecorder(nullptr);
        Framework::AnswerQueue::Clear();
        SaveDialogSettings() = nlohmann::json::object();
        DocsTest::TearDown();
    }
    // Creates one object inside a transaction of its own and returns its handle. Without a parent
    // the object lands on the active layer, which is how the page list test steers its rectangle
    // to page 2.
    WNodeHandle Add(const NodeData& data, WNodeHandle parent = WNodeHandle()) {
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        const WNodeHandle node = model->CreateNode(parent ? parent : model->GetActiveLayer(), data);
        EXPECT_TRUE(TRALogTransaction(t));
        return node;
    }
    void AddPages(int count) {
        model->BeginChanges();
        // The page count is read again on every pass, so each new page goes after the one just
        // added; a count of 0 adds nothing.
        for (int i = 0; i < count; ++i) model->InsertPage(model->GetPageCount());
        model->EndChanges();
    }
    // Queues the reply to the next file dialog: the path to pick and the boxes to set, as pairs of
    // control and state. It has to run before the dialog is shown.
    static void Answer(const QvoString& path, std::vector<std::pair<int, bool>> checks = {}) {
        Framework::AnswerQueue::Push({Framework::AnswerKind::File, path, std::move(checks)});
    }
    QvoString PathIn(const wchar_t* name) const { return QvoString::FromUtf8(home.Path()) + L"/" + name; }

    WQZDoc* document = nullptr;
    CDrawModel* model = nullptr;
};

TEST_F(ExportDriver, TheSelectionGoesOutAloneOnlyFromADrawingWithObjectsOutsideAnEditedContainer) {
    // The document is still empty, so even the more permissive second argument gives false; the
    // next line does the same for a null document.
    EXPECT_FALSE(CanExportSelection(document, true)) << "nothing to export";
    EXPECT_FALSE(CanExportSelection(nullptr, true));
    NodeData container = SampleDrawing::Object(OBJ_GROUP);
    container.properties.edit()[kContainerProperty] = L"1";
    const WNodeHandle group = Add(container);
    // The rectangle goes into the group, which leaves the layer itself holding nothing but the
    // container.
    Add(SampleDrawing::Rectangle(0, 0, 10, 10), group);
    EXPECT_TRUE(CanExportSelection(document, false));
    model->BeginChanges();
    // Once the container is open for editing, the only object on the layer is the one being
    // edited, and the answer depends on the second argument: false refuses, true still allows.
    ASSERT_TRUE(OpenEditContentsLevel(*model, group));
    model->EndChanges();
    EXPECT_FALSE(CanExportSelection(document, false));
    EXPECT_TRUE(CanExportSelection(document, true));
}

TEST_F(ExportDriver, ThePageChoiceIsOfferedAndReportedOnlyForSeveralPages) {
    Add(SampleDrawing::Rectangle(0, 0, 10, 10));
    struct Case {
        int extraPages;
        bool tickThisPage;
        bool thisPageOnly;
    };
    // The second case ticks the box in a one-page document and still expects false: the tick
    // counts only when there is more than one page to choose from. Only the last case, three pages
    // with the box ticked, reports true.
    const Case cases[] = {{0, false, false}, {0, true, false}, {2, false, false}, {2, true, true}};
    for (const Case& c : cases) {
        AddPages(c.extraPages);
        FilterManagerHandle manager(document);
        ExportDialogRecord record;
        Answer(PathIn(L"out.png"), {{Controls::kThisPageOnly, c.tickThisPage}});
        // Both flags start at the opposite of the expected result, so the checks below pass only
        // if the call really writes them.
        bool selectedOnly = true, thisPageOnly = !c.thisPageOnly;
        ASSERT_TRUE(RunExportDialogForCommand(manager.get(), document, nullptr, selectedOnly, thisPageOnly, record,
                                              false));
        EXPECT_EQ(thisPageOnly, c.thisPageOnly) << c.extraPages << " " << c.tickThisPage;
        EXPECT_FALSE(selectedOnly);
        EXPECT_EQ(record.kind, 2);
        EXPECT_EQ(record.filterMask, ExportFilters::kCommandMask);
        EXPECT_TRUE(record.flags & Flags::kExportCommand);
        EXPECT_TRUE(record.flags & Flags::kShown);
        EXPECT_EQ(record.chosenFilter, FILTER_PNG);
        EXPECT_EQ(manager->GetClipData().fileName, PathIn(L"out.png"));
        // Takes the document back to one page for the next case. Pages are numbered from 1, so the
        // page count is also the number of the last page: after two extra pages this deletes page
        // 3, then page 2.
        while (model->GetPageCount() > 1) {
            model->BeginChanges();
            model->DeletePage(model->GetPageCount());
            model->EndChanges();
        }
    }
}

TEST_F(ExportDriver, TheSelectionChoiceNeedsASelectionAndACancelMarksTheClipData) {
    const WNodeHandle box = Add(SampleDrawing::Rectangle(0, 0, 10, 10));
    // The selection has to be in place before the dialog runs, since the tick on the selection box
    // is honoured here only because something is selected.
    model->ReplaceSelection({box});
    FilterManagerHandle manager(document);
    // This flag is what cuts the enabled filters down to the single restricted one checked below.
    // The narrower mask is a separate matter and goes with the last argument, which is true here
    // and false in the page test.
    manager->GetClipData().restrictFilterList = true;
    ExportDialogRecord record;
    Answer(PathIn(L"sel.pdf"), {{Controls::kSelectedOnly, true}});
    bool selectedOnly = false, thisPageOnly = false;
    ASSERT_TRUE(RunExportDialogForCommand(manager.get(), document, nullptr, selectedOnly, thisPageOnly, record, true));
    EXPECT_TRUE(selectedOnly);
    EXPECT_EQ(record.filterMask, ExportFilters::kNarrowCommandMask);
    EXPECT_EQ(record.enabledFilters, std::vector<int>{ExportFilters::kRestrictedFilter});

    ExportDialogRecord cancelled;
    // A cancel carries no path and no boxes. The call must return false and also mark the clip
    // data as aborted, so that code holding only the manager can tell that the user backed out.
    Framework::AnswerQueue::Push({Framework::AnswerKind::Cancel, QvoString(), {}});
    EXPECT_FALSE(RunExportDialogForCommand(manager.get(), document, nullptr, selectedOnly, thisPageOnly, cancelled,
                                           false));
    EXPECT_EQ(manager->GetClipData().status, FLTCLIPDATA::kStatusAborted);
}

TEST_F(ExportDriver, ASaveAsOfListedFiltersTurnsTheNativeGroupOffAndOnlyThoseOn) {
    Add(SampleDrawing::Rectangle(0, 0, 10, 10));
    document->SetKeywords(L"red; blue");
    FilterManagerHandle manager(document);
    // The listed filters replace the native group. With an empty list, as in the later call, the
    // group stays on.
    ExportDialogRecord record = MakeSaveAsDialogRecord(manager.get(), document, {FILTER_DRAWING, FILTER_TECHNICAL},
                                                       FILTER_DRAWING);
    EXPECT_FALSE(record.nativeGroupEnabled);
    EXPECT_EQ(record.enabledFilters, (std::vector<int>{FILTER_DRAWING, FILTER_TECHNICAL}));
    EXPECT_EQ(record.kind, 1);
    EXPECT_TRUE(record.flags & Flags::kVersionRecord);
    EXPECT_TRUE(record.flags & Flags::kSelectionAllowed);
    ASSERT_TRUE(record.version);
    EXPECT_EQ(manager->GetClipData().keywords, L"red; blue");
    EXPECT_TRUE(MakeSaveAsDialogRecord(manager.get(), document, {}, FILTER_DRAWING).nativeGroupEnabled);

    // A native format the list does not offer becomes the first it does.
    Answer(PathIn(L"pattern.pat"));
    // The dialog is handed back through this pointer, so it outlives the call that showed it.
    std::unique_ptr<CDrawSaveDlg> dialog;
    ASSERT_TRUE(ShowSaveExportDialog(manager.get(), nullptr, record, dialog));
    EXPECT_EQ(record.chosenFilter, FILTER_DRAWING);
    EXPECT_EQ(record.version->filterId, FILTER_DRAWING);
    EXPECT_EQ(record.version->chosenVersion, SaveVersionsForFilter(FILTER_DRAWING).front().value)
        << "no version chosen yet: the newest";
}

TEST_F(ExportDriver, TheColourProfileChoiceIsKeptForTheNextDialog) {
    // Goes through both states, so a preference that merely kept its earlier value would fail one
    // of the two passes.
    for (const bool tick : {false, true}) {
        FilterManagerHandle manager(document);
        ExportDialogRecord record;
        Answer(PathIn(L"a.pdf"), {{Controls::kEmbedColorProfiles, tick}});
        std::unique_ptr<CDrawSaveDlg> dialog;
        ASSERT_TRUE(ShowSaveExportDialog(manager.get(), nullptr, record, dialog));
        EXPECT_EQ(manager->GetClipData().embedColorProfiles, tick);
        EXPECT_EQ(QZPrefs::EmbedColorProfiles.GetValue(), tick);
        // Stands for the next dialog the user opens: it is seeded from the preference alone and
        // shares nothing with the dialog just closed.
        CDrawSaveDlg next(2, 0);
        next.SetEmbedColorProfiles(QZPrefs::EmbedColorProfiles.GetValue());
        EXPECT_EQ(next.IsChecked(Controls::kEmbedColorProfiles), tick);
    }
}

TEST_F(ExportDriver, RecordedValuesFollowTheScriptsRules) {
    // Dots per kilometre become dots per inch by multiplying with 0.0000254 and rounding to the
    // nearest whole number. 11811023 gives 299.99998 and 11811024 gives 300.00001, and both must
    // read 300; cutting off the fraction would turn the first into 299. The pair around 295 tests
    // the same thing at another value.
    const std::pair<long, long> resolutions[] = {{11811023, 300}, {11811024, 300}, {3779528, 96}, {0, 0},
                                                 {11614173, 295}, {11614174, 295}};
    for (const auto& [dotsPerKm, dpi] : resolutions) EXPECT_EQ(RecordedDotsPerInch(dotsPerKm), dpi) << dotsPerKm;
    // At 8 bits the grey flag decides between type 2 for greys and type 3 for a colour palette.
    // The types do not simply follow the order in which the cases are listed: 24 bits is 4 and 32
    // bits is 5.
    const std::tuple<int, bool, int> types[] = {{1, false, 0}, {4, false, 1}, {8, true, 2},
                                                {8, false, 3}, {32, false, 5}, {24, false, 4}};
    for (const auto& [bits, grey, type] : types) EXPECT_EQ(RecordedImageType(bits, grey), type) << bits;
}

TEST_F(ExportDriver, ARecordedExportWritesItsStatementsAndTheFile) {
    Add(SampleDrawing::Rectangle(0, 0, 254000, 254000));
    TokenRecorder recorder;
    app->SetMacroRecorder(&recorder);
    // One export and the script it must leave behind. The text %s in a line stands for the output
    // path, which is not known until the test has its home folder.
    struct Case {
        const wchar_t* file;
        int filter;
        bool overprintBlack;
        std::vector<QvoString> lines;
    };
    // Shows when the options structure is used. A plain bitmap export fits into the argument list
    // of ExportBitmap, but asking for black to overprint moves the same PNG to ExportEx, with the
    // size, resolution and type written as members beforehand. The PDF also takes ExportEx, but
    // its structure has no bitmap members.
    const Case cases[] = {
        {L"v.pdf", FILTER_PDF, false,
         {L"Set expopt As StructExportOptions = CreateStructExportOptions", L"expopt.UseColorProfile = False",
          L"Set expflt As ExportFilter = ActiveDocument.ExportEx \"%s\" pxaFilter(1333) pxaExportRange(0) expopt"}},
        {L"r.png", FILTER_PNG, false,
         {L"Set expflt As ExportFilter = ActiveDocument.ExportBitmap \"%s\" pxaFilter(802) pxaExportRange(0) "
          L"pxaImageType(4) 40 30 300 300 pxaAntiAliasingType(1) False False False False pxaCompressionType(0)"}},
        {L"b.png", FILTER_PNG, true,
         {L"Set expopt As StructExportOptions = CreateStructExportOptions", L"expopt.SizeX = 40",
          L"expopt.SizeY = 30", L"expopt.ResolutionX = 300", L"expopt.ResolutionY = 300",
          L"expopt.ImageType = pxaImageType(4)", L"expopt.AntiAliasingType = pxaAntiAliasingType(1)",
          L"expopt.UseColorProfile = False", L"expopt.Compression = pxaCompressionType(0)",
          L"expopt.Dithered = False", L"expopt.Transparent = False", L"expopt.MaintainLayers = False",
          L"expopt.AlwaysOverprintBlack = True",
          L"Set expflt As ExportFilter = ActiveDocument.ExportEx \"%s\" pxaFilter(802) pxaExportRange(0) expopt"}},
    };
    for (const Case& c : cases) {
        // One recorder serves all cases, so the lines of the previous export have to go first.
        recorder.lines.clear();
        const QvoString path = PathIn(c.file);
        FilterManagerHandle manager(document);
        FLTCLIPDATA& clip = manager->GetClipData();
        clip.fileName = path;
        clip.filterId = c.filter;
        // About 300 dots per inch, expressed in dots per kilometre; the recorded statements show
        // it as 300 300.
        clip.resolutionX = clip.resolutionY = 11811023;
        clip.blackAlwaysOverprinted = c.overprintBlack;
        WQZSaveExport driver;
        ExportWithFilterValues values;
        // A depth of 24 bits is recorded as pxaImageType(4), and the size below appears as 40 30
        // whatever the drawing itself measures.
        values.colourDepth = 24;
        values.pixelWidth = 40, values.pixelHeight = 30;
        ASSERT_EQ(ExportWithFilter(driver, document, manager.get(), values), WIO_OK) << path.ToUtf8();
        EXPECT_TRUE(SystemIO::File::Exists(path));
        std::vector<QvoString> expected;
        // Takes a copy of the line on purpose, because Replace edits it in place and the case
        // table is const.
        for (QvoString line : c.lines) {
            line.Replace(L"%s", path);
            expected.push_back(line);
        }
        EXPECT_EQ(recorder.lines, expected) << path.ToUtf8();
        // An export may put a palette of its own into the clip data while it runs; the status bit
        // must be clear again once it returns.
        EXPECT_EQ(clip.status & FLTCLIPDATA::kStatusLentPalette, 0u);
    }
}

TEST_F(ExportDriver, AnEightBitColourExportRecordsItsPaletteOptions) {
    Add(SampleDrawing::Rectangle(0, 0, 254000, 254000));
    TokenRecorder recorder;
    app->SetMacroRecorder(&recorder);
    // Holds printf placeholders for the path and the image type. The palette argument is appended
    // after formatting, since it is present only for colour exports.
    const QvoString statement = L"Set expflt As ExportFilter = ActiveDocument.ExportBitmap \"%ls\" pxaFilter(802) "
                                L"pxaExportRange(0) pxaImageType(%d) 40 30 300 300 pxaAntiAliasingType(1) False "
                                L"False False False pxaCompressionType(0)";
    const QvoString create = L"Set palopt As StructPaletteOptions = CreateStructPaletteOptions";
    struct Case {
        bool grey;
        size_t colours;  // 0: the export runs on a lent, empty palette
        std::vector<QvoString> before;
        int imageType;
        const wchar_t* tail;
    };
    // The recorded colour count is kept between 2 and 256: a palette of 1 is written as 2 and one
    // of 300 as 256. With no colours the structure is still created and passed, but no ColorCount
    // line is written. A grey export of the same depth becomes type 2 and drops the palette
    // altogether.
    const Case cases[] = {
        {false, 16, {create, L"palopt.ColorCount = 16"}, 3, L" palopt"},
        {false, 1, {create, L"palopt.ColorCount = 2"}, 3, L" palopt"},
        {false, 300, {create, L"palopt.ColorCount = 256"}, 3, L" palopt"},
        {false, 0, {create}, 3, L" palopt"},
        {true, 16, {}, 2, L""},  // greys need no palette options
    };
    for (const Case& c : cases) {
        recorder.lines.clear();
        const QvoString path = PathIn(L"p.png");
        FilterManagerHandle manager(document);
        FLTCLIPDATA& clip = manager->GetClipData();
        clip.fileName = path;
        clip.filterId = FILTER_PNG;
        clip.resolutionX = clip.resolutionY = 11811023;
        // Only the number of entries matters to the recorded text, so the palette is filled with
        // one repeated colour.
        clip.rasterPalette.assign(c.colours, 0x808080u);
        WQZSaveExport driver;
        ExportWithFilterValues values;
        values.colourDepth = 8;
        values.greyPalette = c.grey;
        values.pixelWidth = 40, values.pixelHeight = 30;
        ASSERT_EQ(ExportWithFilter(driver, document, manager.get(), values), WIO_OK);
        std::vector<QvoString> expected = c.before;
        QvoString line = QvoString::Format(statement.c_str(), path.c_str(), c.imageType) + c.tail;
        expected.push_back(line);
        EXPECT_EQ(recorder.lines, expected) << c.colours << (c.grey ? " grey" : "");
    }
}

TEST_F(ExportDriver, AnExportLeftToTheDefaultsRecordsTheResolutionAndSizeItRanWith) {
    // One inch wide and half an inch high in document units, which makes 300 by 150 pixels at 300
    // dots per inch.
    NodeData box = SampleDrawing::Rectangle(0, 0, 254000, 127000);
    // Resets the outline to its default, so that the expected size follows from the rectangle's
    // own measures.
    box.outline = Outline();
    Add(box);
    TokenRecorder recorder;
    app->SetMacroRecorder(&recorder);
    FilterManagerHandle manager(document);
    manager->GetClipData().fileName = PathIn(L"default.png");
    manager->GetClipData().filterId = FILTER_PNG;
    WQZSaveExport driver;
    ExportWithFilterValues values;  // 300 dots per inch, no size
    values.colourDepth = 32;
    ASSERT_EQ(ExportWithFilter(driver, document, manager.get(), values), WIO_OK);
    ASSERT_EQ(recorder.lines.size(), 1u);
    // Looks for just the type, size and resolution. The space at the end of the search text
    // matters: without it a resolution such as 3000 would match as well.
    EXPECT_NE(recorder.lines[0].Find(L"pxaImageType(5) 300 150 300 300 "), QvoString::npos)
        << recorder.lines[0].ToUtf8();
}

TEST_F(ExportDriver, ALoneBitmapIsRecordedAsSavedByItselfAndAFailedExportIsNotRecorded) {
    NodeData bitmap = SampleDrawing::Object(OBJ_BITMAP_IMAGE);
    // A single pixel stretched over a square inch; the content only has to be a valid bitmap with
    // as many pixels as its width and height say.
    bitmap.geometry.w = bitmap.geometry.h = 254000;
    BitmapContent& content = bitmap.geometry.bitmap.edit();
    content.pixelWidth = content.pixelHeight = 1;
    content.pixels = {0xff0000ffu};
    model->ReplaceSelection({Add(bitmap)});
    TokenRecorder recorder;
    app->SetMacroRecorder(&recorder);
    FilterManagerHandle manager(document);
    manager->GetClipData().fileName = PathIn(L"lone.png");
    manager->GetClipData().filterId = FILTER_PNG;
    WQZSaveExport driver;
    ExportWithFilterValues values;
    // With one bitmap selected and only the selection exported, the script saves the bitmap
    // through ActiveShape instead of exporting the document, and the statement carries neither
    // size nor resolution.
    values.selectionOnly = true;
    ASSERT_EQ(ExportWithFilter(driver, document, manager.get(), values), WIO_OK);
    ASSERT_EQ(recorder.lines.size(), 1u);
    EXPECT_EQ(recorder.lines[0], L"Set expflt As ExportFilter = ActiveShape.Bitmap.SaveAs \"" + PathIn(L"lone.png") +
                                     L"\" pxaFilter(802) pxaCompressionType(0)");

    recorder.lines.clear();
    // The folder does not exist, so the file cannot be written. The manager and the selection are
    // the same as in the successful run, which leaves the path as the only cause of the failure.
    manager->GetClipData().fileName = PathIn(L"no/such/folder/x.png");
    WQZSaveExport again;
    EXPECT_NE(ExportWithFilter(again, document, manager.get(), values), WIO_OK);
    // Nothing may be recorded here, or replaying the macro would repeat an export that never took
    // place.
    EXPECT_TRUE(recorder.lines.empty());
}

TEST_F(ExportDriver, ThePageListNamesEveryPageAndTheSelectionsPage) {
    AddPages(3);
    model->BeginChanges();
    // Page numbers count from 1, while list.pages counts from 0, so page 2 is checked at index 1
    // and page 4 at index 3. A named page shows its number and name; one with an empty name falls
    // back to Page and its number.
    model->ModifyData(model->GetPage(2), [](NodeData& data) { data.name = L"Cover"; });
    model->ModifyData(model->GetPage(4), [](NodeData& data) { data.name.Empty(); });
    model->EndChanges();
    // The active page follows from the active layer, so choosing a layer of page 2 makes the list
    // report 2.
    model->SetActiveLayer(model->GetChildren(model->GetPage(2)).front());
    ExportPageList list;
    FillExportPageList(document, list);
    EXPECT_EQ(list.pageCount, 4);
    EXPECT_EQ(list.activePage, 2);
    EXPECT_FALSE(list.objectsSelected);
    EXPECT_TRUE(list.selectionPages.empty());
    ASSERT_EQ(list.pages.size(), 4u);
    EXPECT_EQ(list.pages[1].name.ToUtf8(), "2: Cover");
    EXPECT_EQ(list.pages[3].name.ToUtf8(), "Page4");
    EXPECT_GT(list.pages[3].width, 0);

    // Add uses the active layer, still the one on page 2, so that is the page the selection must
    // report when the same list is filled again.
    model->ReplaceSelection({Add(SampleDrawing::Rectangle(0, 0, 10, 10))});
    FillExportPageList(document, list);
    EXPECT_TRUE(list.objectsSelected);
    EXPECT_EQ(list.selectionPages, std::vector<int>{2});
}

TEST_F(ExportDriver, AThumbnailIsThePageCentredOnTheOriginAndASinkFailureGivesNothing) {
    model->BeginChanges();
    // Odd measures show how the centring rounds. Half of 1001 is cut to 500, so the left edge is
    // -500 and the right edge -500 + 1001 = 501; 501 gives -250 and 251 in the same way. The
    // extent therefore keeps the full page size.
    model->SetPageSize(model->GetPage(1), PageProperties{1001, 501, false});
    model->EndChanges();
    ExportThumbnail sink;
    int images = 0;
    // The pixels can be read only inside this callback: they are filled when it runs and empty
    // again after the call returns, so a sink has to take what it needs here.
    sink.onImage = [&](const ExportThumbnail& image) {
        ++images;
        EXPECT_FALSE(image.pixels.empty());
    };
    ASSERT_EQ(CreatePageThumbnail(document, sink, 1, 24, 100, 100), 1);
    EXPECT_EQ(images, 1);
    EXPECT_EQ(sink.left, -500);
    EXPECT_EQ(sink.right, 501);
    EXPECT_EQ(sink.bottom, -250);
    EXPECT_EQ(sink.top, 251);
    EXPECT_EQ(sink.width, 100);
    // The width fills the 100 allowed and the height follows the page's proportions: 100 * 501 /
    // 1001 is about 50, with one pixel of room for rounding.
    EXPECT_NEAR(sink.height, 50, 1);
    EXPECT_TRUE(sink.pixels.empty());

    // An exception from the sink must not leave CreatePageThumbnail; it comes back as 0, the same
    // result as for page 9, which this document does not have.
    sink.onImage = [](const ExportThumbnail&) { throw std::runtime_error("sink full"); };
    EXPECT_EQ(CreatePageThumbnail(document, sink, 1, 24, 100, 100), 0);
    EXPECT_EQ(CreatePageThumbnail(document, sink, 9, 24, 100, 100), 0);
}

TEST_F(ExportDriver, TheCountTakesEveryObjectOrTheSelectedOnesWithWhatTheyHold) {
    const WNodeHandle group = Add(SampleDrawing::Object(OBJ_GROUP));
    const WNodeHandle inner = Add(SampleDrawing::Rectangle(0, 0, 1, 1), group);
    Add(SampleDrawing::Rectangle(0, 0, 1, 1), group);
    const WNodeHandle loose = Add(SampleDrawing::Rectangle(5, 5, 1, 1));
    struct Case {
        std::vector<WNodeHandle> selection;
        bool selectedOnly, allObjects;
        int count;
    };
    // The page holds four objects: a group, its two rectangles and a loose one. Selecting the
    // group counts 3, because its contents come with it. Selecting nothing counts 0 when only
    // selected objects are wanted, unless allObjects is also set, which brings the count back to
    // 4.
    const Case cases[] = {
        {{}, false, false, 4}, {{}, true, false, 0}, {{}, true, true, 4},
        {{group}, true, false, 3}, {{loose}, true, false, 1}, {{inner}, true, false, 0},  // the walk does not enter an unselected group
    };
    for (const Case& c : cases) {
        model->ReplaceSelection(c.selection);
        CTraverseTreeForCountingObjects walk(c.selectedOnly, c.allObjects);
        walk.Traverse(*model, model->GetPage(1));
        EXPECT_EQ(walk.GetCount(), c.count) << c.selection.size() << c.selectedOnly << c.allObjects;
    }
}

TEST_F(ExportDriver, TheOfficeExportWritesTheDrawingAtItsResolution) {
    Add(SampleDrawing::Rectangle(0, 0, 254000, 127000));
    // The callback is given no document, so it has to find the drawing as the app's active one.
    app->SetActiveDocument(document);
    const QvoString path = PathIn(L"office.png");
    // An empty path and one of 300 characters are both refused before the valid export below.
    EXPECT_FALSE(ExportForOfficeCallback(QvoString(), FILTER_PNG, {}));
    EXPECT_FALSE(ExportForOfficeCallback(QvoString(std::wstring(300, L'x').c_str()), FILTER_PNG, {}));
    OfficeExportOptions options;
    options.dotsPerInch = 50;
    ASSERT_TRUE(ExportForOfficeCallback(path, FILTER_PNG, options));
    EXPECT_TRUE(SystemIO::File::Exists(path));
}

}  // namespace
