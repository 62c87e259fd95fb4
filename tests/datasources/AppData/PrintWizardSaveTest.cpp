/*
 * Tests saving a document from a wizard's request record, as a PDF for kind 1 and as a native
 * drawing for kind 0. Most tests fill a PRNSAVEFILEINFO, pass it to SaveFileForWizard and then
 * look at its result field, the written file and the state of the document and the PDF settings.
 * Failures are provoked through named failure points armed in the call journal, which also tells
 * whether an export was started. The last test sends the record as an application event and reads
 * the drawing back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/PageOrder.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Pdf/PdfEngine.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "datasources/AppData/AppDataSource.h"
#include "datasources/AppData/PrintWizardSave.h"

namespace {

// Moves on by one character after each hit, so overlapping matches count too: "aa" occurs twice in
// "aaa".
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Zeroes the whole field and then copies at most kWizardTextUnits - 1 units, so the last unit
// stays zero as the terminator and longer text is cut.
void Put(char16_t (&field)[kWizardTextUnits], const QvoString& text) {
    const std::u16string units = text.ToUtf16();
    std::fill(std::begin(field), std::end(field), u'\0');
    std::copy_n(units.begin(), std::min(units.size(), kWizardTextUnits - 1), field);
}

class PrintWizardSave : public ActiveViewTest {
protected:
    void SetUp() override {
        ActiveViewTest::SetUp();
        auto& journal = QvoUtils::CallJournal::Instance();
        journal.Clear();
        journal.SetRecording(true);
        document->SetTitle(L"Brochure");
        document->SetAuthor(L"Ann");
        document->SetSubject(L"Spring");
        document->SetKeywords(L"flowers; sale");
        // Adds a page to the document, which is why the PDF is expected to have two.
        ASSERT_TRUE(InsertPages(document, 1, false, 1));
        record.document = document;
        // The settings belong to the shared engine instance, so a preset left by an earlier test
        // is cleared first.
        settings().SetOverridePreset({});
    }
    void TearDown() override {
        // Armed failure points live in the shared journal, so they are disarmed here as well, in
        // case a test stopped before doing it itself.
        QvoUtils::CallJournal::Instance().DisarmAll();
        QvoUtils::CallJournal::Instance().SetRecording(false);
        ActiveViewTest::TearDown();
    }
    IPDFSettings& settings() { return *IPDFEngine::GetInstance()->GetSettings(); }
    // Looks for the engine's export call in the journal, which works only while recording is on.
    bool Exported() {
        const auto& steps = QvoUtils::CallJournal::Instance().Entries();
        return std::find(steps.begin(), steps.end(), "IPDFEngine::Export") != steps.end();
    }
    std::string Read(const QvoString& path) {
        std::string bytes;
        SystemIO::File::ReadAll(path, bytes);
        return bytes;
    }
    PRNSAVEFILEINFO record;
};

TEST_F(PrintWizardSave, APdfHasEveryPageAndTheDocumentsInformation) {
    const QvoString path = home.Wide("wizard.pdf");
    Put(record.fileName, path);
    record.kind = 1;
    // Neither 0 nor 1, so the check below proves that the result was written.
    record.result = 7;
    SaveFileForWizard(&record);
    EXPECT_EQ(record.result, 1);
    const std::string pdf = Read(path);
    ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
    // A plain search for "/Type /Page" would also hit the page tree's "/Type /Pages", so the
    // character after the name is included. The three searches cover the separators a writer may
    // use.
    EXPECT_EQ(Count(pdf, "/Type /Page\n") + Count(pdf, "/Type /Page ") + Count(pdf, "/Type /Page\r"), 2);
    for (const char* info : {"/Title (Brochure)", "/Author (Ann)", "/Subject (Spring)", "/Keywords (flowers; sale)"})
        EXPECT_EQ(Count(pdf, info), 1) << info;
}

TEST_F(PrintWizardSave, TheViewsShowTheDocumentAgainAfterAnExportThatWorkedOrFailed) {
    for (bool failing : {false, true}) {
        if (failing) QvoUtils::CallJournal::Instance().ArmFailure("FLTExportFile");
        // Read anew in each round, so the failed export has to cause a redraw of its own and
        // cannot pass on the one from the successful export.
        const int redraws = view->GetInvalidateCount();
        Put(record.fileName, home.Wide("views.pdf"));
        record.kind = 1;
        SaveFileForWizard(&record);
        EXPECT_EQ(record.result, failing ? 0 : 1);
        EXPECT_FALSE(document->IsPaintingInhibited()) << failing;
        EXPECT_GT(view->GetInvalidateCount(), redraws) << failing;
        QvoUtils::CallJournal::Instance().DisarmAll();
    }
}

TEST_F(PrintWizardSave, AnOverridePresetHoldsForTheExportOnly) {
    struct Case {
        // A named, an empty and a null override must all leave the preset that was set before the
        // export.
        const char16_t* override;
        const wchar_t* afterwards;
    } cases[] = {{u"Prepress", L"Mine"}, {u"", L"Mine"}, {nullptr, L"Mine"}};
    for (const Case& c : cases) {
        settings().SetOverridePreset(L"Mine");
        Put(record.fileName, home.Wide("override.pdf"));
        record.kind = 1;
        // The record takes a bare pointer; the string literals it points to live as long as the
        // program.
        record.pdfOverride = c.override;
        SaveFileForWizard(&record);
        EXPECT_EQ(record.result, 1);
        EXPECT_EQ(settings().GetOverridePreset(), c.afterwards);
    }
}

// Nothing is asked of the document or written where the request cannot be
// served, and the sender's result field says so.
TEST_F(PrintWizardSave, RequestsThatCannotBeServedWriteNothing) {
    const QvoString path = home.Wide("refused.pdf");
    // The expected results tell the refusals apart. A kind that is neither 0 nor 1 leaves the
    // sender's 42 in place, a refused PDF gives 0, and a refused native save gives
    // WIO_BAD_ARGUMENT.
    struct Case {
        const char* name;
        std::uint32_t kind;
        const char* failure;  // failure point armed
        bool noDocument;
        bool unterminatedName;
        std::int32_t result;
    } cases[] = {
        {"another kind", 2, nullptr, false, false, 42},
        {"no engine", 1, "PDFEngine", false, false, 0},
        {"engine unavailable", 1, "PDFEngineAvailable", false, false, 0},
        {"pdf without a document", 1, nullptr, true, false, 0},
        {"pdf name without terminator", 1, nullptr, false, true, 0},
        {"native without a document", 0, nullptr, true, false, WIO_BAD_ARGUMENT},
        {"native name without terminator", 0, nullptr, false, true, WIO_BAD_ARGUMENT},
    };
    for (const Case& c : cases) {
        // Entries from an earlier row would otherwise be able to satisfy Exported().
        QvoUtils::CallJournal::Instance().Clear();
        if (c.failure) QvoUtils::CallJournal::Instance().ArmFailure(c.failure);
        PRNSAVEFILEINFO request;
        request.document = c.noDocument ? nullptr : document;
        request.kind = c.kind;
        request.result = 42;
        Put(request.fileName, path);
        // Overwrites every unit, the last one included, so the name has no terminator anywhere in
        // the field.
        if (c.unterminatedName) std::fill(std::begin(request.fileName), std::end(request.fileName), u'a');
        SaveFileForWizard(&request);
        EXPECT_EQ(request.result, c.result) << c.name;
        EXPECT_FALSE(Exported()) << c.name;
        EXPECT_FALSE(SystemIO::File::Exists(path)) << c.name;
        QvoUtils::CallJournal::Instance().DisarmAll();
    }
}

TEST_F(PrintWizardSave, TheWizardsEventWritesANativeDrawingThroughTheApplicationSource) {
    // Nothing is called on this source after RunPostConstruct; it serves the request by listening
    // for the event, so it must exist before the broadcast.
    WAppDataSource source;
    source.RunPostConstruct();
    const QvoString path = home.Wide("wizard.pxa");
    Put(record.fileName, path);
    record.kind = 0;
    record.result = 42;
    IAppEventBroadcaster::GetInstance().NotifyListeners<PRNSAVEFILEINFO*>(L"SBWizardSaveFile", &record);
    EXPECT_EQ(record.result, WIO_OK);
    CDrawlibDoc opened;
    ASSERT_EQ(WIOReadTuzmarFile(&opened, path), WIO_OK);
    // The author set by the fixture shows that the file holds this document, not merely a readable
    // drawing.
    EXPECT_EQ(opened.GetAuthor(), L"Ann");
}

}  // namespace
