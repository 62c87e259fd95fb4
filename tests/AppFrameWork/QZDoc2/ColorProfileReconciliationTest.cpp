#include <gtest/gtest.h>

#include "AppFrameWork/DocServices/ColorProfileTransaction.h"
#include "AppFrameWork/QZDoc2/ColorProfileReconciliation.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "CustomUi/WCuiColorSystemDS.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/TransactionMgr.h"
#include "platform/DocEngine/SampleDrawing.h"

namespace {

ColorContext Context(const wchar_t* rgb, const wchar_t* cmyk = L"Coated", const wchar_t* gray = L"Dot Gain 20%") {
    ColorContext context;
    context.rgbProfile = rgb;
    context.cmykProfile = cmyk;
    context.grayProfile = gray;
    return context;
}

}  // namespace

class ColorProfileReconciliation : public ::testing::Test {
protected:
    WQZDoc document;
    int dialogRuns = 0;
    std::vector<WNodeHandle> imported;

    void SetUp() override {
        document.OnNewDocument();
        TRANSACTION* t = TRACreateTransaction(&document, 1, L"Import");
        CDrawModel& model = *document.GetDrawModel();
        imported.push_back(model.CreateNode(GetActiveLayer(&document), SampleDrawing::Rectangle(0, 0, 10, 10)));
        ASSERT_TRUE(TRALogTransaction(t));
        document.GetTransactionMgr()->ClearHistory();
        ApplyColorContexts(&document, kReconcileDocumentSettings, {}, Context(L"sRGB"), Context(L"sRGB"),
                           Context(L"sRGB"));
        document.GetTransactionMgr()->ClearHistory();
    }
    void TearDown() override { WCuiColorSystemDS::SetDialogRunner({}); }

    // The dialog: makes each choice in turn (previewed), then answers.
    void AnswerDialog(std::vector<ColorContext> choices, bool ok) {
        WCuiColorSystemDS::SetDialogRunner([this, choices, ok](WCuiColorSystemDS& source) {
            ++dialogRuns;
            for (const ColorContext& choice : choices) source.SetChoice(choice, choice);
            return ok;
        });
    }
    size_t UndoSteps() const { return document.GetTransactionMgr()->GetUndoNames().size(); }
};

TEST_F(ColorProfileReconciliation, RepeatedPreviewsThenCancelLeaveTheDocumentAsItWasAndNoUndoStep) {
    AnswerDialog({Context(L"Adobe"), Context(L"Wide"), Context(L"ProPhoto")}, false);
    EXPECT_FALSE(document.ReconcileColorProfiles(kReconcileDocumentSettings, L"", nullptr, nullptr));
    EXPECT_EQ(dialogRuns, 1);
    EXPECT_EQ(GetDocumentColorContext(&document), Context(L"sRGB"));
    EXPECT_EQ(UndoSteps(), 0u);
    EXPECT_FALSE(document.GetTransactionMgr()->IsOpen());
}

TEST_F(ColorProfileReconciliation, RepeatedPreviewsThenOkLeaveExactlyOneGroupedStep) {
    AnswerDialog({Context(L"Adobe"), Context(L"Wide"), Context(L"ProPhoto")}, true);
    EXPECT_TRUE(document.ReconcileColorProfiles(kReconcileDocumentSettings, L"", nullptr, nullptr));
    EXPECT_EQ(GetDocumentColorContext(&document), Context(L"ProPhoto"));
    EXPECT_EQ(UndoSteps(), 1u);
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_EQ(GetDocumentColorContext(&document), Context(L"sRGB")) << "one undo takes the whole change back";
}

TEST_F(ColorProfileReconciliation, AStyleSheetFromAFileNeverAsksAndTakesTheDocumentsContext) {
    AnswerDialog({}, true);
    ColorContext sheet = Context(L"Other");
    EXPECT_TRUE(document.ReconcileColorProfiles(kReconcileStyleSheet, L"sheet.pxs", &sheet, &imported));
    EXPECT_EQ(dialogRuns, 0);
    EXPECT_EQ(GetObjectColorContext(&document, imported[0]), Context(L"sRGB"));
    EXPECT_EQ(GetDocumentColorContext(&document), Context(L"sRGB"));
}

TEST_F(ColorProfileReconciliation, PackagedContextsApplyWithoutTheDialog) {
    AnswerDialog({}, true);
    ASSERT_TRUE(SetPackagedColorContexts(&document, WCuiColorSystemDS::PackageColorContexts(Context(L"Packed"),
                                                                                         Context(L"Packed"))));
    EXPECT_TRUE(document.ReconcileColorProfiles(kReconcileImport, L"in.ai", nullptr, nullptr));
    EXPECT_EQ(dialogRuns, 0);
    EXPECT_EQ(GetDocumentColorContext(&document), Context(L"Packed"));
}

TEST_F(ColorProfileReconciliation, AnImportFromOtherSettingsAsksAndItsChoiceIsOneStep) {
    AnswerDialog({Context(L"Adobe")}, true);
    ColorContext file = Context(L"Adobe");
    EXPECT_TRUE(document.ReconcileColorProfiles(kReconcileImport, L"in.ai", &file, &imported));
    EXPECT_EQ(dialogRuns, 1);
    EXPECT_EQ(GetDocumentColorContext(&document), Context(L"Adobe"));
    EXPECT_EQ(UndoSteps(), 1u);
}

TEST_F(ColorProfileReconciliation, AnImportWithTheDocumentsOwnSettingsDoesNotAsk) {
    AnswerDialog({}, true);
    ColorContext file = Context(L"sRGB");
    EXPECT_TRUE(document.ReconcileColorProfiles(kReconcileImport, L"in.ai", &file, &imported));
    EXPECT_EQ(dialogRuns, 0);
    EXPECT_EQ(UndoSteps(), 0u);
}

TEST_F(ColorProfileReconciliation, CancellingAnImportsDialogChangesNothing) {
    AnswerDialog({Context(L"Adobe")}, false);
    ColorContext file = Context(L"Adobe");
    EXPECT_FALSE(document.ReconcileColorProfiles(kReconcileMetafile, L"in.wmf", &file, &imported));
    EXPECT_EQ(GetObjectColorContext(&document, imported[0]), ColorContext());
    EXPECT_EQ(UndoSteps(), 0u);
}

TEST(ColorDialogModes, FollowTheReconciliationMode) {
    EXPECT_EQ(ColorDialogModeFor(kReconcileImport), 1);
    EXPECT_EQ(ColorDialogModeFor(kReconcileMetafile), 2);
    EXPECT_EQ(ColorDialogModeFor(kReconcileStyleSheet), -1);
    EXPECT_EQ(ColorDialogModeFor(kReconcileOtherSource), 10);
    EXPECT_EQ(ColorDialogModeFor(kReconcileDocumentSettings), 3);
}

TEST(ColorContextText, PackagesAndUnpackagesNamesWithSeparators) {
    ColorContext context = Context(L"a|b", L"c\\d", L"");
    context.renderingIntent = 3;
    ColorContext back;
    ASSERT_TRUE(ColorContext::Unpackage(context.Package(), back));
    EXPECT_EQ(back, context);
    for (const wchar_t* bad : {L"", L"a|b|c", L"a|b|c|x", L"a|b|c|1|2", L"a|b|c|\\", L"a|b|c|123"}) {
        ColorContext untouched = Context(L"keep");
        EXPECT_FALSE(ColorContext::Unpackage(bad, untouched)) << QvoString(bad).ToUtf8();
        EXPECT_EQ(untouched, Context(L"keep"));
    }
}
