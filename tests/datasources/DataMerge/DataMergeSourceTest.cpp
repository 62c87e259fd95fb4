/*
 * Checks the mail merge from the field list to the merged output: fields are inserted as texts,
 * promoted to one set of pages per checked record, and sent to a PDF or a new document. The
 * fixture creates the data source by name inside a data context attached to a blank document, and
 * the tests run its commands and read its properties through the binding layer, as a dialog would.
 * Merge data is stored on the document itself, so the source must rebuild its field list after the
 * data is replaced. Results are read from the drawing model or from the text of an exported PDF.
 */
#include "datasources/DataMerge/DataMergeSources.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "Binding/DataSourceAccess.h"
#include "AppFrameWork/DocSave/SaveTargetChecks.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/PageSetupLoggers.h"
#include "DocEngine/TextFieldRanges.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Answers.h"
#include "Filter/FilterIds.h"
#include "Framework/DataContext.h"
#include "Utilities/File.h"
#include "datasources/DataMerge/PromoteFields.h"
#include "StateMachine/NewObjects/NewObjectLog.h"
#include "tests/platform/DocEngine/SampleDrawing.h"

namespace {

using Framework::AnswerKind;

// The answer is consumed when a command asks, so it must be queued before that command runs.
void Queue(AnswerKind kind, const QvoString& path = QvoString()) { Framework::AnswerQueue::Push({kind, path, {}}); }

// Matches the type entry of page objects in the raw bytes. The character class after "Page"
// rejects an "s", so the page tree node "/Pages" is not counted. Page objects must be stored
// uncompressed to be found.
int PdfPageCount(const QvoString& path) {
    std::string bytes;
    SystemIO::File::ReadAll(path, bytes);
    static const std::regex page("/Type\\s*/Page[^s]");
    return int(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}

// Every text of the pages, in page order.
std::vector<QvoString> Texts(const CDrawModel& model) {
    // Looks at the direct children of each layer and does not descend into groups. Pages are
    // numbered from 1.
    std::vector<QvoString> texts;
    for (int page = 1; page <= model.GetPageCount(); ++page)
        for (const WNodeHandle& layer : model.GetChildren(model.GetPage(page)))
            for (const WNodeHandle& object : model.GetChildren(layer))
                if (const NodeData* data = model.GetData(object); data && data->geometry.text.IsSet())
                    texts.push_back(data->geometry.text->text);
    return texts;
}

// A PDF's text as pdftotext lays it out, pages ended by form feeds.
std::string PdfText(const QvoString& pdf) {
    std::string text;
    // Error output is discarded, so if the tool is absent or fails, the result is an empty string
    // and the comparison in the test fails.
    FILE* pipe = ::popen(("pdftotext '" + pdf.ToUtf8() + "' - 2>/dev/null").c_str(), "r");
    char buffer[4096];
    for (size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    if (pipe) ::pclose(pipe);
    return text;
}

}  // namespace

// Owns the data context and borrows the rest: the document comes from the application, the model
// from the document and the source from the context. None of those three pointers may be used
// after TearDown.
class DataMergeSource : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        Framework::AnswerQueue::Clear();
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        model = document->GetDrawModel();
        context = std::make_unique<Framework::DataContext>(L"WQZDoc", L"sdiDoc", nullptr);
        ASSERT_TRUE(context->AddDataSource(document));
        // The document gets a plain pointer while the fixture keeps ownership, so it has to be
        // detached again before the context is freed.
        document->SetOwnDataContext(nullptr, context.get());
        IDataSource* found = context->GetOrCreateDataSource(L"WDataMergeDS");
        ASSERT_NE(found, nullptr);
        source = dynamic_cast<WDataMergeDS*>(found->GetDataSourceBase());
        ASSERT_NE(source, nullptr);
    }
    void TearDown() override {
        Framework::AnswerQueue::Clear();
        // The order matters: the document lets go of the context first, then the sources made for
        // it are destroyed, then the context is freed, and only then does the base class tear down
        // its part.
        document->SetOwnDataContext(nullptr, nullptr);
        if (context) context->DestroyDataSources(document);
        context.reset();
        DocsTest::TearDown();
    }
    // Fields Name and Town; records 1 to `records` ("N1", "T1" ...), the
    // given ones checked.
    void GiveData(int records, std::set<int> checked) {
        // Record 2 is given an empty Town so that tests can see how a blank value is merged. With
        // three records the rows are N1/T1, N2/empty and N3/T3.
        auto data = std::make_unique<PrintMergeData>(document);
        data->AddField(L"Name", 0, 1, 0, 0, 0);
        data->AddField(L"Town", 0, 1, 0, 0, 0);
        for (int r = 1; r <= records; ++r)
            data->AddRecord({QvoString::Format(L"N%d", r), r == 2 ? QvoString() : QvoString::Format(L"T%d", r)});
        document->GetPrintMerge().data = std::move(data);
        document->GetPrintMerge().checkedRecords = std::move(checked);
        // The data was put on the document directly, so the source is told to read the fields
        // again; Insert depends on that list.
        source->RebuildFieldList();
    }
    // Takes a zero-based position in the field list; at() throws if there is no such item. The
    // command reads the current item, so it must be set first.
    void Insert(int field) {
        WXmlNode item = source->GetFieldList().GetChildren(L"itemData").at(size_t(field));
        source->SetCurrentInsertField(item);
        Run(L"InsertFieldInDoc");
    }
    // Checks that the command could be invoked, not that it did anything: a command that is not
    // offered succeeds as well. A failed assertion ends this helper but not the test that called
    // it.
    void Run(const wchar_t* command) { ASSERT_TRUE(Binding::InvokeCommand(*source, command).ok); }
    std::string Get(const wchar_t* property) { return Binding::GetProperty(*source, property).value.ToUtf8(); }

    WQZDoc* document = nullptr;
    CDrawModel* model = nullptr;
    std::unique_ptr<Framework::DataContext> context;
    WDataMergeDS* source = nullptr;
};

// Having fields and being able to add them are opposite states here. List items carry the name as
// text, the name behind "@" as xpath, and a zero-based index, so Town as the second field has
// index 1.
TEST_F(DataMergeSource, TheFieldListFollowsTheMergeData) {
    EXPECT_EQ(Get(L"FieldsExist"), "0");
    EXPECT_EQ(Get(L"AddFieldsEnabled"), "1");
    EXPECT_TRUE(source->GetFieldList().GetChildren(L"itemData").empty());
    // Without fields nothing is inserted.
    Run(L"InsertFieldInDoc");
    EXPECT_TRUE(Texts(*model).empty());
    GiveData(1, {1});
    EXPECT_EQ(Get(L"FieldsExist"), "1");
    EXPECT_EQ(Get(L"AddFieldsEnabled"), "0");
    const std::vector<WXmlNode> items = source->GetFieldList().GetChildren(L"itemData");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].GetText(), QvoString(L"Town"));
    EXPECT_EQ(items[1].GetAttribute(L"xpath"), QvoString(L"@Town"));
    EXPECT_EQ(items[1].GetAttribute(L"fieldIndex"), QvoString(L"1"));
}

TEST_F(DataMergeSource, InsertingAFieldMakesOneUndoableText) {
    GiveData(1, {1});
    Insert(1);
    ASSERT_EQ(Texts(*model), std::vector<QvoString>{L"Town"});
    const WNodeHandle text = model->GetChildren(model->GetActiveLayer()).back();
    EXPECT_TRUE(TUSRIsFieldNode(text));
    // An index outside the list inserts nothing.
    WXmlNode bad = source->GetFieldList().GetChildren(L"itemData").at(0);
    // The two fields have the indexes 0 and 1, which makes 2 the first one outside the list.
    bad.SetAttribute(L"fieldIndex", L"2");
    source->SetCurrentInsertField(bad);
    Run(L"InsertFieldInDoc");
    EXPECT_EQ(Texts(*model).size(), 1u);
    // One undo removes the text. Had the refused insert logged a step, that step would have been
    // undone instead and the text would still be there.
    TRAUndo(document);
    EXPECT_TRUE(Texts(*model).empty());
}

// The one-page template with two texts is repeated per checked record. Checking 1 and 3 of three
// records gives four texts, so 4 / 2 = 2 pages. If nothing is merged, the field names stay in
// place and the count is 2 / 2 = 1.
TEST_F(DataMergeSource, PromotingRepeatsThePagesPerCheckedRecord) {
    struct Case {
        int records;
        std::set<int> checked;
        PromoteResult result;
        std::vector<QvoString> texts;  // Name then Town, page after page
    } cases[] = {
        {3, {1, 3}, PromoteResult::Promoted, {L"N1", L"T1", L"N3", L"T3"}},
        {3, {2}, PromoteResult::Promoted, {L"N2", L" "}},  // an empty value prints as one blank
        {3, {}, PromoteResult::NothingToMerge, {L"Name", L"Town"}},
        {1000, {}, PromoteResult::NothingToMerge, {L"Name", L"Town"}},
    };
    GiveData(1, {1});
    Insert(0);
    Insert(1);
    for (Case& c : cases) {
        // The table cannot easily list a thousand numbers, so the set and the expected result of
        // that row are filled in here. This is why the loop takes its cases by non-const
        // reference.
        if (c.records == 1000)
            for (int r = 1; r <= 1000; ++r) c.checked.insert(r);
        GiveData(c.records, c.checked);
        if (c.records == 1000) c.result = PromoteResult::TooManyPages;
        // Promotion rewrites the template's own pages. Cancelling the change at the end of the
        // pass brings the template back for the next case.
        ASSERT_TRUE(model->BeginChanges());
        EXPECT_EQ(PromoteFields(document->GetPrintMerge(), *model), c.result) << c.records;
        EXPECT_EQ(Texts(*model), c.texts) << c.records;
        EXPECT_EQ(model->GetPageCount(), int(c.texts.size() / 2)) << c.records;
        model->CancelChanges();
    }
}

// The export needs the promoted pages, yet afterwards the template must have its single page, its
// field name and its page number sign "#" again.
TEST_F(DataMergeSource, MergingToPdfLeavesTheTemplateAsItWas) {
    Run(L"MergeToPrinter");  // no merge data: nothing is asked
    GiveData(3, {1, 2, 3});
    Insert(0);
    Run(L"InsertPageNumberCurrLayer");
    const QvoString pdf = home.Wide("merged.pdf");
    Queue(AnswerKind::File, pdf);
    Run(L"MergeToPrinter");
    EXPECT_EQ(PdfPageCount(pdf), 3);
    // Each page shows its record and its own number.
    const std::string text = PdfText(pdf);
    // In this regex grammar "[^]*" also matches line breaks and form feeds, so the pattern runs
    // across pages while still demanding the records in order, each followed by its page number.
    EXPECT_TRUE(std::regex_search(text, std::regex("N1\\s+1\\s[^]*N2\\s+2\\s[^]*N3\\s+3"))) << text;
    EXPECT_EQ(model->GetPageCount(), 1);
    EXPECT_EQ(Texts(*model), (std::vector<QvoString>{L"Name", L"#"}));
}

// The merged document is added at the end of the application's list, and the template keeps its
// field name.
TEST_F(DataMergeSource, MergingToANewDocumentOpensTheMergedPages) {
    GiveData(2, {1, 2});
    Insert(0);
    const int before = DocumentCount();
    Run(L"MergeToNewDoc");
    ASSERT_EQ(DocumentCount(), before + 1);
    auto* merged = dynamic_cast<WQZDoc*>(app->GetDocumentList().back());
    ASSERT_NE(merged, nullptr);
    ASSERT_NE(merged, document);
    EXPECT_EQ(Texts(*merged->GetDrawModel()), (std::vector<QvoString>{L"N1", L"N2"}));
    EXPECT_EQ(Texts(*model), std::vector<QvoString>{L"Name"});
}

TEST_F(DataMergeSource, AFacingPagesTemplateMergesIntoAFacingPagesDocument) {
    // Facing pages are switched on before the second page is added. Two template pages for two
    // records give 2 * 2 = 4 pages, but the field stands on one of them, so there are just two
    // texts.
    ASSERT_NE(LogPageFacingOnTransaction(document), 0);
    PAGE_CreateNode(document, WNodeHandle(), 0, false);
    GiveData(2, {1, 2});
    Insert(0);
    Run(L"MergeToNewDoc");
    auto* merged = dynamic_cast<WQZDoc*>(app->GetDocumentList().back());
    ASSERT_NE(merged, document);
    EXPECT_EQ(merged->GetDrawModel()->GetPageCount(), 4);
    EXPECT_TRUE(merged->GetDocPrefs().GetFacingPages());
    EXPECT_EQ(Texts(*merged->GetDrawModel()), (std::vector<QvoString>{L"N1", L"N2"}));
}

// Without facing pages the offer follows the parity of the active page: page 3 gives odd, page 4
// gives even. With facing pages both are withdrawn, and the number for all pages stays available.
TEST_F(DataMergeSource, MasterLayerPageNumbersAreOfferedByTheActivePageAndFacingPages) {
    for (int i = 0; i < 3; ++i) PAGE_CreateNode(document, WNodeHandle(), 0, false);
    struct Case {
        int page;
        bool facing;
        const char *all, *even, *odd;
    } cases[] = {
        {3, false, "1", "0", "1"},
        {4, false, "1", "1", "0"},
        {3, true, "1", "0", "0"},
        {4, true, "1", "0", "0"},
    };
    for (const Case& c : cases) {
        // Logs a switch only if the setting differs from what the row needs, since consecutive
        // rows share it.
        if (c.facing != document->GetDocPrefs().GetFacingPages())
            ASSERT_NE(c.facing ? LogPageFacingOnTransaction(document) : LogPageFacingOffTransaction(document), 0);
        // The active page is set through its layer, so activating the first layer of a page makes
        // that page active.
        ASSERT_TRUE(model->SetActiveLayer(model->GetFirstChild(model->GetPage(c.page))));
        EXPECT_EQ(Get(L"EnableInsertPageNumberAllMasterLayer"), c.all) << c.page << c.facing;
        EXPECT_EQ(Get(L"EnableInsertPageNumberEvenMasterLayer"), c.even) << c.page << c.facing;
        EXPECT_EQ(Get(L"EnableInsertPageNumberOddMasterLayer"), c.odd) << c.page << c.facing;
    }
    // A command that is not offered does nothing.
    const size_t layers = model->GetChildren(model->GetMasterPage()).size();
    // The last row left page 4 active with facing pages on. The even command is therefore refused
    // although the page is even.
    Run(L"InsertPageNumberEvenMasterLayer");
    EXPECT_EQ(model->GetChildren(model->GetMasterPage()).size(), layers);
}

TEST_F(DataMergeSource, APageNumberOnANewMasterLayerIsOneStepDrawnOnItsPages) {
    for (int i = 0; i < 3; ++i) PAGE_CreateNode(document, WNodeHandle(), 0, false);
    // Page 2 is needed as the active page, because the even layer command is offered on even
    // pages.
    const WNodeHandle active = model->GetFirstChild(model->GetPage(2));
    ASSERT_TRUE(model->SetActiveLayer(active));
    // Something of the pages' own, for the export.
    LogNewObject(*document, active, SampleDrawing::Rectangle(0, 0, 1000, 1000), false);
    const WNodeHandle master = model->GetMasterPage();
    const size_t layers = model->GetChildren(master).size();
    // Counted after the extra rectangle was logged, so the difference below belongs to the command
    // alone. A new layer, its text and the restored active layer must together make one step.
    const size_t steps = document->GetTransactionMgr()->GetUndoNames().size();
    Run(L"InsertPageNumberEvenMasterLayer");
    ASSERT_EQ(model->GetChildren(master).size(), layers + 1);
    const WNodeHandle layer = model->GetLastChild(master);
    EXPECT_EQ(layer.GetMasterLayerVisibilityType(), MASTER_EVEN_PAGES);
    ASSERT_EQ(model->GetChildren(layer).size(), 1u);
    EXPECT_TRUE(TUSRIsFieldNode(model->GetFirstChild(layer)));
    EXPECT_EQ(model->GetActiveLayer(), active);
    EXPECT_EQ(document->GetTransactionMgr()->GetUndoNames().size(), steps + 1);

    // The number shows on the even pages only, each with its own number.
    const QvoString pdf = home.Wide("numbers.pdf");
    ASSERT_TRUE(ExportDocumentToFile(document, pdf, FILTER_PDF, false, true));
    // A form feed ends each page: page 1 is empty, page 2 reads "2", page 3 is empty and page 4
    // reads "4".
    EXPECT_EQ(PdfText(pdf), "\f2\n\n\f\f4\n\n\f");

    TRAUndo(document);
    EXPECT_EQ(model->GetChildren(master).size(), layers);
    EXPECT_EQ(model->GetActiveLayer(), active);
    TRARedo(document);
    EXPECT_EQ(model->GetLastChild(master).GetMasterLayerVisibilityType(), MASTER_EVEN_PAGES);
}

// Confirming yields 0 for the template and 1 for any other type in the table. Cancelling
// afterwards replaces that answer with 2 whatever the type was.
TEST(DataMergeQuery, TheAnswerFollowsThePrintType) {
    struct Case {
        const wchar_t* type;
        uint32_t answer;
    } cases[] = {{L"PrintTemplate", 0}, {L"PrintMerge", 1}, {L"Other", 1}};
    for (const Case& c : cases) {
        WDataMergeQueryOnPrintDlgDS query;
        query.RunPostConstruct();
        ASSERT_TRUE(Binding::SetProperty(query, L"PrintType", c.type).ok);
        ASSERT_TRUE(Binding::InvokeCommand(query, L"OnOK").ok);
        EXPECT_EQ(query.GetAnswer(), c.answer) << QvoString(c.type).ToUtf8();
        ASSERT_TRUE(Binding::InvokeCommand(query, L"OnCancel").ok);
        EXPECT_EQ(query.GetAnswer(), 2u);
    }
}
