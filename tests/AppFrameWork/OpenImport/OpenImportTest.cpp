/*
 * Exercises how files reach the program: handed over by a second launch, sent as command text,
 * named at startup, or picked through the import command. The fixture writes real drawings and
 * pictures under the test's home, and the tests then pass their paths to the entry points and
 * check the return code, the document count, the active document and the messages shown. Hand-over
 * tests need a started server that is polled while the sender waits. Import tests create a blank
 * document first, because the picture or drawing goes into an existing document.
 */
#include <unistd.h>

#include <future>

#include "AppFrameWork/OpenImport/DdeCommands.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/OpenImport/SingleInstance.h"
#include "AppFrameWork/OpenImport/StartupArgumentApply.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Framework/Answers.h"
#include "Dde/DdeCommand.h"
#include "DocEngine/DocFileIO.h"
#include "Filter/BitmapCodec.h"
#include "Tools/ObjectGeometry.h"
#include "Utilities/File.h"
#include "Win32/Clipboard.h"
#include "platform/DocEngine/SampleDrawing.h"
#include "platform/DocEngine/UnitLiterals.h"

using namespace unit_literals;

namespace {

class OpenImport : public DocsTest {
protected:
    // A native drawing with rectangles (two unless told), saved under the home.
    QvoString SavedDrawing(const char* name, int rectangles = 2) {
        // The source document is created directly and deleted before returning, so the file is all
        // that remains. Tests can therefore expect a document count of 0 until they open something
        // themselves.
        auto* source = new WQZDoc();
        source->InitNewDocument();
        SampleDrawing::AddRectangles(*source, rectangles);
        QvoString path = home.Wide(name);
        EXPECT_EQ(WIOSaveTuzmarFile(source, path), WIO_OK);
        delete source;
        return path;
    }
    // A 4 x 2 PNG.
    QvoString Picture(const char* name) {
        DecodedBitmap bitmap;
        bitmap.width = 4, bitmap.height = 2;
        // The pixel vector must hold width times height entries: 4 x 2 = 8.
        bitmap.pixels.assign(8, 0xff0000ffu);
        std::string error;
        QvoString path = home.Wide(name);
        EXPECT_TRUE(EncodePngFile(path, bitmap, error)) << error;
        return path;
    }
    // Serves the channel on this thread while another sends, as a second launch would.
    std::optional<int> SendWhileServing(SingleInstanceServer& server, const QvoString& command) {
        // The send needs a thread of its own because its answer depends on this thread polling the
        // server. std::launch::async is essential: a deferred task would never become ready, so
        // the loop below would spin for ever. Capturing by reference is fine since get() finishes
        // the task before the function returns.
        auto reply = std::async(std::launch::async, [&] {
            return QvoDde::DdeChannelClient::Send(command, server.Channel().GetPath());
        });
        while (reply.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) server.Poll();
        // The result is an optional, and an empty one compares unequal to a number, so callers can
        // compare it directly with the code they expect.
        return reply.get();
    }
};

}  // namespace

TEST_F(OpenImport, ASecondLaunchsOpenRequestReachesTheRunningInstance) {
    const QvoString path = SavedDrawing("sent.pxa");
    SingleInstanceServer server;
    ASSERT_TRUE(server.Start());
    // A path goes through the same two steps as on a real launch: arguments become requests, and
    // requests become command texts. One plain path must yield exactly one command, which is then
    // sent twice.
    std::vector<StartupRequest> requests = BuildStartupRequests({path});
    std::vector<QvoString> commands = BuildHandOverCommands(requests);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(SendWhileServing(server, commands[0]), 1);
    ASSERT_EQ(DocumentCount(), 1);
    EXPECT_EQ(app->GetDocumentList()[0]->GetPathName(), path);
    EXPECT_EQ(app->GetActiveDocument(), app->GetDocumentList()[0]);

    // The same file again is activated, not opened twice.
    EXPECT_EQ(SendWhileServing(server, commands[0]), 1);
    EXPECT_EQ(DocumentCount(), 1);
}

TEST_F(OpenImport, ACommandFromAnotherUserOpensNothing) {
    const QvoString path = SavedDrawing("foreign.pxa");
    SingleInstanceServer server;
    ASSERT_TRUE(server.Start());
    // The check refuses every user id, so a sender running under the test's own account is treated
    // as a foreign one. It has to be installed before the send, and the sender then gets the
    // refusal code instead of a command result.
    server.Channel().SetPeerCheck([](uid_t) { return false; });
    EXPECT_EQ(SendWhileServing(server, QvoDde::FormatDdeCommand(QvoDde::kDdeOpen, path)), QvoDde::kChannelRefused);
    EXPECT_EQ(DocumentCount(), 0);
}

TEST_F(OpenImport, HandOverNeedsARunningInstanceAndSendsAbsolutePaths) {
    // No server is started in this test, and the request list is empty, so nothing is handed over.
    EXPECT_FALSE(HandOverToRunningInstance({}));
    // The first argument is relative and has to be made absolute, because the receiving process
    // may have another working directory. The second names a component source in front of its
    // path, and the command carries the two in reverse order: "Parts;/d/src.pxa" becomes
    // "/d/src.pxa;Parts".
    std::vector<QvoString> commands =
        BuildHandOverCommands(BuildStartupRequests({L"rel/a.pxa", L"COMPSOURCE=Parts;/d/src.pxa"}));
    ASSERT_EQ(commands.size(), 2u);
    std::vector<QvoDde::DdeVerbCall> calls;
    // Two command texts joined together still parse as one sequence, with the calls in the order
    // they were written.
    ASSERT_TRUE(QvoDde::ParseDdeCommand(commands[0] + commands[1], calls));
    EXPECT_EQ(calls[0].index, QvoDde::kDdeOpen);
    // The working directory of the test run is not known here, so only the leading slash and the
    // unchanged tail of the path are checked.
    EXPECT_TRUE(calls[0].argument.StartsWith(L"/"));
    EXPECT_TRUE(calls[0].argument.EndsWith(L"/rel/a.pxa"));
    EXPECT_EQ(calls[1].index, QvoDde::kDdeComponentSource);
    EXPECT_EQ(calls[1].argument, L"/d/src.pxa;Parts");
}

TEST_F(OpenImport, VerbsThatDoNothingAnswerDoneAndAMalformedPrintToPrintsNothing) {
    // These numbers are answered with 1 although nothing is opened, which the document count at
    // the end of the test confirms. A sender thus cannot tell them from a command that did its
    // work.
    for (int index : {2, 4, 5, 6, 7, 9, 13, 99}) EXPECT_EQ(ExecuteDdeCommand(index, L"x"), 1) << index;
    SetUnderUserControl(true);
    // One argument has three comma-separated parts and the other five. Both are answered with 1,
    // yet neither may reach the printing call.
    for (const wchar_t* argument : {L"a.pxa,printer,driver", L"a.pxa,p,d,o,x"}) {
        // Clearing the journal in each pass ties the check below to this one command.
        ClearJournal();
        EXPECT_EQ(ExecuteDdeCommand(QvoDde::kDdePrintTo, argument), 1);
        EXPECT_FALSE(Contains("PrintDocumentToPrinterForCommand"));
    }
    EXPECT_EQ(DocumentCount(), 0);
    // The text lacks its closing parenthesis and bracket. Text that cannot be parsed answers 0,
    // unlike a well-formed command that does nothing, which answers 1.
    EXPECT_EQ(ExecuteDdeCommandText(L"[open(\"x\""), 0);
}

TEST_F(OpenImport, AnEmptyFileOpensAsANewDocumentAndImportsAsNothing) {
    // The file has a picture's extension but no bytes. That is treated as a success with no
    // content, not as a broken picture.
    const QvoString empty = home.Touch("empty.png");
    WQZDoc* document = WQZOpenImport::OpenFile(empty, true, 0, 0, nullptr, nullptr, QvoString());
    ASSERT_NE(document, nullptr);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(recorder->newDocuments, 1);
    // Starting from -1 shows that the call itself writes 0 on success.
    int error = -1;
    EXPECT_EQ(WQZOpenImport::ImportFile(document, empty, 0, 0, &error), 1);
    EXPECT_EQ(error, 0);
    EXPECT_FALSE(document->HasAnyObject());
}

TEST_F(OpenImport, AFileThatDoesNotImportLeavesNoDocumentBehind) {
    const QvoString broken = home.Touch("broken.png");
    // The content must not be empty, since an empty file opens successfully as a new document.
    // Text under a .png name forces the import itself to fail.
    ASSERT_TRUE(SystemIO::File::WriteAll(broken, "no picture here"));
    // Starting from 0 means that a non-zero value can only come from the failed open.
    int status = 0;
    EXPECT_EQ(WQZOpenImport::OpenFile(broken, true, 0, 0, &status, nullptr, QvoString()), nullptr);
    EXPECT_NE(status, 0);
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_EQ(CountMessages(UserMessageKind::Error), 1);
}

TEST_F(OpenImport, ImportingByCommandPutsThePictureIntoTheActiveDocument) {
    WQZDoc* document = app->CreateBlankDocument();
    // Importing differs from opening: the document count stays at 1 and the object lands in the
    // document that was already active.
    EXPECT_EQ(ExecuteDdeCommand(QvoDde::kDdeImport, Picture("in.png")), 1);
    EXPECT_EQ(DocumentCount(), 1);
    EXPECT_TRUE(document->HasAnyObject());
    EXPECT_EQ(ExecuteDdeCommand(QvoDde::kDdeImport, home.Wide("missing.png")), 0);
}

TEST_F(OpenImport, AStartupArgumentNamingAFolderShowsTheFolderText) {
    WQZDoc* document = app->CreateBlankDocument();
    SystemIO::Folder::Create(home.Wide("folder"));
    // Both failing arguments are sent before the messages are read, so message 0 belongs to the
    // folder and message 1 to the missing file.
    EXPECT_EQ(ApplyStartupArgumentToDocument(document->GetFirstQZView(), DroppedFileRecord{home.Wide("folder"), L"", L"", 6}, 0, 0, false, false), 0);
    EXPECT_EQ(ApplyStartupArgumentToDocument(document->GetFirstQZView(), DroppedFileRecord{home.Wide("none.png"), L"", L"", 6}, 0, 0, false, false),
              0);
    ASSERT_EQ(CountMessages(UserMessageKind::Error), 2);
    EXPECT_TRUE(ShownUserMessages()[0].text.Contains(L"folder"));
    EXPECT_TRUE(ShownUserMessages()[1].text.Contains(L"none.png"));
}

TEST_F(OpenImport, AnAppliedFileKeepsItsSizeIsCentredOnThePointAndCarriesItsComponentSource) {
    WQZDoc* document = app->CreateBlankDocument();
    DroppedFileRecord file{Picture("part.png"), L"Draft", L"Parts", 6};
    // The point (100, 50) is where the centre goes, not a corner. With a width of 4 pixels the
    // left edge lies 2 pixels left of 100.
    ASSERT_EQ(ApplyStartupArgumentToDocument(document->GetFirstQZView(), file, 100, 50, false, false), 1);
    CDrawModel& model = *document->GetDrawModel();
    WNodeHandle placed = model.GetFirstSelected();
    ASSERT_FALSE(placed.IsNull());
    std::optional<DocumentRect> box = ObjectBounds(model, placed);
    ASSERT_TRUE(box);
    EXPECT_DOUBLE_EQ((box->left + box->right) / 2, 100);
    EXPECT_DOUBLE_EQ((box->top + box->bottom) / 2, 50);
    // A bitmap pixel is a screen pixel.
    EXPECT_DOUBLE_EQ(box->Width(), 4_px);
    EXPECT_DOUBLE_EQ(box->Height(), 2_px);
    const NodeData* data = model.GetData(placed);
    // With both texts present only the component source is stored.
    EXPECT_EQ(data->properties->at(kComponentSourceProperty), L"Parts");
    EXPECT_EQ(data->properties->count(kWatermarkProperty), 0u);
}

TEST_F(OpenImport, ADrawingOfSeveralObjectsIsPlacedAsOneGroupKeepingTheirPlaces) {
    WQZDoc* document = app->CreateBlankDocument();
    CDrawModel& model = *document->GetDrawModel();
    // The count is taken before the file is applied, so the check at the end measures only the
    // steps that were added, whatever a blank document starts with.
    const size_t steps = document->GetTransactionMgr()->GetUndoNames().size();
    DroppedFileRecord file{SavedDrawing("three.pxa", 3), L"", L"", 6};
    ASSERT_EQ(ApplyStartupArgumentToDocument(document->GetFirstQZView(), file, 300_px, -200_px, false, false), 1);
    // The three rectangles leave a single selected node, the group, and its centre is what lands
    // on the given point. The rectangles themselves are reached as its children.
    ASSERT_EQ(model.GetSelectionCount(), 1);
    const WNodeHandle group = model.GetFirstSelected();
    EXPECT_EQ(model.GetData(group)->objectType, OBJ_GROUP);
    const std::vector<WNodeHandle> members = model.GetChildren(group);
    ASSERT_EQ(members.size(), 3u);
    const std::optional<DocumentRect> box = ObjectBounds(model, group);
    ASSERT_TRUE(box);
    EXPECT_DOUBLE_EQ((box->left + box->right) / 2, 300_px);
    EXPECT_DOUBLE_EQ((box->top + box->bottom) / 2, -200_px);
    // The rectangles stand one unit apart across, as in the file.
    const std::optional<DocumentRect> first = ObjectBounds(model, members[0]);
    for (size_t i = 1; i < members.size(); ++i) {
        const std::optional<DocumentRect> each = ObjectBounds(model, members[i]);
        ASSERT_TRUE(first && each);
        // Offsets are measured from the first member, so the second must lie 1 unit to the right
        // and the third 2. Moving the whole group does not change these differences.
        EXPECT_DOUBLE_EQ(each->left - first->left, double(i));
        EXPECT_DOUBLE_EQ(each->top - first->top, 0);
    }
    // The import and its placing are undone apart: placing is one step.
    EXPECT_EQ(document->GetTransactionMgr()->GetUndoNames().size(), steps + 2);
}

TEST_F(OpenImport, ClipboardFormatsOutsideTheTableMapToNoFilter) {
    // Named formats get their number when they are registered, so the test asks for it by name
    // instead of writing a constant. The same name gives the same number each time.
    EXPECT_EQ(GetImportFilterForClipboardFormat(RegisterClipboardFormatW(L"PNG")), 802);
    EXPECT_EQ(GetImportFilterForClipboardFormat(6), 772);
    EXPECT_EQ(GetImportFilterForClipboardFormat(RegisterClipboardFormatW(L"Something else")), 0);
    // Zero is what a failed registration returns, so it must map to no filter as well.
    EXPECT_EQ(GetImportFilterForClipboardFormat(0), 0);
}

TEST_F(OpenImport, TheImportCommandImportsTheChosenFileAndRemembersItsFolder) {
    WQZDoc* document = app->CreateBlankDocument();
    // An emptied queue stands for a user who chose nothing, so the first request imports nothing
    // and returns 0. The answer pushed later is used by the second request.
    Framework::AnswerQueue::Clear();
    EXPECT_EQ(WQZOpenImport::ImportWithRequest(document->GetFirstQZView(), 0), 0);  // nobody chose a file
    const QvoString picture = Picture("chosen.png");
    Framework::AnswerQueue::Push({Framework::AnswerKind::File, picture});
    EXPECT_EQ(WQZOpenImport::ImportWithRequest(document->GetFirstQZView(), 0), 1);
    EXPECT_TRUE(document->HasAnyObject());
    // The remembered folder ends with a slash, while the home path is given without one.
    EXPECT_EQ(WQZOpenImport::GetLastImportFolder(), home.Wide() + L"/");
    EXPECT_TRUE(WQZOpenImport::IsFilterEnabled(1314));
}

TEST_F(OpenImport, ObjectsAreCountedThroughGroupsLayersAndPages) {
    WQZDoc* document = app->CreateBlankDocument();
    SampleDrawing::AddEveryKind(*document);
    // The group is entered but not counted itself. Starting at the active layer leaves out the
    // guideline on the master layer, which takes the count from 6 to 5.
    const CDrawModel& model = *document->GetDrawModel();
    // Rectangle, ellipse, bitmap, the group's curve and text, and the master layer's guideline.
    EXPECT_EQ(CountObjectsBelow(model, model.GetRoot()), 6);
    EXPECT_EQ(CountObjectsBelow(model, model.GetActiveLayer()), 5);
}

// A file another instance sends that does not open says why, and the
// document that was active stays the one commands act on.
TEST_F(OpenImport, AFailedOpenFromAnotherInstanceKeepsTheActiveDocument) {
    WQZDoc* working = app->CreateBlankDocument();
    ASSERT_EQ(GetActiveDocument(), working);
    const QvoString text = home.Touch("note.txt");
    ASSERT_TRUE(SystemIO::File::WriteAll(text, "plain text"));
    // A drawing cut short: it begins as a drawing's container, its directory is gone.
    const QvoString damaged = SavedDrawing("damaged.pxa");
    // The drawing has to be saved completely before it is cut to its first 100 bytes. Its
    // beginning survives, so it is reported as damaged and not as a foreign file.
    ASSERT_EQ(::truncate(damaged.ToUtf8().c_str(), 100), 0);
    const struct {
        QvoString path;
        const wchar_t* reason;
    } cases[] = {{text, L"it is not a drawing of this program"},
                 {home.Wide("missing.pxa"), L"the file does not exist"},
                 {home.Wide(), L"it is a folder"},
                 {damaged, L"it is damaged"}};
    // The messages are cleared for each case, so exactly one message must come from each failed
    // open. The working document has to stay active after every case, not just after the last.
    for (const auto& c : cases) {
        ClearShownUserMessages();
        EXPECT_EQ(ExecuteDdeCommand(QvoDde::kDdeOpen, c.path), 0) << c.path.ToUtf8();
        ASSERT_EQ(ShownUserMessages().size(), 1u) << c.path.ToUtf8();
        EXPECT_TRUE(ShownUserMessages()[0].text.Contains(c.reason)) << ShownUserMessages()[0].text.ToUtf8();
        EXPECT_EQ(GetActiveDocument(), working) << c.path.ToUtf8();
        EXPECT_EQ(DocumentCount(), 1);
    }
}
