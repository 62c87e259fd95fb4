/*
 * Checks what a new document takes from the New Document dialog, with a callback in the dialog's
 * place. SetNewDocumentDialogRunner installs the callback and CreateNewDocument runs it, so it has
 * to be installed first. The values it puts into the settings' source are then read back from the
 * document's preferences, view, page count, title and colour context. The last test plays the
 * creation into a LineRecorder and compares the macro statements.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/DocPreferences/DocumentPreferences.h"
#include "AppFrameWork/DocServices/ColorProfileTransaction.h"
#include "AppFrameWork/NewDocument/NewDocumentSource.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Framework/ConsoleOutput.h"
#include "CommonUtil/PaperTypeMgr.h"
#include "DocEngine/IDrawMacroRecorder.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/TransactionMgr.h"
#include "Math/Units.h"

namespace {

struct NewDocumentCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    double width, height;
    int unit, dpi, colorMode, pages;
    // Expected page size and orientation, unit, preview and page count.
    double pageWidth, pageHeight;
    bool landscape;
    int previewMode, pageCount;
};

// The TEST_F tests below share this fixture and have no parameter, so SetUp and TearDown must not
// call GetParam.
class ApplyNewDocumentSettingsTest : public DocsTest, public ::testing::WithParamInterface<NewDocumentCase> {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        QZPrefs::UseDefaultPresetOnLaunch.SetValue(true);
        Framework::SetOutputSink([](const QvoString&, Framework::OutputStream) {});
    }
    void TearDown() override {
        // Some callbacks capture locals of the test body by reference. Those are gone by now, so
        // the runner is cleared before anything can call it again.
        SetNewDocumentDialogRunner({});
        Framework::SetOutputSink(nullptr);
        DocsTest::TearDown();
    }
};

TEST_P(ApplyNewDocumentSettingsTest, TheNewDocumentTakesTheDialogsChoices) {
    const NewDocumentCase& c = GetParam();
    ColorContext chosen;
    SetNewDocumentDialogRunner([&](NewDocumentSettings& settings) {
        WNewDocumentDataSource& s = *settings.source;
        s.SetWidth(c.width);
        s.SetHeight(c.height);
        s.SetUnitItem({L"", c.unit});
        s.SetResolutionItem({L"", c.dpi});
        s.SetColorMode(c.colorMode == kColorModeCmyk ? L"8f23cf35-0bf1-6c83-afb9-4ae6c2903383" : L"rgb");
        s.SetNumOfPages(c.pages);
        s.SetTitle(L"Poster");
        // Taken after the colour mode is set, and kept outside the callback to compare with the
        // document's own context below.
        chosen = s.ColorSystem().GetChosenDocumentContext();
        return true;
    });
    WQZDoc* document = app->CreateNewDocument(false, true, L"", L"");
    ASSERT_NE(document, nullptr);
    const CDocPrefs& prefs = document->GetDocPrefs();
    // Compared exactly, without a tolerance, so the table has to give the size as the document
    // stores it.
    EXPECT_EQ(prefs.GetPageWidth(), c.pageWidth);
    EXPECT_EQ(prefs.GetPageHeight(), c.pageHeight);
    EXPECT_EQ(prefs.GetLandscape(), c.landscape);
    EXPECT_EQ(prefs.GetUnit(), c.unit);
    EXPECT_EQ(prefs.GetDrawingUnit(), c.unit);
    EXPECT_EQ(DpiFromResolution(prefs.GetResolutionX()), c.dpi);
    EXPECT_EQ(DpiFromResolution(prefs.GetResolutionY()), c.dpi);
    EXPECT_EQ(prefs.GetPreviewMode(), c.previewMode);
    // Mode 5 is the one that goes with pixel preview; in the table it belongs to the row in
    // pixels, and the other units have 4.
    EXPECT_EQ(prefs.GetPixelPreview(), c.previewMode == 5);
    ASSERT_NE(document->GetFirstQZView(), nullptr);
    EXPECT_EQ(document->GetFirstQZView()->GetViewQuality(), c.previewMode);
    EXPECT_EQ(PAGE_GetNumPages(document), c.pageCount);
    EXPECT_EQ(document->GetTitle(), L"Poster");
    EXPECT_EQ(GetDocumentColorContext(document), chosen);
    // Setting the document up is no step of its history.
    EXPECT_FALSE(document->GetTransactionMgr()->CanUndo());
    EXPECT_FALSE(document->IsModified());
}

// A pixel size need not be a whole number of internal units. At 10000 units to the millimetre an
// inch is 254000, so 1024 pixels at 96 dpi come to 2709333.33 units and the page keeps 2709333;
// hence the std::round in the pixel row.
constexpr double kIn = kInternalUnitsPerInch, kMm = kInternalUnitsPerMillimetre;

// A width and height of 0 leave the page at 8.5 × 11 inches, and 1000 pages are cut to 999.
// Orientation follows from the size: a page wider than high is expected to be landscape.
INSTANTIATE_TEST_SUITE_P(
    NewDocument, ApplyNewDocumentSettingsTest,
    ::testing::Values(
        NewDocumentCase{"LetterPortraitInches", 8.5 * kIn, 11 * kIn, UNIT_INCHES, 300, kColorModeCmyk, 1, 8.5 * kIn,
                        11 * kIn, false, 4, 1},
        NewDocumentCase{"A4LandscapeMillimetres", 297 * kMm, 210 * kMm, UNIT_MILLIMETERS, 150, kColorModeRgb, 3,
                        297 * kMm, 210 * kMm, true, 4, 3},
        NewDocumentCase{"PixelsPreviewAsPixels", 1024 * kIn / 96, 768 * kIn / 96, UNIT_PIXELS, 96, kColorModeRgb, 2,
                        std::round(1024 * kIn / 96), std::round(768 * kIn / 96), true, 5, 2},
        NewDocumentCase{"NoSizeKeepsTheDocumentsOwn", 0, 0, UNIT_INCHES, 72, kColorModeCmyk, 1, 8.5 * kIn, 11 * kIn,
                        false, 4, 1},
        NewDocumentCase{"PagesAreCappedAt999", 8.5 * kIn, 11 * kIn, UNIT_INCHES, 300, kColorModeCmyk, 1000, 8.5 * kIn,
                        11 * kIn, false, 4, 999}),
    [](const ::testing::TestParamInfo<NewDocumentCase>& info) { return std::string(info.param.name); });

TEST_F(ApplyNewDocumentSettingsTest, AnEmptyTitleGivesTheNextUntitledName) {
    SetNewDocumentDialogRunner([](NewDocumentSettings& settings) {
        settings.source->SetTitle(L"");
        return true;
    });
    WQZDoc* first = app->CreateNewDocument(false, true, L"", L"");
    // Runs the same callback again, so the two names can differ only through what the application
    // adds.
    WQZDoc* second = app->CreateNewDocument(false, true, L"", L"");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->GetTitle(), second->GetTitle());
    EXPECT_FALSE(second->GetTitle().IsEmpty());
}

TEST_F(ApplyNewDocumentSettingsTest, WithoutTheDialogTheChosenSettingsAreUsedAsTheyAre) {
    NewDocumentPrefs::SetShowDialog(false);
    bool asked = false;
    // The assignment yields true, so the callback would both note the call and accept the
    // settings.
    SetNewDocumentDialogRunner([&](NewDocumentSettings&) { return asked = true; });
    WQZDoc* document = app->CreateNewDocument(false, true, L"", L"");
    // Switched back on before the first ASSERT, which could leave the test body and skip this
    // line.
    NewDocumentPrefs::SetShowDialog(true);
    ASSERT_NE(document, nullptr);
    EXPECT_FALSE(asked);
}

}  // namespace

namespace {

// Writes each recorder call as one line.
class LineRecorder : public IDrawMacroRecorder {
public:
    void BeginStatement() override { lines.push_back("begin"); }
    void MethodName(const QvoString& name) override { lines.push_back("method " + name.ToUtf8()); }
    void BeginArgumentList() override { lines.push_back("args"); }
    void StringArgument(const QvoString& value) override { lines.push_back("string " + value.ToUtf8()); }
    void BoolArgument(bool value) override { lines.push_back(value ? "bool 1" : "bool 0"); }
    void VariableArgument(const QvoString& variable) override { lines.push_back("variable " + variable.ToUtf8()); }
    // Takes the creator first but writes the variable first, so the line reads as an assignment.
    void CreateStructure(const QvoString& creator, const QvoString& variable, const QvoString& type) override {
        lines.push_back(variable.ToUtf8() + " = " + creator.ToUtf8() + " " + type.ToUtf8());
    }
    void AssignMember(const QvoString& variable, const QvoString& member, const QvoString& value) override {
        lines.push_back(variable.ToUtf8() + "." + member.ToUtf8() + " = " + value.ToUtf8());
    }
    void EndStatement() override { lines.push_back("end"); }
    void DocumentTargeted(CDrawlibDoc*) override { lines.push_back("targeted"); }
    void DocumentActivated(CDrawlibDoc*) override { lines.push_back("activated"); }
    void StatementCompleted(CDrawlibDoc*) override { lines.push_back("completed"); }
    std::vector<std::string> lines;
};

TEST_F(ApplyNewDocumentSettingsTest, TheCreationIsRecordedWithTheDialogsOptions) {
    SetNewDocumentDialogRunner([](NewDocumentSettings& settings) {
        settings.source->SetUnitItem({L"", UNIT_MILLIMETERS});
        // In internal units, 10000 to the millimetre: 2100000 × 2970000 is recorded as 210 × 297.
        settings.source->SetWidth(2100000.0);
        settings.source->SetHeight(2970000.0);
        settings.source->SetTitle(L"Flyer");
        return true;
    });
    WQZDoc* document = app->CreateNewDocument(false, true, L"", L"");
    ASSERT_NE(document, nullptr);
    LineRecorder recorder;
    // Attached once the document exists, so its creation adds no lines and the two calls below
    // account for all of them.
    app->SetMacroRecorder(&recorder);
    // With true, the options structure is filled before the statement begins and then passed as
    // its argument. With false, the statement is a plain CreateDocument without an argument list.
    RecordNewDocumentCreation(nullptr, document, true);
    RecordNewDocumentCreation(nullptr, document, false);
    // The recorder is a local, so the application must let go of it before the test body ends.
    app->SetMacroRecorder(nullptr);
    // The order of the lines counts too. The callback sets no resolution, so the 300 is what the
    // settings already held.
    const std::vector<std::string> expected{
        "createopt = CreateStructCreateOptions StructCreateOptions", "createopt.Name = Flyer",
        "createopt.Units = pxaUnit(2)", "createopt.PageWidth = 210", "createopt.PageHeight = 297",
        "createopt.Resolution = 300", "createopt.ColorContext = " + GetDocumentColorContext(document).Package().ToUtf8(),
        "begin", "method CreateDocumentEx", "args", "variable createopt", "end", "targeted", "activated", "completed",
        "begin", "method CreateDocument", "end", "targeted", "activated", "completed"};
    EXPECT_EQ(recorder.lines, expected);
}

}  // namespace
