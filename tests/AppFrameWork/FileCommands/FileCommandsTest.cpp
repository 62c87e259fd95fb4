/*
 * Runs the document's file commands end to end: print, import with its placement, export, save as
 * and mail names. The fixture creates a document and the command data source in a data context;
 * tests queue the user's answers first, run a command, then look at the written files, the objects
 * on the layer, the undo steps and the messages shown. Answers are taken in order, so their number
 * and sequence must match the dialogs, and leftovers tell that a dialog never appeared. Placement
 * tests send window messages to the view's state machine after the import command has returned.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <regex>

#include "AppFrameWork/DocCommands/DocCommandSources.h"
#include "AppFrameWork/DocServices/DocumentTaskProgress.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/FileCommands/DocumentExport.h"
#include "Print/PrnDocument.h"
#include "AppFrameWork/ImportPlacement/ImportPlacement.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Binding/DataSourceAccess.h"
#include "DocEngine/IDrawMacroRecorder.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "Filter/BitmapCodec.h"
#include "Filter/FilterIds.h"
#include "datasources/DataMerge/DataMergeSources.h"
#include "Framework/Answers.h"
#include "Framework/DataContext.h"
#include "Utilities/File.h"
#include "Tools/ObjectGeometry.h"
#include "StateMachine/States/CStateImport.h"
#include "StateMachine/States/CStateViewPageSorter.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolStateRegistration.h"
#include "Win32/Messages.h"
#include "platform/DocEngine/SampleDrawing.h"
#include "DocEngine/DocFileIO.h"
#include "Utilities/CallJournal.h"

namespace {

using Framework::AnswerKind;

// The path matters for file answers; the others leave it empty.
void Queue(AnswerKind kind, const QvoString& path = QvoString()) { Framework::AnswerQueue::Push({kind, path}); }

// Each statement as one line: "PrintOut", "prnSettings.Copies = 2" ...
class LineRecorder : public IDrawMacroRecorder {
public:
    void BeginStatement() override { m_line.Empty(); }
    void MethodName(const QvoString& name) override { m_line += name; }
    void BeginArgumentList() override {}
    void StringArgument(const QvoString& value) override { m_line += L" " + value; }
    void BoolArgument(bool value) override { m_line += value ? L" True" : L" False"; }
    void VariableArgument(const QvoString& variable) override { m_line += L" " + variable; }
    void CreateStructure(const QvoString& creator, const QvoString& variable, const QvoString&) override {
        // Structure and member lines are added directly and bypass m_line, which collects the
        // pieces of a call until EndStatement.
        lines.push_back(variable + L" = " + creator);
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

int PdfPageCount(const std::string& bytes) {
    // The character after "Page" must not be an "s", so the page tree's "/Type /Pages" is not
    // counted as a page.
    static const std::regex page("/Type\\s*/Page[^s]");
    return int(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}

std::string FileBytes(const QvoString& path) {
    std::string bytes;
    SystemIO::File::ReadAll(path, bytes);
    return bytes;
}

}  // namespace

// Shares one document, its model and the command source among the tests. The two raw pointers to
// document and model are valid between SetUp and the base class's TearDown.
class FileCommands : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        Framework::AnswerQueue::Clear();
        // The registry is a process-wide singleton, so it is emptied before the states are
        // registered, and again in TearDown. Registration comes before the document and its view
        // are created.
        StateFactoryRegistry::Instance().Clear();
        ASSERT_TRUE(RegisterToolStates());
        RegisterDrawStateFactoriesWith([](const GUID& id, std::unique_ptr<ConstructStateFactory> factory) {
            RegisterStateFactory(id, std::move(factory));
        });
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        model = document->GetDrawModel();
        context = std::make_unique<Framework::DataContext>(L"WQZDoc", L"sdiDoc", nullptr);
        ASSERT_TRUE(context->AddDataSource(document));
        IDataSource* found = context->GetOrCreateDataSource(L"WDocCommandsDS");
        ASSERT_NE(found, nullptr);
        // The context hands out an interface; the tests need the concrete class for RunPrint,
        // which takes arguments that a command cannot pass.
        source = dynamic_cast<WDocCommandsDS*>(found->GetDataSourceBase());
        ASSERT_NE(source, nullptr);
    }
    void TearDown() override {
        // A test's recorder and exporter are local objects that no longer exist here, so the
        // pointers to them are dropped first.
        app->SetMacroRecorder(nullptr);
        SetExternalExporter(nullptr);
        Framework::AnswerQueue::Clear();
        // SetUp may have stopped at a failed assertion before the context existed. The context
        // goes before the base class closes the documents, because the document is one of its data
        // sources.
        if (context) context->DestroyDataSources(document);
        context.reset();
        DocsTest::TearDown();
        SMSetActiveStateMachine(nullptr);
        ClearStateFactories();
        StateFactoryRegistry::Instance().Clear();
    }
    void AddRectangle(const WNodeHandle& layer) {
        TRANSACTION* t = TRACreateTransaction(document, 2, L"Rectangle");
        // 254000 document units are one inch, as the size text of a later test shows, so this is a
        // square inch at the origin.
        model->CreateNode(layer, SampleDrawing::Rectangle(0, 0, 254000, 254000));
        TRALogTransaction(t);
    }
    // One rectangle on each of two pages.
    void TwoPages() {
        AddRectangle(model->GetActiveLayer());
        TRANSACTION* t = TRACreateTransaction(document, 2, L"Page");
        const WNodeHandle page = model->InsertPage(1, L"Second");
        const WNodeHandle layer = model->CreateLayer(page, L"Layer");
        TRALogTransaction(t);
        // Called after the page's own transaction is logged, because AddRectangle opens and logs
        // one itself.
        AddRectangle(layer);
        ASSERT_EQ(model->GetPageCount(), 2);
    }
    // A failed assertion leaves just this helper, not the calling test, which then goes on to its
    // own checks.
    void Run(const wchar_t* command) { ASSERT_TRUE(Binding::InvokeCommand(*source, command).ok); }
    static bool Shown(const wchar_t* fragment) {
        // The comparison is case sensitive and finds the fragment anywhere in a message, so the
        // tests depend on single words and not on whole texts.
        for (const UserMessage& message : ShownUserMessages())
            if (message.text.view().find(fragment) != std::wstring_view::npos) return true;
        return false;
    }

    WQZDoc* document = nullptr;
    CDrawModel* model = nullptr;
    std::unique_ptr<Framework::DataContext> context;
    WDocCommandsDS* source = nullptr;
};

TEST_F(FileCommands, APrintToFileWritesOnePdfPagePerPage) {
    TwoPages();
    document->SetTitle(L"Two pages");
    const QvoString out = home.Wide("out.pdf");
    // Two dialogs appear in turn: the print dialog takes the Ok, the file question takes the path.
    // An empty queue afterwards shows that both were asked.
    Queue(AnswerKind::Ok);
    Queue(AnswerKind::File, out);
    Run(L"OnPrint");
    EXPECT_EQ(Framework::AnswerQueue::Size(), 0u);
    EXPECT_EQ(PdfPageCount(FileBytes(out)), 2);
    EXPECT_NE(FileBytes(out).find("/Title (Two pages)"), std::string::npos) << "the print's document information";
    EXPECT_EQ(document->GetPrnDocument().Settings().file, out) << "the chosen file is the next print's default";
}

TEST_F(FileCommands, ACancelledPrintPrintsNothingYetRecordsTheSettings) {
    TwoPages();
    LineRecorder recorder;
    app->SetMacroRecorder(&recorder);
    // Changes the settings before the dialog opens. The recorder must list this change even though
    // the dialog is cancelled.
    document->GetPrnDocument().Settings().file = home.Wide("never.pdf");
    Queue(AnswerKind::Cancel);
    EXPECT_FALSE(source->RunPrint(false, 0xFFFFFFFFu));
    EXPECT_FALSE(SystemIO::File::Exists(home.Wide("never.pdf")));
    // The structure is fetched first, then come the members that differ; settings left alone
    // produce no line, and no PrintOut follows a cancel.
    const std::vector<QvoString> expected = {L"prnSettings = ActiveDocument.PrintSettings",
                                             L"prnSettings.PrintToFile = True",
                                             L"prnSettings.FileName = \"" + home.Wide("never.pdf") + L"\""};
    EXPECT_EQ(recorder.lines, expected);

    // Confirmed, the print call follows what changed.
    recorder.lines.clear();
    Queue(AnswerKind::Ok);
    Queue(AnswerKind::File, home.Wide("done.pdf"));
    EXPECT_TRUE(source->RunPrint(false, 0xFFFFFFFFu));
    ASSERT_FALSE(recorder.lines.empty());
    EXPECT_EQ(recorder.lines.back(), L"PrintOut");
    EXPECT_EQ(PdfPageCount(FileBytes(home.Wide("done.pdf"))), 2);
}

TEST_F(FileCommands, ThePrintDialogAndTheFileQuestionMustBothBeAnswered) {
    AddRectangle(model->GetActiveLayer());
    struct Case {
        std::vector<AnswerKind> answers;
    } cases[] = {{{AnswerKind::Cancel}}, {{AnswerKind::Ok}}, {{AnswerKind::Ok, AnswerKind::Cancel}}};
    // The rows stop at different points: the print dialog cancelled, the file question unanswered,
    // the file question cancelled. The queue is cleared after each so that no answer slips into
    // the next row.
    for (const Case& c : cases) {
        for (AnswerKind kind : c.answers) Queue(kind);
        EXPECT_FALSE(source->RunPrint(false, 0xFFFFFFFFu));
        Framework::AnswerQueue::Clear();
    }
}

TEST_F(FileCommands, AnEmptyDocumentPrintsNothingAndSaysSo) {
    // A target file is already set and no answer is queued, so the refusal has to come from the
    // document being empty, with a message and without a file.
    document->GetPrnDocument().Settings().file = home.Wide("empty.pdf");
    EXPECT_FALSE(source->RunPrint(false, 0xFFFFFFFFu));
    EXPECT_TRUE(Shown(L"nothing"));
    EXPECT_FALSE(SystemIO::File::Exists(home.Wide("empty.pdf")));
}

TEST_F(FileCommands, AQueuedPrintGoesToLpAsOneArgumentEach) {
    TwoPages();
    // A stand-in "lp" that keeps its arguments and the pages it was given.
    const QvoString bin = home.Wide("bin");
    ASSERT_EQ(::mkdir(bin.ToUtf8().c_str(), 0700), 0);
    const std::string log = home.Path() + "/lp.log", copy = home.Path() + "/queued.pdf";
    // The arguments arrive as -d, printer, -n, copies, -- and the file, so $6 is the PDF. It is
    // copied at once because the test reads it after the print has returned.
    const std::string script = "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + log + "'\ncp \"$6\" '" + copy + "'\n";
    SampleDrawing::WriteBytes(home.Wide("bin/lp"), script);
    ASSERT_EQ(::chmod((home.Path() + "/bin/lp").c_str(), 0700), 0);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin.ToUtf8() + ":" + oldPath).c_str(), 1);

    PrintSettingsRecord& settings = document->GetPrnDocument().Settings();
    // Contains blanks and a semicolon on purpose: if a shell took part, the name would be split or
    // run as a command. It has to come out as one line in the log.
    settings.printer = L"office; rm -rf x";
    settings.copies = 2;
    Queue(AnswerKind::Ok);
    EXPECT_TRUE(source->RunPrint(false, 0xFFFFFFFFu));
    ::setenv("PATH", oldPath.c_str(), 1);
    const std::string lines = FileBytes(QvoString::FromUtf8(log));
    // Cuts the text after the last "--" and its line feed, since the path that follows is
    // different from run to run.
    EXPECT_EQ(lines.substr(0, lines.rfind("--") + 3), "-d\noffice; rm -rf x\n-n\n2\n--\n");
    EXPECT_EQ(PdfPageCount(FileBytes(QvoString::FromUtf8(copy))), 2);
}

TEST(ImportFileList, NamesEndInZeroAndTheListInOneMore) {
    struct Case {
        std::vector<QvoString> names;
        std::vector<wchar_t> list;
    } cases[] = {{{L"a", L"bc"}, {L'a', 0, L'b', L'c', 0, 0}}, {{}, {0}}, {{L"x"}, {L'x', 0, 0}}};
    // The names "a" and "bc" take 2 + 3 characters with their zeros, plus the closing zero, 6 in
    // all. An empty list is a single zero.
    for (const Case& c : cases) EXPECT_EQ(MakeImportFileList(c.names), c.list);
}

TEST_F(FileCommands, AnImportIsPlacedWhereTheUserClicks) {
    const QvoString png = home.Wide("square.png");
    DecodedBitmap bitmap;
    bitmap.width = bitmap.height = 4;
    // The pixel count must be width times height, here 4 * 4 = 16.
    bitmap.pixels.assign(16, 0xff0000ffu);
    std::string error;
    ASSERT_TRUE(EncodePngFile(png, bitmap, error)) << error;
    WQZView* view = document->GetFirstQZView();
    ASSERT_NE(view, nullptr);
    app->SetActiveView(view);

    Queue(AnswerKind::File, png);
    Run(L"OnImport");
    EXPECT_TRUE(model->GetChildren(model->GetActiveLayer()).empty()) << "nothing is placed before the click";
    // The command has returned but left the view in the import state, which now waits for the
    // mouse or a key.
    ASSERT_NE(view->GetStateMachine().GetState(0), nullptr);
    EXPECT_EQ(view->GetStateMachine().GetState(0)->Identifier(), CStateImport::kStateId);
    const DocumentPoint at = view->DeviceToDocument(40, 30);
    // A button-up without a button-down before it is enough to place the picture.
    view->GetStateMachine().SendStateMessage(WM_LBUTTONUP, 0, MAKELPARAM(40, 30), nullptr);
    const std::vector<WNodeHandle> placed = model->GetChildren(model->GetActiveLayer());
    ASSERT_EQ(placed.size(), 1u);
    const std::optional<DocumentRect> box = ObjectsBounds(*model, placed, false);
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->left, at.x, 1) << "the left-top corner goes to the click";
    EXPECT_NEAR(box->top, at.y, 1);

    // A second click places nothing more: the placement is over.
    view->GetStateMachine().SendStateMessage(WM_LBUTTONUP, 0, MAKELPARAM(80, 30), nullptr);
    EXPECT_EQ(model->GetChildren(model->GetActiveLayer()).size(), 1u);
}

TEST_F(FileCommands, AnImportIsPlacedByClickDragOrEnterInOneUndoStep) {
    const QvoString png = home.Wide("square.png");
    DecodedBitmap bitmap;
    bitmap.width = bitmap.height = 4;
    bitmap.pixels.assign(16, 0xff0000ffu);
    std::string error;
    ASSERT_TRUE(EncodePngFile(png, bitmap, error)) << error;
    WQZView* view = document->GetFirstQZView();
    ASSERT_NE(view, nullptr);
    app->SetActiveView(view);
    struct Message {
        UINT message;
        uint64_t wParam;
        int x, y;
    };
    struct Case {
        const char* name;
        std::vector<Message> messages;
        // Expected box corners in device pixels (left, top, right, bottom);
        // for Enter the box's centre is the origin.
        bool centred;
        // A right value of -1 marks rows that check the left-top corner alone, since their size is
        // the picture's own.
        int left, top, right, bottom;
    };
    // The proportional drag spans 80 by 60 pixels; the square picture keeps the shorter 60 and
    // ends at 20 + 60 = 80 both ways. With 0x20 in the button-up's wParam it fills the whole span
    // to 100, 80. A press and release 10 and 6 pixels apart still count as a click and place at
    // the release, while a flat drag places at the press. Enter is ignored while the button is
    // down.
    const Case cases[] = {
        {"click", {{WM_LBUTTONDOWN, 0, 40, 30}, {WM_LBUTTONUP, 0, 50, 36}}, false, 50, 36, -1, -1},
        {"drag keeps the proportions",
         {{WM_LBUTTONDOWN, 0, 20, 20}, {WM_MOUSEMOVE, 0, 60, 50}, {WM_LBUTTONUP, 0, 100, 80}}, false, 20, 20, 80, 80},
        {"free drag", {{WM_LBUTTONDOWN, 0, 20, 20}, {WM_LBUTTONUP, 0x20, 100, 80}}, false, 20, 20, 100, 80},
        {"flat drag places as a click", {{WM_LBUTTONDOWN, 0, 20, 20}, {WM_LBUTTONUP, 0, 100, 20}}, false, 20, 20, -1,
         -1},
        {"enter", {{WM_CHAR, 13, 0, 0}}, true, 0, 0, 0, 0},
        {"enter while dragging waits", {{WM_LBUTTONDOWN, 0, 10, 10}, {WM_CHAR, 13, 0, 0}, {WM_LBUTTONUP, 0, 10, 10}},
         false, 10, 10, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Queue(AnswerKind::File, png);
        Run(L"OnImport");
        // Each round must enter the import state afresh, so the previous placement has to have
        // ended.
        ASSERT_EQ(view->GetStateMachine().GetState(0)->Identifier(), CStateImport::kStateId);
        for (const Message& m : c.messages)
            view->GetStateMachine().SendStateMessage(m.message, WPARAM(m.wParam), MAKELPARAM(m.x, m.y), nullptr);
        const std::vector<WNodeHandle> placed = model->GetChildren(model->GetActiveLayer());
        ASSERT_EQ(placed.size(), 1u);
        const std::optional<DocumentRect> box = ObjectsBounds(*model, placed, false);
        ASSERT_TRUE(box);
        if (c.centred) {
            EXPECT_NEAR((box->left + box->right) / 2, 0, 1);
            EXPECT_NEAR((box->top + box->bottom) / 2, 0, 1);
        } else {
            const DocumentPoint leftTop = view->DeviceToDocument(c.left, c.top);
            EXPECT_NEAR(box->left, leftTop.x, 1);
            EXPECT_NEAR(box->top, leftTop.y, 1);
            if (c.right >= 0) {
                const DocumentPoint rightBottom = view->DeviceToDocument(c.right, c.bottom);
                EXPECT_NEAR(box->right, rightBottom.x, 1);
                EXPECT_NEAR(box->bottom, rightBottom.y, 1);
            }
        }
        // The undo also empties the layer for the next row, which again expects exactly one
        // object.
        ASSERT_TRUE(TRAUndo(document));
        EXPECT_TRUE(model->GetChildren(model->GetActiveLayer()).empty()) << "one undo takes the whole placement back";
    }
}

// The ratio is width divided by height, and the side that is too long gives way. For (-30, 60)
// with ratio 2 the height shrinks to 30 / 2 = 15; for (10, 40) with 0.5 it shrinks to 10 / 0.5 =
// 20. The signs survive, so a drag to the left or upwards keeps its direction, and a flat drag
// collapses to the start point.
TEST(ImportPlacementAspect, TheDraggedCornerFollowsTheShorterSide) {
    struct Case {
        DocumentPoint to;
        double ratio;
        DocumentPoint kept;
    } cases[] = {
        {{80, 60}, 1.0, {60, 60}},     {{80, -60}, 1.0, {60, -60}}, {{-30, 60}, 2.0, {-30, 15}},
        {{100, 0}, 1.0, {0, 0}},       {{10, 40}, 0.5, {10, 20}},   {{-80, -60}, 1.0, {-60, -60}},
    };
    for (const Case& c : cases) {
        const DocumentPoint kept = ImportPlacement::KeepAspect({0, 0}, c.to, c.ratio);
        EXPECT_EQ(kept.x, c.kept.x) << c.to.x << "," << c.to.y;
        EXPECT_EQ(kept.y, c.kept.y) << c.to.x << "," << c.to.y;
    }
}

TEST_F(FileCommands, SeveralFilesArePlacedOneAfterTheOtherUntilEscape) {
    std::vector<QvoString> files;
    for (const char* name : {"one.png", "two.png", "three.png"}) {
        DecodedBitmap bitmap;
        bitmap.width = bitmap.height = 2;
        bitmap.pixels.assign(4, 0xff00ff00u);
        std::string error;
        files.push_back(home.Wide(name));
        ASSERT_TRUE(EncodePngFile(files.back(), bitmap, error)) << error;
    }
    WQZView* view = document->GetFirstQZView();
    ASSERT_NE(view, nullptr);
    app->SetActiveView(view);
    // The callback fills in the placement and returns true to let it begin; a result of 0 from
    // Import means that it has started, not that anything is placed.
    ASSERT_EQ(document->Import(0,
                               [&](ImportPlacement& placement) {
                                   placement.SetFiles(files);
                                   return true;
                               }),
              0);
    DrawStateMachine& machine = view->GetStateMachine();
    machine.SendStateMessage(WM_LBUTTONUP, 0, MAKELPARAM(40, 30), nullptr);
    EXPECT_EQ(model->GetChildren(model->GetActiveLayer()).size(), 1u);
    EXPECT_EQ(machine.GetState(0)->Identifier(), CStateImport::kStateId) << "the second file waits for its placement";
    // Character 13 is Enter and 27 is Escape. Enter places the second file without the mouse.
    machine.SendStateMessage(WM_CHAR, 13, 0, nullptr);
    EXPECT_EQ(model->GetChildren(model->GetActiveLayer()).size(), 2u);
    machine.SendStateMessage(WM_CHAR, 27, 0, nullptr);
    // The click after Escape proves that the state is really over and the third file is not just
    // postponed.
    machine.SendStateMessage(WM_LBUTTONUP, 0, MAKELPARAM(40, 30), nullptr);
    EXPECT_EQ(model->GetChildren(model->GetActiveLayer()).size(), 2u) << "Escape abandons the third file";
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(model->GetChildren(model->GetActiveLayer()).size(), 1u) << "each file is its own undo step";
}

TEST_F(FileCommands, EscapeLeavesAnImportUnplaced) {
    const QvoString png = home.Wide("square.png");
    DecodedBitmap bitmap;
    bitmap.width = bitmap.height = 2;
    bitmap.pixels.assign(4, 0xff0000ffu);
    std::string error;
    ASSERT_TRUE(EncodePngFile(png, bitmap, error)) << error;
    WQZView* view = document->GetFirstQZView();
    ASSERT_NE(view, nullptr);
    app->SetActiveView(view);
    Queue(AnswerKind::File, png);
    Run(L"OnImport");
    view->GetStateMachine().SendStateMessage(WM_CHAR, 27, 0, nullptr);
    view->GetStateMachine().SendStateMessage(WM_LBUTTONUP, 0, MAKELPARAM(40, 30), nullptr);
    EXPECT_TRUE(model->GetChildren(model->GetActiveLayer()).empty());
}

TEST_F(FileCommands, SpaceKeepsTheImportersPlaceAndAFailedFileAsksWhetherToGoOn) {
    std::vector<QvoString> files;
    for (const char* name : {"one.png", "broken.png", "three.png", "four.png"}) {
        files.push_back(home.Wide(name));
        DecodedBitmap bitmap;
        bitmap.width = bitmap.height = 2;
        bitmap.pixels.assign(4, 0xff00ff00u);
        std::string error;
        ASSERT_TRUE(EncodePngFile(files.back(), bitmap, error)) << error;
    }
    // Overwrites the second picture after all four were written properly, so it has the right
    // extension but cannot be decoded.
    SampleDrawing::WriteBytes(files[1], "not a picture");
    WQZView* view = document->GetFirstQZView();
    ASSERT_NE(view, nullptr);
    app->SetActiveView(view);
    // Wrapped in a lambda because the test begins the same import twice, each time with all four
    // files.
    auto start = [&] {
        ASSERT_EQ(document->Import(0,
                                   [&](ImportPlacement& placement) {
                                       placement.SetUsageTag(L"Import");
                                       placement.SetFiles(files);
                                       return true;
                                   }),
                  0);
    };
    // Picks the file-use entries out of the call journal. The journal is cleared right before the
    // step under test, so uses recorded for earlier files do not appear.
    auto unused = [] {
        std::vector<std::string> steps;
        for (const std::string& step : QvoUtils::CallJournal::Instance().Entries())
            if (step.rfind("RegisterFileFormatUse ", 0) == 0) steps.push_back(step);
        return steps;
    };
    DrawStateMachine& machine = view->GetStateMachine();
    const size_t layerObjects = model->GetChildren(model->GetActiveLayer()).size();

    // Go on after the broken file: the third is placed by Space where the importer put it.
    start();
    // Character 32 is Space. It adds a single undo step, where a moved import would show in the
    // history as well.
    machine.SendStateMessage(WM_CHAR, 32, 0, nullptr);
    ASSERT_EQ(model->GetChildren(model->GetActiveLayer()).size(), layerObjects + 1);
    EXPECT_EQ(document->GetTransactionMgr()->GetUndoNames().size(), 1u) << "imported, not moved";
    // Both answers must be waiting before the key is sent, because the two questions are asked
    // while the message is handled.
    Queue(AnswerKind::Ok);  // the file's error
    Queue(AnswerKind::Ok);  // go on
    machine.SendStateMessage(WM_CHAR, 13, 0, nullptr);  // the broken file
    EXPECT_EQ(machine.GetState(0)->Identifier(), CStateImport::kStateId) << "the user went on";
    QvoUtils::CallJournal::Instance().Clear();
    // Escape comes while the third file waits, so files 2 and 3 of the zero-based list are
    // reported as unused.
    machine.SendStateMessage(WM_CHAR, 27, 0, nullptr);
    EXPECT_EQ(unused(), (std::vector<std::string>{"RegisterFileFormatUse Import " + files[2].ToUtf8() + " [PNG] unused",
                                                  "RegisterFileFormatUse Import " + files[3].ToUtf8() + " [PNG] unused"}));

    // Stop after the broken file: the files after it are recorded unused.
    start();
    // Places the first file once more. The object from the first round is still there, hence two
    // more than at the start in the last check.
    machine.SendStateMessage(WM_CHAR, 32, 0, nullptr);
    Queue(AnswerKind::Ok);
    // The second answer refuses to go on, so the import ends by itself and the view leaves the
    // import state without an Escape.
    Queue(AnswerKind::Cancel);
    QvoUtils::CallJournal::Instance().Clear();
    machine.SendStateMessage(WM_CHAR, 13, 0, nullptr);
    EXPECT_NE(machine.GetState(0)->Identifier(), CStateImport::kStateId);
    // The two files behind the broken one count as unused here; the broken one itself does not.
    EXPECT_EQ(unused().size(), 2u);
    EXPECT_EQ(model->GetChildren(model->GetActiveLayer()).size(), layerObjects + 2);
}

TEST_F(FileCommands, ADraggedImportScalesItsOutlinesWhenAskedAndTheTextShowsItsSize) {
    const QvoString file = home.Wide("boxes.qzd");
    {
        // This document only supplies the file to import and hides the fixture's command source of
        // the same name inside the block.
        WQZDoc* source = app->CreateBlankDocument();
        CDrawModel& drawing = *source->GetDrawModel();
        drawing.BeginChanges();
        drawing.CreateNode(drawing.GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 254000, 254000));
        drawing.EndChanges();
        ASSERT_EQ(WIOSaveTuzmarFile(source, file), WIO_OK);
    }
    WQZView* view = document->GetFirstQZView();
    ASSERT_NE(view, nullptr);
    app->SetActiveView(view);
    for (const bool scale : {false, true}) {
        SCOPED_TRACE(scale);
        // Borrowed from the callback, to ask the waiting placement for its text. It is used before
        // the messages that finish the import, not after them.
        ImportPlacement* waiting = nullptr;
        ASSERT_EQ(document->Import(0,
                                   [&](ImportPlacement& placement) {
                                       placement.SetFiles({file});
                                       placement.SetScaleOutlines(scale);
                                       waiting = &placement;
                                       return true;
                                   }),
                  0);
        ASSERT_NE(waiting, nullptr);
        // 254000 units read as 1 inch and 127000 as 0.5. The file name has to be at the very
        // start, so its position is compared with 0.
        const std::string text = waiting->GetText(254000, 127000, false, true).ToUtf8();
        EXPECT_EQ(text.find("boxes.qzd\n"), 0u) << text;
        EXPECT_NE(text.find("\n1 inches × 0.5 inches\n"), std::string::npos) << text;
        EXPECT_NE(text.find("Space keeps"), std::string::npos) << "the hints while waiting";
        // The third argument is true for a drag in progress and takes the hints away.
        EXPECT_EQ(waiting->GetText(1, 1, true, true).ToUtf8().find("Space keeps"), std::string::npos)
            << "no hints while dragging";
        DrawStateMachine& machine = view->GetStateMachine();
        machine.SendStateMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(20, 20), nullptr);
        machine.SendStateMessage(WM_LBUTTONUP, 0, MAKELPARAM(120, 120), nullptr);
        // The object of the first round stays on the layer, so the newest one is the last child
        // and not the only one.
        const NodeData* placed = model->GetData(model->GetChildren(model->GetActiveLayer()).back());
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->outline.style.get().scaleWithObject, scale);
    }
}

TEST_F(FileCommands, ADragShowsItsDottedRectangleUntilThePlacement) {
    const QvoString png = home.Wide("square.png");
    DecodedBitmap bitmap;
    bitmap.width = bitmap.height = 4;
    bitmap.pixels.assign(16, 0xff0000ffu);
    std::string error;
    ASSERT_TRUE(EncodePngFile(png, bitmap, error)) << error;
    WQZView* view = document->GetFirstQZView();
    ASSERT_NE(view, nullptr);
    app->SetActiveView(view);
    Queue(AnswerKind::File, png);
    Run(L"OnImport");
    // The view hands out its current placement through a general interface. The cast fails, and
    // the test stops, if no import is waiting.
    auto* placement = dynamic_cast<ImportPlacement*>(view->GetImportPlaceState());
    ASSERT_NE(placement, nullptr);
    const auto manager = view->GetTransientObjectMgr();
    ASSERT_NE(manager, nullptr);
    DrawStateMachine& machine = view->GetStateMachine();
    EXPECT_FALSE(placement->IsFeedbackShown());
    // Waiting: the text follows the pointer with the file's name and the hints.
    machine.SendStateMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10), nullptr);
    ASSERT_TRUE(placement->IsFloatingTextShown());
    EXPECT_TRUE(manager->IsObjectRegistered(&placement->GetFloatingText()));
    std::string text = placement->GetFloatingText().GetText().ToUtf8();
    EXPECT_EQ(text.rfind("square.png\n", 0), 0u) << text;
    EXPECT_NE(text.find("Space keeps"), std::string::npos) << text;
    EXPECT_EQ(text.find("×"), std::string::npos) << "no size before anything is read";
    machine.SendStateMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(20, 20), nullptr);
    machine.SendStateMessage(WM_MOUSEMOVE, 0, MAKELPARAM(60, 50), nullptr);
    ASSERT_TRUE(placement->IsFeedbackShown());
    text = placement->GetFloatingText().GetText().ToUtf8();
    EXPECT_NE(text.find("×"), std::string::npos) << "the dragged size: " << text;
    EXPECT_EQ(text.find("Space keeps"), std::string::npos);
    EXPECT_TRUE(manager->IsObjectRegistered(&placement->GetFeedback()));
    const auto& points = placement->GetFeedback().GetPoints();
    // Five points close the rectangle: 0 is the press, 2 the corner under the pointer, and 4 is
    // back at the start. The corner is compared with the raw pointer at 60, 50, so the outline
    // does not keep the square picture's proportions.
    ASSERT_EQ(points.size(), 5u);
    const DocumentPoint a = view->DeviceToDocument(20, 20), b = view->DeviceToDocument(60, 50);
    EXPECT_DOUBLE_EQ(points[0].x, a.x);
    EXPECT_DOUBLE_EQ(points[2].x, b.x);
    EXPECT_DOUBLE_EQ(points[2].y, b.y);
    EXPECT_DOUBLE_EQ(points[4].y, a.y);
    machine.SendStateMessage(WM_LBUTTONUP, 0, MAKELPARAM(60, 50), nullptr);
    // The placement is still read after it has finished, so the view has to keep the object beyond
    // the last message.
    EXPECT_FALSE(manager->IsObjectRegistered(&placement->GetFeedback()));
    EXPECT_FALSE(manager->IsObjectRegistered(&placement->GetFloatingText()));
    EXPECT_EQ(model->GetChildren(model->GetActiveLayer()).size(), 1u);
}

TEST_F(FileCommands, AutomaticPlacementPlacesEveryFileAtOnceEachAsItsOwnStep) {
    std::vector<QvoString> files;
    for (const char* name : {"one.png", "two.png"}) {
        files.push_back(home.Wide(name));
        DecodedBitmap bitmap;
        bitmap.width = bitmap.height = 2;
        bitmap.pixels.assign(4, 0xff00ff00u);
        std::string error;
        ASSERT_TRUE(EncodePngFile(files.back(), bitmap, error)) << error;
    }
    WQZView* view = document->GetFirstQZView();
    ASSERT_NE(view, nullptr);
    app->SetActiveView(view);
    const size_t before = model->GetChildren(model->GetActiveLayer()).size();
    ASSERT_EQ(document->Import(0,
                               [&](ImportPlacement& placement) {
                                   placement.SetFiles(files);
                                   // Makes Import place the files before it returns. No message is
                                   // sent, and the view must not be left in the import state.
                                   placement.SetAutomaticPlacement(true);
                                   return true;
                               }),
              0);
    EXPECT_EQ(model->GetChildren(model->GetActiveLayer()).size(), before + 2);
    EXPECT_NE(view->GetStateMachine().GetState(0)->Identifier(), CStateImport::kStateId);
    EXPECT_EQ(document->GetTransactionMgr()->GetUndoNames().size(), 2u);
}

TEST_F(FileCommands, APlacementIsTakenOverWholeAndABusyViewStartsNoOther) {
    WQZView* view = document->GetFirstQZView();
    ASSERT_NE(view, nullptr);
    app->SetActiveView(view);
    ImportPlacement from(view);
    from.SetName(L"Import");
    from.SetUsageTag(L"Import");
    from.SetScaleOutlines(true);
    from.SetFiles({home.Wide("a.png"), home.Wide("b.png")});
    ImportPlacement to(view);
    // A null source is refused with 1 and leaves the placement empty.
    EXPECT_EQ(to.CopyFrom(nullptr), 1);
    EXPECT_TRUE(to.GetFiles().empty());
    ASSERT_EQ(to.CopyFrom(&from), 0);
    EXPECT_EQ(to.GetFiles(), from.GetFiles());
    EXPECT_EQ(to.GetName(), L"Import");
    EXPECT_TRUE(to.GetScaleOutlines());
    // Having taken over waiting files makes the copy busy, without any message or Import call.
    EXPECT_TRUE(to.IsBusy());

    const std::vector<QvoString> files = {home.Wide("a.png")};
    auto start = [&] {
        return document->Import(0, [&](ImportPlacement& placement) {
            placement.SetFiles(files);
            return true;
        });
    };
    ASSERT_EQ(start(), 0);
    // A result of 1 means refused: a view holds one waiting placement at a time. The named picture
    // is never written, which does not matter because nothing is placed here.
    EXPECT_EQ(start(), 1) << "the first placement still waits";
}

namespace {

class NotesChangingExporter : public IExternalExporter {
public:
    bool AcceptsFilter(int) override { return true; }
    // Tampers with the notes in two ways, through the output parameter and in the document itself,
    // so the test covers both routes by which they could be lost.
    bool Export(WQZDoc& document, const QvoString& file, int, QvoString& notes) override {
        exported = file;
        notes = L"notes of the exported data";
        document.SetNotes(L"changed while exporting");
        return true;
    }
    QvoString exported;
};

}  // namespace

TEST_F(FileCommands, AnExportKeepsTheDocumentsNotes) {
    AddRectangle(model->GetActiveLayer());
    document->SetNotes(L"my notes");
    NotesChangingExporter exporter;
    // Registers a local object by its address; TearDown takes it out again.
    SetExternalExporter(&exporter);
    Queue(AnswerKind::File, home.Wide("out.png"));
    Run(L"OnExport");
    EXPECT_EQ(exporter.exported, home.Wide("out.png"));
    EXPECT_EQ(document->GetNotes(), QvoString(L"my notes"));
}

TEST_F(FileCommands, TheExportDialogComesBackForARefusedFileAndACancelEndsIt) {
    AddRectangle(model->GetActiveLayer());
    // A folder whose name ends like a picture file: the extension is acceptable, but nothing can
    // be written there.
    const QvoString folder = home.Wide("folder.png");
    ASSERT_EQ(::mkdir(folder.ToUtf8().c_str(), 0700), 0);
    // The refused folder uses one file answer and one Ok for the warning, then the dialog asks
    // again and takes the next file.
    Queue(AnswerKind::File, folder);
    Queue(AnswerKind::Ok);  // the warning
    Queue(AnswerKind::File, home.Wide("chosen.png"));
    Run(L"OnExport");
    EXPECT_TRUE(SystemIO::File::Exists(home.Wide("chosen.png")));
    EXPECT_TRUE(Shown(L"folder"));

    Queue(AnswerKind::File, folder);
    Queue(AnswerKind::Ok);
    Run(L"OnExport");  // refused, then no answer: cancelled, not asked forever
    EXPECT_EQ(Framework::AnswerQueue::Size(), 0u);
}

// Separators and the colon turn into "_", and leading dots are dropped: "../../etc/passwd" loses
// its first two dots and becomes "_.._etc_passwd". Characters outside ASCII become one "_" each in
// the last row, and an empty title is replaced by "Drawing". A title of 100 characters is cut to
// 64 before the 4 of the extension are added.
TEST(MailFileName, IsAPlainNameInTheTemporaryFolder) {
    struct Case {
        const wchar_t* title;
        const wchar_t* name;
    } cases[] = {{L"Drawing 1", L"Drawing 1.jpg"},
                 {L"../../etc/passwd", L"_.._etc_passwd.jpg"},
                 {L"..hidden", L"hidden.jpg"},
                 {L"", L"Drawing.jpg"},
                 {L"a\\b:c", L"a_b_c.jpg"},
                 {L"日本", L"__.jpg"}};
    for (const Case& c : cases)
        EXPECT_EQ(DocumentExport::MailFileName(c.title, L".jpg"), QvoString(c.name)) << QvoString(c.title).ToUtf8();
    EXPECT_EQ(DocumentExport::MailFileName(QvoString(std::wstring(100, L'x')), L".jpg").length(), 64u + 4u);
}

namespace {

class MergingSource : public WDataMergeDS {
public:
    // Takes the name under which the merge source is looked up, so the print finds this one, which
    // always has fields and counts its preparations.
    MergingSource() { SetDataSourceName(L"WDataMergeDS"); }
    bool HasMergeFields() const override { return true; }
    void PreparePrint() override { ++prepared; }
    int prepared = 0;
};

}  // namespace

TEST_F(FileCommands, TheMergeAnswerDecidesWhatPrints) {
    AddRectangle(model->GetActiveLayer());
    // Links the document to the fixture's context, where the print looks for the merge source and
    // its question.
    document->SetOwnDataContext(nullptr, context.get());
    auto* merge = new MergingSource();
    ASSERT_TRUE(context->AddDataSource(merge));
    document->GetPrnDocument().Settings().file = home.Wide("merge.pdf");

    // Without the question's data source nothing prints.
    EXPECT_FALSE(source->RunPrint(false, 0xFFFFFFFFu));
    auto* query = new WDataMergeQueryOnPrintDlgDS();
    query->SetDataSourceName(L"WDataMergeQueryOnPrintDlgDS");
    ASSERT_TRUE(context->AddDataSource(query));
    struct Case {
        uint32_t answer;
        bool result;
        int prepared;
        // The rows depend on their order. The counter adds up over the loop, so the 1 in the last
        // row comes from the row before it, and the file, once printed, would stay for later rows.
        // Answer 2 does nothing, 1 prepares the merge, and 0 goes on to print.
        bool printed;
    } cases[] = {{2, true, 0, false}, {1, true, 1, false}, {0, true, 1, true}};
    for (const Case& c : cases) {
        query->SetAnswer(c.answer);
        // The queued Cancel just closes the dialog; what happens next follows the answer set in
        // the data source.
        Queue(AnswerKind::Cancel);  // the merge question
        if (c.answer == 0) Queue(AnswerKind::Ok), Queue(AnswerKind::File, home.Wide("merge.pdf"));
        EXPECT_EQ(source->RunPrint(false, 0xFFFFFFFFu), c.result) << c.answer;
        EXPECT_EQ(merge->prepared, c.prepared) << c.answer;
        EXPECT_EQ(SystemIO::File::Exists(home.Wide("merge.pdf")), c.printed) << c.answer;
    }
    // Undone here because TearDown destroys the context before the document is closed.
    document->SetOwnDataContext(nullptr, nullptr);
}

TEST_F(FileCommands, SaveAsTemplateOffersOnlyTheTemplateFormat) {
    AddRectangle(model->GetActiveLayer());
    // The name has no extension, so the one added shows which format was chosen.
    Queue(AnswerKind::File, home.Wide("letterhead"));
    Run(L"OnSaveAsTemplate");
    const QvoString written = home.Wide("letterhead.") + FLTGetDefaultExtension(FILTER_TEMPLATE);
    EXPECT_TRUE(SystemIO::File::Exists(written)) << written.ToUtf8();

    // Save As offers every format: the name's own extension chooses it.
    Queue(AnswerKind::File, home.Wide("picture.png"));
    Run(L"SaveAs");
    EXPECT_TRUE(SystemIO::File::Exists(home.Wide("picture.png")));
}

TEST_F(FileCommands, PreviewImpositionAndServiceBureauShowTheirDialogsAndPrintNothing) {
    // The same commands run twice: on an empty document they report that there is nothing to
    // print, and with one rectangle they open their dialogs.
    const wchar_t* commands[] = {L"OnPrintPreview", L"OnImpositionTools", L"OnPrepareForServiceBureau"};
    for (const wchar_t* command : commands) {
        ClearShownUserMessages();
        Run(command);
        EXPECT_TRUE(Shown(L"nothing")) << "an empty document: " << QvoString(command).ToUtf8();
    }
    AddRectangle(model->GetActiveLayer());
    for (const wchar_t* command : commands) {
        ClearShownUserMessages();
        Queue(AnswerKind::Ok);
        Run(command);
        EXPECT_EQ(Framework::AnswerQueue::Size(), 0u) << "its dialog took the answer: " << QvoString(command).ToUtf8();
        // Reading the list after Ok shows that the dialog ended without a message.
        EXPECT_TRUE(ShownUserMessages().empty());
    }
}

TEST_F(FileCommands, NothingIsImportedOntoALockedLayer) {
    TRANSACTION* t = TRACreateTransaction(document, 2, L"Lock");
    // The node's data is copied, changed and set back inside a transaction, so the other flags of
    // the layer stay as they were.
    NodeData layer = *model->GetData(model->GetActiveLayer());
    layer.flags |= NODE_LOCKED;
    model->SetData(model->GetActiveLayer(), layer);
    TRALogTransaction(t);
    Queue(AnswerKind::Ok);  // the warning
    Queue(AnswerKind::File, home.Wide("never-asked.png"));
    Run(L"OnImport");
    EXPECT_TRUE(Shown(L"locked"));
    // The warning took the Ok and the file answer is left over.
    EXPECT_EQ(Framework::AnswerQueue::Size(), 1u) << "the import dialog was not shown";
}

TEST_F(FileCommands, SaveAsAndExportRunFromThePageSorterAndKeepIt) {
    AddRectangle(model->GetActiveLayer());
    WQZView* view = document->GetFirstQZView();
    ASSERT_NE(view, nullptr);
    app->SetActiveView(view);
    ASSERT_TRUE(view->GetStateMachine().EnterState(CStateViewPageSorter::kStateId));
    // The commands act on the active state machine, so the test first makes sure that it is the
    // one showing the page sorter.
    ASSERT_EQ(SMGetActiveStateMachine(), &view->GetStateMachine());
    struct Case {
        const wchar_t* command;
        const char* file;
        bool keepsSorter;
    } cases[] = {{L"SaveAs", "sorted.pxa", true},
                 {L"OnExport", "sorted.png", true},
                 {L"OnSaveBitmapAs", "bitmap.png", false}};
    for (const Case& c : cases) {
        Queue(AnswerKind::File, home.Wide(c.file));
        Run(c.command);
        EXPECT_TRUE(SystemIO::File::Exists(home.Wide(c.file))) << c.file;
        EXPECT_EQ(view->IsPageSorter(), c.keepsSorter) << c.file;
    }
}

TEST_F(FileCommands, ASaveOrPrintAlreadyRunningIsNotStartedAgain) {
    AddRectangle(model->GetActiveLayer());
    struct Case {
        int runningKind;
        const wchar_t* command;
    } cases[] = {{3, L"Save"}, {2, L"OnPrint"}};
    for (const Case& c : cases) {
        // Pretends that a task of this kind is running. EndTask has to follow with the same kind,
        // or the next command would still find it busy.
        DocumentTaskProgress::BeginTask(c.runningKind);
        Queue(AnswerKind::Ok);
        Queue(AnswerKind::File, home.Wide("twice.pdf"));
        Run(c.command);
        DocumentTaskProgress::EndTask(c.runningKind);
        // Both answers are still there, so the command returned before showing a dialog.
        EXPECT_EQ(Framework::AnswerQueue::Size(), 2u) << "nothing asked: " << QvoString(c.command).ToUtf8();
        Framework::AnswerQueue::Clear();
    }
}
