/*
 * Tests how a document is made ready for printing, from the page list and labels through the print
 * modes to a PDF written to disk. The fixture builds a small document inside logged transactions
 * and captures console lines. Tests that run a print job first queue the answers its dialogs will
 * take, then call PreparePrintJob and inspect the print document, the preferences, the captured
 * lines or the output file. The answer queue and the output sink are shared beyond a single test,
 * so they are reset around each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFrameWork/FileCommands/PrintPreparation.h"
#include "AppFrameWork/FileCommands/PrintableContent.h"
#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Answers.h"
#include "Framework/ConsoleOutput.h"
#include "Pdf/PdfEngine.h"
#include "Print/PrnDocument.h"
#include "Print/PrnDocumentUi.h"
#include "Utilities/File.h"
#include "platform/DocEngine/SampleDrawing.h"

namespace {

using Framework::AnswerKind;

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A document of three pages (the first named "Cover") with a rectangle on
// the first; the console's lines are kept.
class PrintPreparation : public ActiveViewTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the lines below already use document.
        ActiveViewTest::SetUp();
        Framework::AnswerQueue::Clear();
        // The sink captures this, so TearDown must remove it before the fixture and its lines
        // vector are destroyed.
        Framework::SetOutputSink([this](const QvoString& line, Framework::OutputStream) { lines.push_back(line); });
        model = document->GetDrawModel();
        Change([&] {
            model->CreateNode(model->GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 254000, 254000));
            model->ModifyData(model->GetPage(1), [](NodeData& data) { data.name = L"Cover"; });
            model->InsertPage(1, L"Inside");
            const WNodeHandle third = model->InsertPage(2);
            // The name is emptied so that the third page exercises the label without a name,
            // "Page3".
            model->ModifyData(third, [](NodeData& data) { data.name.Empty(); });
        });
        document->SetTitle(L"Leaflet");
        document->SetAuthor(L"Ann");
    }
    void TearDown() override {
        Framework::SetOutputSink(nullptr);
        Framework::AnswerQueue::Clear();
        ActiveViewTest::TearDown();
    }
    // Runs the edit between creating and logging a transaction. The ASSERT inside returns only
    // from this helper, so a failed log marks the test as failed but does not stop the test body.
    template <typename F>
    void Change(F change) {
        TRANSACTION* t = TRACreateTransaction(document, 2, L"Change");
        change();
        ASSERT_TRUE(TRALogTransaction(t));
    }
    // Matches only the beginning of a line, so callers can leave out the part that varies.
    bool Printed(const wchar_t* start) {
        for (const QvoString& line : lines)
            if (line.view().starts_with(start)) return true;
        return false;
    }
    const PrnPageList& Pages() { return document->GetPrnDocument().GetPageList(); }

    CDrawModel* model = nullptr;
    std::vector<QvoString> lines;
};

TEST_F(PrintPreparation, EveryDocumentInAViewIsDescribedBeforeTheOperation) {
    WQZDoc* other = app->CreateBlankDocument();
    ASSERT_NE(other, nullptr);
    other->SetTitle(L"Other");
    Framework::AnswerQueue::Push({AnswerKind::Ok, {}});
    // Preview returns false even though the dialog is answered with Ok; the effects are checked
    // through the document info and the printed line instead.
    EXPECT_FALSE(PreparePrintJob(document, PrintJobMode::Preview, nullptr, ~0u));
    EXPECT_EQ(document->GetPrnDocument().GetDocumentInfo().name, L"Leaflet");
    EXPECT_EQ(document->GetPrnDocument().GetDocumentInfo().author, L"Ann");
    // Only document was passed in, yet the other open document must have its info and its single
    // page filled in as well.
    EXPECT_EQ(other->GetPrnDocument().GetDocumentInfo().name, L"Other");
    EXPECT_EQ(other->GetPrnDocument().GetPageList().pageCount, 1);
    EXPECT_TRUE(Printed(L"[print preview] \"Leaflet\": 3 pages, page 1 active, 8.5 x 11 in")) << lines.size();
}

TEST_F(PrintPreparation, ThePageListHoldsLabelsSelectionAndSizesOnlyWhenTheyDiffer) {
    ASSERT_EQ(FillPrintPageList(document), 0);
    EXPECT_EQ(Pages().pageCount, 3);
    // The rectangle is centred on the origin at 254000 units to the inch: 8.5 in is 2159000 wide,
    // so the sides lie at -1079500 and 1079500.
    EXPECT_EQ(Pages().pageRect, (PrnPageRect{-1079500, 1397000, 1079500, -1397000})) << "letter, centred, y up";
    std::vector<std::string> labels;
    for (const QvoString& label : Pages().pageLabels) labels.push_back(label.ToUtf8());
    EXPECT_EQ(labels, (std::vector<std::string>{"1: Cover", "2: Inside", "Page3"}));
    EXPECT_TRUE(Pages().selectedPages.empty()) << "nothing selected";
    EXPECT_TRUE(Pages().pageSizes.empty()) << "every page of one size";

    Change([&] {
        model->Select(model->GetChildren(model->GetActiveLayer()).front());
        model->SetPageSize(model->GetPage(2), {DocUnits::FromInches(4), DocUnits::FromInches(2), true});
    });
    // The list is a snapshot, so it is filled again after the selection and page size change.
    ASSERT_EQ(FillPrintPageList(document), 0);
    // Selected pages are numbered from 1, whereas pageSizes is indexed from 0, so entry 1 below is
    // page 2. One differing page is enough to give all three pages an entry.
    EXPECT_EQ(Pages().selectedPages, std::vector<int>{1});
    ASSERT_EQ(Pages().pageSizes.size(), 3u);
    EXPECT_EQ(Pages().pageSizes[1].rect, (PrnPageRect{-508000, 254000, 508000, -254000}));
}

TEST_F(PrintPreparation, PageLabelsAreCutAtSixtyFiveCharacters) {
    // The limit covers the whole label, number included: "12: " takes 4 characters and leaves 61
    // of the 80.
    EXPECT_EQ(PrintPageLabel(12, QvoString(std::wstring(80, L'x'))).GetLength(), 65u);
    EXPECT_EQ(PrintPageLabel(7, L"Back"), L"7: Back");
}

TEST_F(PrintPreparation, TheOutputFolderComesBackEndingInOneSlash) {
    struct Case {
        const wchar_t* stored;
        // An empty folder must stay empty; adding a slash would turn it into the root directory.
        const wchar_t* after;
    } cases[] = {{L"/tmp/prints", L"/tmp/prints/"}, {L"/tmp/prints/", L"/tmp/prints/"}, {L"", L""}};
    for (const Case& c : cases) {
        app->GetAppPrefs().SetPrintOutputFolder(c.stored);
        Framework::AnswerQueue::Push({AnswerKind::Ok, {}});
        PreparePrintJob(document, PrintJobMode::Imposition, nullptr, 5);
        EXPECT_EQ(app->GetAppPrefs().GetPrintOutputFolder(), c.after);
    }
    EXPECT_TRUE(Printed(L"[imposition] \"Leaflet\""));
}

TEST_F(PrintPreparation, TheServiceBureauGetsTheNativeFormatsAndEveryPdfPreset) {
    IPDFSettings* settings = IPDFEngine::GetInstance()->GetSettings();
    const QvoString presets = settings->GetPresetNames();
    settings->SetPresetNames(L"Press||Proof|");
    Framework::AnswerQueue::Push({AnswerKind::Ok, {}});
    PreparePrintJob(document, PrintJobMode::ServiceBureau, nullptr, ~0u);
    // The settings belong to a shared engine, so the presets are restored before any ASSERT can
    // leave the test early.
    settings->SetPresetNames(presets);
    // Casting to a reference throws std::bad_cast if the object is of another type, so ui needs no
    // null check.
    const auto& ui = dynamic_cast<const PrnDocumentUi&>(document->GetPrnDocumentUi());
    ASSERT_NE(ui.GetFormats(), nullptr);
    ASSERT_FALSE(ui.GetFormats()->entries.empty());
    EXPECT_EQ(ui.GetFormats()->defaultId, ui.GetFormats()->entries.front().id);
    ASSERT_NE(ui.GetNames(), nullptr);
    std::vector<QvoString> names;
    for (const auto& entry : ui.GetNames()->entries) names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<QvoString>{L"Press", L"Proof"})) << "an empty field does not end the list";
    EXPECT_TRUE(Printed(L"[service bureau] "));
}

TEST_F(PrintPreparation, APrintToFileWritesEveryPageAtItsPaperSize) {
    Change([&] { model->SetPageSize(model->GetPage(3), {DocUnits::FromInches(4), DocUnits::FromInches(2), true}); });
    const QvoString path = home.Wide("printed.pdf");
    Framework::AnswerQueue::Push({AnswerKind::Ok, {}});
    // Answers are queued in the order they are needed: Ok for the print dialog, then the path of
    // the output file.
    Framework::AnswerQueue::Push({AnswerKind::File, path});
    ASSERT_TRUE(PreparePrintJob(document, PrintJobMode::Print, nullptr, ~0u));
    IPrnDocument& printDocument = document->GetPrnDocument();
    ASSERT_EQ(printDocument.Output(0), 0) << printDocument.GetLastError().ToUtf8();
    std::string pdf;
    ASSERT_TRUE(SystemIO::File::ReadAll(path, pdf));
    // PDF sizes are in points, 72 to the inch: two letter pages give 612 by 792, and the 4 by 2 in
    // page gives 288 by 144.
    EXPECT_EQ(Count(pdf, "/MediaBox [ 0 0 612 792 ]"), 2);
    EXPECT_EQ(Count(pdf, "/MediaBox [ 0 0 288 144 ]"), 1);
    EXPECT_EQ(Count(pdf, "/Title (Leaflet)"), 1);
    EXPECT_EQ(Count(pdf, "/Author (Ann)"), 1);
}

TEST_F(PrintPreparation, ACancelledPrintDialogStartsNothing) {
    Framework::AnswerQueue::Push({AnswerKind::Cancel, {}});
    EXPECT_FALSE(PreparePrintJob(document, PrintJobMode::Print, nullptr, ~0u));
}

TEST_F(PrintPreparation, ObjectsOnANonPrintableLayerAloneAreNothingToPrint) {
    EXPECT_TRUE(DocumentHasPrintableContent(document));
    Change([&] {
        // Clears just the printable bit and keeps the other flags. The rectangle stays on the
        // layer, so the changed result comes from the layer's flag and not from an empty document.
        model->ModifyData(model->GetActiveLayer(), [](NodeData& data) { data.flags &= ~NODE_PRINTABLE; });
    });
    EXPECT_FALSE(DocumentHasPrintableContent(document));
}

}  // namespace
