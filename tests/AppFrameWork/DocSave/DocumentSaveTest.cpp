/*
 * Checks how a document is saved, exported, closed and recorded, against real files in a private
 * home folder. Dialogs and questions take their answers from a queue in the order they appear, so
 * a test queues the answers first and then starts the save. The fixture's journal shows which
 * steps ran and in what order, and Arm makes a named step fail. After a save, the tests compare
 * the file's bytes, the modified flag, the path and the lock the document holds on its file, since
 * a save that is refused or fails must leave them as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <utime.h>

#include "AppFrameWork/DocSave/FileVersions.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "Framework/Answers.h"
#include "Framework/Warnings/WarningManager.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/IDrawMacroRecorder.h"
#include "Filter/BitmapCodec.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Utilities/File.h"
#include "platform/DocEngine/SampleDrawing.h"

namespace {

// The path matters only for answers to a file dialog; other kinds leave it empty.
void QueueAnswer(Framework::AnswerKind kind, const QvoString& path = QvoString()) {
    Framework::AnswerQueue::Push({kind, path});
}

std::string FileBytes(const QvoString& path) {
    std::string bytes;
    SystemIO::File::ReadAll(path, bytes);
    return bytes;
}

// Keeps the recorded statements as lines: "Save", "SaveAs <path> SaveOptions",
// "SaveOptions.<member> = <value>".
class LineRecorder : public IDrawMacroRecorder {
public:
    // A statement is gathered piece by piece in m_line and added to lines only by EndStatement.
    // Starting one empties the buffer, so nothing of the statement before it is carried over.
    void BeginStatement() override { m_line.Empty(); }
    void MethodName(const QvoString& name) override { m_line += name; }
    void BeginArgumentList() override {}
    void StringArgument(const QvoString& value) override { m_line += L" " + value; }
    void BoolArgument(bool value) override { m_line += value ? L" True" : L" False"; }
    void VariableArgument(const QvoString& variable) override { m_line += L" " + variable; }
    // Structures and their members go straight into lines, past m_line. They therefore stand
    // before the statement that uses them, which is added when it ends.
    void CreateStructure(const QvoString& creator, const QvoString& variable, const QvoString&) override {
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

}  // namespace

// Supplies drawings that are new or already saved, and keeps the shared answer queue empty between
// tests.
class DocumentSave : public DocsTest {
protected:
    // An answer left by another test would be taken by the first dialog here, so the queue is
    // emptied at both ends of a test.
    void SetUp() override {
        DocsTest::SetUp();
        Framework::AnswerQueue::Clear();
    }
    void TearDown() override {
        Framework::AnswerQueue::Clear();
        DocsTest::TearDown();
    }

    // A new document of this program holding one object of every kind.
    WQZDoc* NewDrawing() {
        auto* document = new WQZDoc();
        app->AddDocument(document);
        EXPECT_TRUE(document->OnNewDocument());
        SampleDrawing::AddEveryKind(*document);
        // Set explicitly, so that a save has something to do whether or not adding the objects
        // marks the document.
        document->SetModifiedFlag(true);
        return document;
    }

    // Saves a new drawing under `name` through the save-as dialog.
    WQZDoc* SavedDrawing(const std::string& name, QvoString* path) {
        WQZDoc* document = NewDrawing();
        *path = home.Wide(name);
        // The answer must be in the queue before DoSaveAs opens its dialog; a dialog that finds
        // none counts as cancelled.
        QueueAnswer(Framework::AnswerKind::File, *path);
        EXPECT_EQ(document->DoSaveAs(true), 1);
        return document;
    }

    static bool Asked(const wchar_t* fragment) {
        for (const UserMessage& message : ShownUserMessages())
            if (message.text.view().find(fragment) != std::wstring_view::npos) return true;
        return false;
    }
};

TEST_F(DocumentSave, SaveAsWritesTheDrawingThatReopensEqualAndTheDocumentTakesTheFile) {
    QvoString path;
    WQZDoc* document = SavedDrawing("every.pxa", &path);
    // Taken while the document is still open. Comparing this text with that of the reopened
    // document compares the content of the drawings, not the objects in memory.
    const std::string written = DocumentToCanonicalXml(document);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetPathName(), path);
    EXPECT_TRUE(document->GetLastSaveSucceeded());
    EXPECT_TRUE(document->HasFile());
    EXPECT_TRUE(document->IsFileLocked());
    EXPECT_TRUE(SystemIO::File::IsOpenElsewhere(path)) << "the document keeps its file locked";
    EXPECT_NE(document->GetStoredFileTime(), 0);
    // The order matters: the dialog has to supply the target before the writer runs.
    EXPECT_TRUE(InOrder({"WQZDoc::DoSaveAs", "RunExportDialog", "WIOSaveTuzmarFile"}));

    // The document lets go of its file here, so that the reopening below reads it from disk as a
    // fresh document would.
    ASSERT_TRUE(document->Close(0));
    EXPECT_FALSE(SystemIO::File::IsOpenElsewhere(path)) << "closing releases the lock";
    WQZDoc* reopened = app->OpenDocumentFile(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(DocumentToCanonicalXml(reopened), written);

    // A plain save of the reopened document writes in place without a dialog.
    SampleDrawing::AddEveryKind(*reopened);
    reopened->SetModifiedFlag(true);
    // The first save left a dialog entry in the journal; without clearing it the check below would
    // find that one.
    ClearJournal();
    EXPECT_TRUE(reopened->OnSaveDocument());
    EXPECT_FALSE(Contains("RunExportDialog"));
    EXPECT_FALSE(reopened->IsModified());
    // PK is the signature of the ZIP container in which the drawing is stored.
    EXPECT_NE(FileBytes(path).find("PK"), std::string::npos);
}

TEST_F(DocumentSave, ACancelledDialogWritesNothingAndKeepsTheChanges) {
    WQZDoc* document = NewDrawing();
    EXPECT_FALSE(document->OnSaveDocument()) << "nobody answers the dialog: cancelled";
    EXPECT_TRUE(document->IsModified());
    EXPECT_FALSE(Contains("WIOSaveTuzmarFile"));
}

TEST_F(DocumentSave, AFailedWriteLeavesThePreviousFileAndTheDocumentModified) {
    QvoString path;
    WQZDoc* document = SavedDrawing("keep.pxa", &path);
    // The bytes are kept because the test is about the old file surviving, not merely about a file
    // being there.
    const std::string before = FileBytes(path);
    SampleDrawing::AddEveryKind(*document);
    document->SetModifiedFlag(true);

    // The writer itself is made to fail, after the target has been accepted.
    Arm("WIOSaveTuzmarFile");
    EXPECT_FALSE(document->OnSaveDocument());
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_TRUE(document->IsModified());
    EXPECT_FALSE(document->GetLastSaveSucceeded());
    EXPECT_EQ(CountMessages(UserMessageKind::Error), 1) << "the user learns that nothing was saved";
    // The lock has to be held again after a failure too, or another program could change the file
    // behind the open document.
    EXPECT_TRUE(SystemIO::File::IsOpenElsewhere(path)) << "the old file is locked again";
    EXPECT_EQ(document->GetPathName(), path);
}

TEST_F(DocumentSave, ATargetWhoseFolderTakesNoTemporaryFileIsRefusedBeforeWriting) {
    QvoString path;
    WQZDoc* document = SavedDrawing("full.pxa", &path);
    const std::string before = FileBytes(path);
    document->SetModifiedFlag(true);
    Arm("WIOCheckBackupPath");
    // Saving the drawing the first time put a write into the journal, which would hide that this
    // save stops before the writer.
    ClearJournal();
    EXPECT_FALSE(document->OnSaveDocument());
    EXPECT_FALSE(Contains("WIOSaveTuzmarFile"));
    EXPECT_EQ(CountMessages(UserMessageKind::Warning), 1);
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(SystemIO::File::IsOpenElsewhere(path));
}

TEST_F(DocumentSave, ClosingAModifiedDocumentAsksAndSavesOnYes) {
    WQZDoc* document = NewDrawing();
    // One queued answer serves one question. The result of SaveModified says whether closing may
    // go on: No gives true and leaves the flag set, Cancel gives false.
    QueueAnswer(Framework::AnswerKind::No);
    EXPECT_TRUE(document->SaveModified());
    EXPECT_TRUE(document->IsModified()) << "No closes without saving";
    QueueAnswer(Framework::AnswerKind::Cancel);
    EXPECT_FALSE(document->SaveModified());
    const QvoString path = home.Wide("closing.pxa");
    QueueAnswer(Framework::AnswerKind::Yes);
    // The new drawing has no file yet, so Yes leads on to the save-as dialog, which needs a second
    // answer.
    QueueAnswer(Framework::AnswerKind::File, path);
    EXPECT_TRUE(document->SaveModified());
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(SystemIO::File::Exists(path));
    // The closing state lasts only for the call; the document stays usable afterwards.
    EXPECT_FALSE(document->IsClosing());
}

TEST_F(DocumentSave, AReadOnlyTargetAsksAndNoAbandonsTheSave) {
    const QvoString path = home.Wide("locked.pxa");
    ASSERT_TRUE(SystemIO::File::WriteAll(path, "old"));
    // Mode 0444 takes the write permission from everybody, which makes the target read-only.
    ASSERT_EQ(::chmod(path.ToUtf8().c_str(), 0444), 0);
    WQZDoc* document = NewDrawing();
    QueueAnswer(Framework::AnswerKind::File, path);
    // Two answers are used in turn: the dialog takes the path, then the question about the
    // read-only file takes No, and DoSaveAs returns 0.
    QueueAnswer(Framework::AnswerKind::No);
    EXPECT_EQ(document->DoSaveAs(true), 0);
    EXPECT_EQ(FileBytes(path), "old");
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(CountMessages(UserMessageKind::Question), 1);

    // Yes shows the dialog again, where another name is chosen.
    const QvoString other = home.Wide("other.pxa");
    QueueAnswer(Framework::AnswerKind::File, path);
    QueueAnswer(Framework::AnswerKind::Yes);
    // The third answer is for the dialog that Yes brings back. The read-only file keeps its old
    // content, and the document takes the other name.
    QueueAnswer(Framework::AnswerKind::File, other);
    EXPECT_EQ(document->DoSaveAs(true), 1);
    EXPECT_EQ(FileBytes(path), "old");
    EXPECT_EQ(document->GetPathName(), other);
}

TEST_F(DocumentSave, ATargetChangedOnDiskWarnsOnceAndAbandonsTheSave) {
    QvoString path;
    WQZDoc* document = SavedDrawing("shared.pxa", &path);
    // Another program rewrites the file a few seconds later.
    ASSERT_TRUE(SystemIO::File::WriteAll(path, FileBytes(path)));
    // The rewrite put the same bytes back, so only the file time can give the change away. It is
    // moved 5 seconds ahead because a rewrite within the same tick of the file system clock could
    // leave it equal to the time the document stored.
    struct stat info{};
    ASSERT_EQ(::stat(path.ToUtf8().c_str(), &info), 0);
    struct utimbuf later{info.st_atime, info.st_mtime + 5};
    ASSERT_EQ(::utime(path.ToUtf8().c_str(), &later), 0);
    const std::string theirs = FileBytes(path);
    document->SetModifiedFlag(true);
    // Only the messages of the coming save are to be counted.
    ClearShownUserMessages();

    EXPECT_FALSE(document->OnSaveDocument());
    EXPECT_EQ(CountMessages(UserMessageKind::Warning), 1);
    EXPECT_EQ(FileBytes(path), theirs);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(DocumentSave, SavingAnOlderVersionInPlaceAsksOnceAndCancelKeepsEverything) {
    QvoString path;
    WQZDoc* document = SavedDrawing("old.pxa", &path);
    const std::string before = FileBytes(path);
    // Makes the document look as if it came from an older file, so that a save in place would
    // raise its version.
    document->SetFormatVersion(1500);
    document->SetModifiedFlag(true);

    // Cancel has to leave the file, the flag, the lock and the old version number as they were, so
    // that the same save can be tried again below.
    QueueAnswer(Framework::AnswerKind::Cancel);
    EXPECT_FALSE(document->OnSaveDocument());
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(SystemIO::File::IsOpenElsewhere(path));
    EXPECT_EQ(document->GetFormatVersion(), 1500);

    // Ok accepts the newer format: the version goes from 1500 to 2200 and the document is written.
    QueueAnswer(Framework::AnswerKind::Ok);
    EXPECT_TRUE(document->OnSaveDocument());
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetFormatVersion(), 2200);
    ASSERT_NE(FindFileVersion(document->GetSaveVersion()), nullptr);
    // The save version is the identifier of a table row, not a version number, so the number is
    // read through the row.
    EXPECT_EQ(FindFileVersion(document->GetSaveVersion())->version, 2200);
}

TEST_F(DocumentSave, SaveAsToAForeignFormatExportsAndKeepsTheDocumentsOwnFile) {
    QvoString path;
    WQZDoc* document = SavedDrawing("drawing.pxa", &path);
    // Leaves the document with changes that its own file lacks, so the export is made from a state
    // that differs from the file on disk.
    SampleDrawing::AddEveryKind(*document);
    document->SetModifiedFlag(true);
    const QvoString png = home.Wide("drawing.png");
    QueueAnswer(Framework::AnswerKind::File, png);
    EXPECT_EQ(document->DoSaveAs(true), 1);
    DecodedBitmap image;
    std::string error;
    // Decoding the file shows that a real image was written, not just a file with that name.
    EXPECT_TRUE(DecodeBitmapFile(png, image, error)) << error;
    EXPECT_EQ(document->GetPathName(), path) << "an export does not rename the document";
    EXPECT_TRUE(SystemIO::File::IsOpenElsewhere(path)) << "and its file is locked again";
    // A finished export clears the modified flag as well, although the document's own file was not
    // written.
    EXPECT_FALSE(document->IsModified());
}

TEST_F(DocumentSave, AFailedExportIsReportedAndKeepsTheDocumentModified) {
    QvoString path;
    WQZDoc* document = SavedDrawing("source.pxa", &path);
    document->SetModifiedFlag(true);
    // The export filter is made to fail, where the tests of drawing files make the writer fail.
    Arm("FLTExportFile");
    QueueAnswer(Framework::AnswerKind::File, home.Wide("out.pdf"));
    EXPECT_EQ(document->DoSaveAs(true), 0);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(CountMessages(UserMessageKind::Error), 1);
    // A failed export must not leave a partial file under the chosen name.
    EXPECT_FALSE(SystemIO::File::Exists(home.Wide("out.pdf")));
    EXPECT_TRUE(SystemIO::File::IsOpenElsewhere(path)) << "every way out locks the old file again";
}

TEST_F(DocumentSave, AMultiPageDocumentWarnsBeforeASinglePageFormatUnlessSwitchedOff) {
    WQZDoc* document = NewDrawing();
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Page");
    // Makes sure there is more than one page, which is the condition for the warning.
    document->GetDrawModel()->InsertPage(1);
    TRALogTransaction(t);
    QueueAnswer(Framework::AnswerKind::File, home.Wide("one.png"));
    // No answer is queued for the warning, and the export still goes through: it informs the user
    // but does not stop the save.
    EXPECT_EQ(document->DoSaveAs(true), 1);
    EXPECT_EQ(CountMessages(UserMessageKind::Warning), 1);
    ASSERT_FALSE(ShownUserMessages().empty());
    // The name identifies the warning and is also the key it is switched off by below.
    EXPECT_EQ(ShownUserMessages().back().warningName, L"SaveAsMultiPage");

    Framework::WarningManager::SetWarningEnabled(L"SaveAsMultiPage", false);
    ClearShownUserMessages();
    QueueAnswer(Framework::AnswerKind::File, home.Wide("two.png"));
    EXPECT_EQ(document->DoSaveAs(true), 1);
    // The switch is turned on again right after the save and before the checks, so that it does
    // not stay off for later tests.
    Framework::WarningManager::SetWarningEnabled(L"SaveAsMultiPage", true);
    EXPECT_EQ(CountMessages(UserMessageKind::Warning), 0);
    EXPECT_TRUE(SystemIO::File::Exists(home.Wide("two.png")));
}

TEST_F(DocumentSave, APlainSaveInAPatternVersionFallsBackToTheDrawingFormatAndExtension) {
    WQZDoc* document = NewDrawing();
    // An empty file is enough, as the document only takes its path and does not read it here.
    const QvoString pattern = home.Touch("tile.pat");
    document->SetPathName(pattern);
    ASSERT_EQ(document->GetPathName(), pattern);
    // Kind 6 is the pattern format, which is not saveable this way. The plain save has to fall
    // back to kind 1, and with it the extension changes from .pat to .pxa.
    document->SetSaveVersion(DefaultVersionForKind(6)->id);
    ClearJournal();
    EXPECT_EQ(document->DoSaveAs(false), 1);
    EXPECT_FALSE(Contains("RunExportDialog")) << "a plain save asks nothing";
    EXPECT_EQ(document->GetPathName(), home.Wide("tile.pxa"));
    EXPECT_TRUE(SystemIO::File::Exists(home.Wide("tile.pxa")));
    EXPECT_EQ(FileBytes(pattern), "") << "the zero-length file is left alone";
    EXPECT_EQ(FindFileVersion(document->GetSaveVersion())->kind, 1);
}

TEST_F(DocumentSave, TheRecorderWritesAPlainSaveAndASaveAsWithItsOptions) {
    LineRecorder recorder;
    // The recorder lives on the stack, so the application's pointer to it has to be cleared before
    // the test ends.
    app->SetMacroRecorder(&recorder);
    QvoString path;
    WQZDoc* document = SavedDrawing("recorded.pxa", &path);
    // Without a change the plain save might have nothing to write, and its line is expected last.
    document->SetModifiedFlag(true);
    EXPECT_TRUE(document->OnSaveDocument());
    app->SetMacroRecorder(nullptr);
    ASSERT_GE(recorder.lines.size(), 10u);
    EXPECT_EQ(recorder.lines.front(), L"SaveOptions = CreateStructSaveAsOptions");
    EXPECT_EQ(recorder.lines[2], L"SaveOptions.Filter = QZCoreAuto::pxaFilter(1795)");
    EXPECT_EQ(recorder.lines[6], L"SaveOptions.Version = pxaFileVersion(220)");
    EXPECT_EQ(recorder.lines[7], L"SaveOptions.KeepAppearance = True");
    EXPECT_EQ(recorder.lines[8], L"SaveAs " + path + L" SaveOptions");
    EXPECT_EQ(recorder.lines.back(), L"Save");
}

TEST_F(DocumentSave, FileVersionTableAnswersSaveabilityAndDefaults) {
    EXPECT_EQ(FileVersionTable().size(), 83u);
    const FileVersionRow* drawing = DefaultVersionForKind(1);
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->version, 2200);
    // The number holds hundredths of a version, so 2200 is shown as 22.0.
    EXPECT_EQ(VersionDisplayText(*drawing), L"22.0");
    EXPECT_TRUE(IsVersionSaveable(drawing->id));
    EXPECT_FALSE(IsVersionSaveable(DefaultVersionForKind(6)->id)) << "patterns are not saved this way";
    EXPECT_FALSE(IsVersionSaveable(0));
    // Addresses are compared, not contents. If two rows shared an id, the search could return only
    // one of them and the other would fail here.
    for (const FileVersionRow& row : FileVersionTable()) EXPECT_EQ(FindFileVersion(row.id), &row) << "ids are unique";
    EXPECT_EQ(KindOfFilter(1800), 4);
    // Filter and kind have to convert both ways, as 1800 and 4 do here.
    EXPECT_EQ(FilterOfKind(4), 1800);
}

TEST_F(DocumentSave, TheEndOfTheSessionSavesDocumentsWithAFileWithoutAskingAndThenExits) {
    QvoString path;
    WQZDoc* titled = SavedDrawing("session.pxa", &path);
    const std::string before = FileBytes(path);
    TRANSACTION* t = TRACreateTransaction(titled, 1, L"Add");
    // The added rectangle makes the drawing differ from the file, so the bytes must change if the
    // save at the end of the session takes place.
    titled->GetDrawModel()->CreateNode(titled->GetDrawModel()->GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 5, 5));
    TRALogTransaction(t);
    titled->SetModifiedFlag(true);
    // Both documents are open during the broadcasts: one has a file to save to, while the other
    // would need a dialog.
    WQZDoc* untitled = NewDrawing();

    // False means that the session is not ending after all, so nothing may be saved or closed.
    IAppEventBroadcaster::GetInstance().NotifyListeners<bool>(L"OnEndSession", false);
    EXPECT_TRUE(titled->IsModified());  // the session goes on
    EXPECT_FALSE(app->IsCloseRequested());

    // The count is taken just before the real end, so that it covers only what this broadcast
    // shows. A message here would hold up the shutdown.
    const size_t messages = ShownUserMessages().size();
    IAppEventBroadcaster::GetInstance().NotifyListeners<bool>(L"OnEndSession", true);
    EXPECT_FALSE(titled->IsModified());
    EXPECT_NE(FileBytes(path), before);
    EXPECT_TRUE(untitled->IsModified());  // no save dialog at the end of a session
    EXPECT_EQ(ShownUserMessages().size(), messages);
    EXPECT_TRUE(app->IsCloseRequested());
}

namespace {

TEST_F(DocumentSave, EmbeddingClientSaveCommandsRunTheSaveAsFlowAndOthersDoNothing) {
    WQZDoc* document = NewDrawing();
    for (uint32_t other : {2u, 7u, 99u}) {
        // The answer serves as a probe: a command that opened a dialog would take it from the
        // queue, so a size of 1 afterwards shows that none did.
        QueueAnswer(Framework::AnswerKind::File, home.Wide("never.pxa"));
        document->OnExecOleCmd(other);
        EXPECT_EQ(Framework::AnswerQueue::Size(), 1u) << other;
        Framework::AnswerQueue::Clear();
    }
    EXPECT_FALSE(SystemIO::File::Exists(home.Wide("never.pxa")));
    // Both commands lead to the save-as dialog, and each gets its own target so that the second
    // file cannot be mistaken for the first.
    for (uint32_t saveAs : {4u, 5u}) {
        const QvoString path = home.Wide(saveAs == 4 ? "as.pxa" : "copy.pxa");
        QueueAnswer(Framework::AnswerKind::File, path);
        document->OnExecOleCmd(saveAs);
        EXPECT_TRUE(SystemIO::File::Exists(path)) << saveAs;
    }
    // Open: the open dialog takes the answer and opens the file.
    ASSERT_TRUE(std::filesystem::copy_file(home.Wide("copy.pxa").ToUtf8(), home.Wide("other.pxa").ToUtf8()));
    // The file is a copy under a name that no open document has, so the document found below must
    // have been opened by the command.
    QueueAnswer(Framework::AnswerKind::File, home.Wide("other.pxa"));
    document->OnExecOleCmd(1);
    // An empty queue shows that the open dialog took the answer.
    EXPECT_EQ(Framework::AnswerQueue::Size(), 0u);
    WQZDoc* opened = app->FindOrActivateOpenDocument(home.Wide("other.pxa"));
    EXPECT_NE(opened, nullptr);
    EXPECT_NE(opened, document);
}

TEST_F(DocumentSave, ADeclinedDocumentServiceIsNotTakenAsRunAndReportsNoProgress) {
    WQZDoc* document = NewDrawing();
    // Remembered so that the declined service can be shown to leave the flag as it was, whatever
    // NewDrawing set.
    const bool modified = document->IsModified();
    EXPECT_FALSE(document->RunDocumentService());
    EXPECT_EQ(document->IsModified(), modified);
    // Progress reported for the document, here 50, gives 0 back.
    EXPECT_EQ(WQZDoc::ReportDocumentProgress(50, 0, document), 0);
}

}  // namespace
