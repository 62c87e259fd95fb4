/*
 * Follows a path from the file name to an open document: finding one that is already open, asking
 * before a reload, reading a file, and reporting what went wrong. The open command is driven
 * through a dialog runner that fills in a name list, and templates pass through a second dialog
 * with its own runner. Failures are checked by the recorded messages, the document count and the
 * release of held events. Some helpers are tested directly, namely the search for open documents,
 * the choice of unique paths and the splitting of the name list.
 */
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZApp/DocumentPaths.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Utilities/File.h"

using DocumentsOpening = DocsTest;

TEST_F(DocumentsOpening, AMissingFileReportsThatItDoesNotExistAndGivesNothing) {
    // Wide only builds the path, while Touch also creates the file, so this one does not exist.
    EXPECT_EQ(app->OpenDocumentFile(home.Wide("missing.pxa")), nullptr);
    // An ASSERT, because the next line reads the first message and there must be one.
    ASSERT_EQ(CountMessages(UserMessageKind::Error), 1);
    EXPECT_TRUE(ShownUserMessages()[0].text.Contains(L"the file does not exist"));
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_TRUE(EventsFlow());
}

TEST_F(DocumentsOpening, AFileThatNoFilterReadsReportsAReadError) {
    // Not empty (an empty file opens as a new document), and no picture inside.
    QvoString path = home.Touch("in/picture.png");
    ASSERT_TRUE(SystemIO::File::WriteAll(path, "not a picture"));
    EXPECT_EQ(app->OpenDocumentFile(path), nullptr);
    EXPECT_EQ(CountMessages(UserMessageKind::Error), 1);
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_TRUE(EventsFlow());
}

TEST_F(DocumentsOpening, AnOpenModifiedDocumentAsksBeforeReloadAndNoKeepsItsChanges) {
    QvoString path = home.Touch("in/open.pxa");
    WQZDoc* document = OpenLoadedDocument(path);
    document->SetModifiedFlag(true);
    bool heldWhileAsking = false;
    int questions = 0;
    // Plays the user who answers No. The message must name the file, and the probe sent from here
    // shows that events are held while the question is open.
    SetUserAnswerSource([&](const UserMessage& message, int buttons) {
        ++questions;
        EXPECT_EQ(buttons, 4);
        EXPECT_TRUE(message.text.Contains(path.view()));
        heldWhileAsking = recorder->ProbeIsHeld();
        return int(kAnswerNo);
    });
    // No means that the open document itself is returned, without a reload that would throw its
    // changes away.
    EXPECT_EQ(app->OpenDocumentFile(path), document);
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(heldWhileAsking);
    // The unsaved changes stay marked as such.
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(DocumentCount(), 1);
    EXPECT_TRUE(EventsFlow());
}

TEST_F(DocumentsOpening, ADocumentMarkedDirtyIsReturnedWithoutAQuestion) {
    QvoString path = home.Touch("in/marked.pxa");
    WQZDoc* document = OpenLoadedDocument(path);
    document->SetModifiedFlag(true);
    // The document is modified as in the test before, but this mark lets it through without the
    // question. The call uses the mark up, so it is false afterwards.
    document->SetMarkNewDocumentDirty(true);
    EXPECT_EQ(app->FindOrActivateOpenDocument(path), document);
    EXPECT_EQ(CountMessages(UserMessageKind::Question), 0);
    EXPECT_FALSE(document->GetMarkNewDocumentDirty());
}

TEST_F(DocumentsOpening, FindingAnOpenDocumentBringsItsViewToTheFront) {
    WQZDoc* first = app->CreateBlankDocument();
    first->SetPathName(home.Wide("first.pxa"));
    WQZDoc* second = app->CreateBlankDocument();
    ASSERT_EQ(app->GetActiveDocument(), second);
    // The path differs from the stored one in case alone and must still match. The second document
    // was in front before, so the change of the active document is visible.
    EXPECT_EQ(app->FindOrActivateOpenDocument(home.Wide("FIRST.pxa")), first);
    EXPECT_EQ(app->GetActiveDocument(), first);
}

TEST_F(DocumentsOpening, FindOpenDocumentSkipsDocumentsWhoseFileDidNotLoad) {
    // Has the path but never loaded a file, so a search by that path must not offer it.
    auto* unloaded = new WQZDoc();
    app->AddDocument(unloaded);
    unloaded->SetPathName(L"/d/a.pxa");
    EXPECT_EQ(FindOpenDocument(L"/d/a.pxa"), nullptr);
    WQZDoc* loaded = OpenLoadedDocument(L"/d/b.pxa");
    EXPECT_EQ(FindOpenDocument(L"/d/b.pxa"), loaded);
}

TEST_F(DocumentsOpening, UniquePathsCountFromTheNameSplitOffFirst) {
    // Two different things occupy a name here: a.pxa exists on disk, and a_1.pxa is the path of an
    // open document without a file. From a.pat the search therefore tries a.pxa, then a_1.pxa, and
    // settles on a_2.pxa.
    home.Touch("d/a.pxa");
    OpenLoadedDocument(home.Wide("d/a_1.pxa"));
    QvoString path = home.Wide("d/a.pat");
    MakeUniqueDocumentPath(path);
    EXPECT_EQ(path, home.Wide("d/a_2.pxa"));

    // Nothing occupies b.pxa, so the extension is replaced and no number is added.
    QvoString free = home.Wide("d/b.png");
    MakeUniqueDocumentPath(free);
    EXPECT_EQ(free, home.Wide("d/b.pxa"));
}

TEST_F(DocumentsOpening, UniquePathsAcceptBackslashFolders) {
    QvoString path = L"C:\\d\\a.pat";
    MakeUniqueDocumentPath(path);
    EXPECT_EQ(path, L"C:\\d\\a.pxa");
}

TEST_F(DocumentsOpening, TheOpenCommandReportsAnInvalidFileAndGoesOnWithTheOthers) {
    QvoString folder = home.Wide("pick/");
    ASSERT_TRUE(SystemIO::File::WriteAll(home.Touch("pick/b.png"), "not a picture"));
    WQZOpenImport::SetOpenDialogRunner([&](WQZOpenImport::OpenDialogResult& result) {
        // Builds the list for several files: the folder, then each name, with a null after every
        // entry and one more null at the end. The nulls are pushed one by one because appending a
        // literal would stop at them.
        std::wstring list = folder.wstr();
        list.push_back(L'\0');
        for (const wchar_t* name : {L"missing.pxa", L"b.png"}) {
            list += name;
            list.push_back(L'\0');
        }
        list.push_back(L'\0');
        // Copies the whole string with its inner nulls, which the splitting depends on.
        result.names.assign(list.begin(), list.end());
        return true;
    });
    ClearJournal();
    app->OnFileOpen();
    // The missing file is invalid; the other one was tried (and cannot be read).
    EXPECT_EQ(CountMessages(UserMessageKind::Error), 2);
    EXPECT_TRUE(ShownUserMessages()[0].text.Contains(L"missing.pxa"));
    EXPECT_TRUE(ShownUserMessages()[1].text.Contains(L"b.png"));
    EXPECT_TRUE(WQZOpenImport::IsFilterEnabled(1289));
    EXPECT_TRUE(WQZOpenImport::IsFilterEnabled(1314));
    EXPECT_TRUE(EventsFlow());
}

TEST_F(DocumentsOpening, ACancelledTemplateDialogSkipsTheTemplate) {
    QvoString path = home.Touch("pick/t.pxat");
    WQZOpenImport::SetOpenDialogRunner([&](WQZOpenImport::OpenDialogResult& result) {
        // For a single file the list holds the full path and two nulls, with no folder entry.
        std::wstring list = path.wstr();
        list.push_back(L'\0');
        list.push_back(L'\0');
        result.names.assign(list.begin(), list.end());
        return true;
    });
    QvoString title;
    // Looks at the dialog but never calls OnOk, which counts as a cancel. No error is shown, since
    // leaving the dialog is a choice and not a failure.
    SetTemplateDialogRunner([&](WOpenTemplateDS& dialog) {
        title = dialog.GetDlgTitle();
        EXPECT_TRUE(dialog.GetOpenWithContents());
        EXPECT_EQ(dialog.GetOpenType(), WOpenTemplateDS::kNewFromTemplate);
    });
    app->OnFileOpen();
    EXPECT_EQ(title, L"Open " + path);
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_EQ(CountMessages(UserMessageKind::Error), 0);
}

TEST_F(DocumentsOpening, ATemplateWhoseContentsCannotBeReadLeavesNoNewDocument) {
    QvoString path = home.Touch("pick/t.pxe");
    WQZOpenImport::SetOpenDialogRunner([&](WQZOpenImport::OpenDialogResult& result) {
        std::wstring list = path.wstr();
        list.push_back(L'\0');
        list.push_back(L'\0');
        result.names.assign(list.begin(), list.end());
        return true;
    });
    // Accepts the dialog, so the template is really tried. Its contents cannot be read, and the
    // document begun for it must be gone again.
    SetTemplateDialogRunner([](WOpenTemplateDS& dialog) { dialog.OnOk(); });
    app->OnFileOpen();
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_TRUE(EventsFlow());
    EXPECT_EQ(recorder->freezes.back(), false);
}

TEST(DocumentsNameList, SplitsTheFolderAndTheNames) {
    // The length is given because the constructor would otherwise stop at the first null. The
    // literal has 17 written characters, and its own closing null makes 18. The single path below
    // has 10 characters and two nulls, which makes 12.
    std::wstring list = std::wstring(L"/d/\0a.pxa\0b.pxa\0\0", 18);
    std::vector<wchar_t> names(list.begin(), list.end());
    // With false the folder is put before each name; with true the bare names are returned.
    EXPECT_EQ(WQZOpenImport::SplitNameList(names, false), (std::vector<QvoString>{L"/d/a.pxa", L"/d/b.pxa"}));
    EXPECT_EQ(WQZOpenImport::SplitNameList(names, true), (std::vector<QvoString>{L"a.pxa", L"b.pxa"}));
    std::wstring single = std::wstring(L"/d/one.pxa\0\0", 12);
    // A list with one entry is already a full path, so nothing is joined to it.
    EXPECT_EQ(WQZOpenImport::SplitNameList(std::vector<wchar_t>(single.begin(), single.end()), false),
              (std::vector<QvoString>{L"/d/one.pxa"}));
    EXPECT_TRUE(WQZOpenImport::SplitNameList({}, false).empty());
}

TEST_F(DocumentsOpening, ANativeFileTheEngineCannotReadReportsTheReadersReasonUnlessQuiet) {
    QvoString path = home.Touch("in/drawing.pxa");
    EXPECT_EQ(app->OpenDocumentFile(path), nullptr);
    ASSERT_EQ(CountMessages(UserMessageKind::Error), 1);
    EXPECT_TRUE(ShownUserMessages()[0].text.Contains(L"it is damaged: ")) << ShownUserMessages()[0].text.ToUtf8();
    // Empties the list so that the next count covers the quiet call alone.
    ClearShownUserMessages();
    // The last argument keeps the message away, but the result is still null.
    EXPECT_EQ(app->OpenDocumentFile(path, 0, nullptr, L"", true), nullptr);
    EXPECT_EQ(CountMessages(UserMessageKind::Error), 0);
    EXPECT_EQ(DocumentCount(), 0);
}

TEST_F(DocumentsOpening, OpeningAnOpenDocumentAgainAnnouncesIt) {
    QvoString path = home.Touch("in/again.pxa");
    WQZDoc* document = OpenLoadedDocument(path);
    EXPECT_EQ(app->OpenDocumentFile(path), document);
    EXPECT_EQ(document->GetRevertFileName(), path);
    // Announced although no document was created: opening a file that is already open counts as
    // showing it anew.
    EXPECT_EQ(recorder->newDocuments, 1);
}
