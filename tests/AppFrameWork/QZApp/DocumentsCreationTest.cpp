/*
 * Checks the ways in which the application makes a document: blank, of a given view kind, through
 * the dialog, and from a file. Creation holds back events and switches deep freeze on, and both
 * have to be undone whether it succeeds, is cancelled or fails. That is why many tests end by
 * checking that events flow and that the last freeze value is false. The dialog is answered by a
 * runner set in the test, and failures are seen as a null result and a document count of zero. The
 * last tests cover node changes, view deactivation and a second window on one document.
 */
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "Binding/DataSourceAccess.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/QZApp/DocumentPaths.h"

using DocumentsCreation = DocsTest;

TEST_F(DocumentsCreation, ABlankDocumentIsRegisteredWithAnActiveView) {
    WQZDoc* document = app->CreateBlankDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(DocumentCount(), 1);
    EXPECT_FALSE(document->IsTemporary());
    EXPECT_TRUE(document->DidFileLoad());
    ASSERT_NE(document->GetFirstQZView(), nullptr);
    EXPECT_EQ(app->GetActiveView(), document->GetFirstQZView());
    EXPECT_EQ(app->GetActiveDocument(), document);
    EXPECT_FALSE(document->GetTitle().IsEmpty());
    // The blank document disables events before deep freeze goes on, so the
    // listeners see only the merged final state.
    EXPECT_EQ(recorder->freezes, (std::vector<bool>{false}));
    EXPECT_TRUE(EventsFlow());
}

TEST_F(DocumentsCreation, ANewDocumentTakesTheActiveViewsKindWhenGivenNone) {
    WQZDoc* first = app->CreateDocument(L"", L"view-kind-A", false);
    ASSERT_NE(first, nullptr);
    // The kind is left empty, so it comes from the active view, which is the one the first
    // document has just opened.
    WQZDoc* second = app->CreateDocument(L"", L"", false);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetFirstQZView()->GetViewGuid(), L"view-kind-A");
}

TEST_F(DocumentsCreation, EventsAreHeldWhileTheDialogIsShownAndFlowAfterwards) {
    bool heldDuringDialog = false;
    SetNewDocumentDialogRunner([&](NewDocumentSettings&) {
        // Sends one probe from inside the dialog and notes that it did not arrive. The same probe
        // is counted again below, after its delivery.
        heldDuringDialog = recorder->ProbeIsHeld();
        return true;
    });
    WQZDoc* document = app->CreateNewDocument(false, true, L"", L"");
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(heldDuringDialog);
    // Has to be read before EventsFlow, which sends a probe of its own and would make this 2.
    EXPECT_EQ(recorder->probes, 1);  // the held probe was delivered at the end
    EXPECT_TRUE(EventsFlow());
    EXPECT_EQ(recorder->freezes.back(), false);
}

TEST_F(DocumentsCreation, ACancelledDialogCreatesNothingAndReleasesTheEvents) {
    SetNewDocumentDialogRunner([&](NewDocumentSettings&) {
        // The result is not needed; the call leaves one probe waiting, to show below that
        // cancelling delivers it too.
        recorder->ProbeIsHeld();
        return false;
    });
    EXPECT_EQ(app->CreateNewDocument(true, true, L"", L""), nullptr);
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_EQ(recorder->probes, 1);
    EXPECT_TRUE(EventsFlow());
}

// No runner is set here, and the fixture's reset left an empty one. That counts as a cancel, so
// nothing is created or announced.
TEST_F(DocumentsCreation, NobodyAnsweringTheDialogCancels) {
    app->NewDocumentFromDialog(L"", L"");
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_EQ(recorder->newDocuments, 0);
}

TEST_F(DocumentsCreation, NewFromDialogAnnouncesTheNewDocument) {
    SetNewDocumentDialogRunner([](NewDocumentSettings& settings) {
        // The runner edits the settings in place, and the name given here comes back as the
        // document's title.
        settings.name = L"Poster";
        return true;
    });
    app->NewDocumentFromDialog(L"", L"");
    ASSERT_EQ(DocumentCount(), 1);
    EXPECT_EQ(app->GetDocumentList()[0]->GetTitle(), L"Poster");
    EXPECT_EQ(recorder->newDocuments, 1);
    EXPECT_TRUE(EventsFlow());
}

TEST_F(DocumentsCreation, AFileTheEngineCannotReadGivesNoDocumentAndUndoesFreezeAndEvents) {
    QvoString path = home.Touch("in/broken.pxa");
    EXPECT_EQ(app->CreateDocument(path, L"", true), nullptr);
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_EQ(app->GetActiveDocument(), nullptr);
    // Both values arrive here, unlike for a blank document, whose listeners see only the final
    // false. The failed read must still send that false, or the application would stay frozen.
    EXPECT_EQ(recorder->freezes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(EventsFlow());
}

TEST_F(DocumentsCreation, OpeningAFileAsANewDocumentThatCannotBeReadGivesNothing) {
    QvoString path = home.Touch("in/source.pxa");
    EXPECT_EQ(app->OpenFileAsNewDocument(path, L"Copy", nullptr), nullptr);
    EXPECT_EQ(DocumentCount(), 0);
    // An empty path is refused as well, with the same null result.
    EXPECT_EQ(app->OpenFileAsNewDocument(L"", L"Copy", nullptr), nullptr);
    EXPECT_TRUE(EventsFlow());
    EXPECT_EQ(recorder->freezes.back(), false);
}

TEST_F(DocumentsCreation, NewDocumentFromAFileThatCannotBeImportedLeavesNoDocument) {
    QvoString path = home.Touch("in/picture.png");
    app->NewDocumentFromFile(path, true);
    EXPECT_EQ(DocumentCount(), 0);
    // The announcement must not be sent for a document that does not stay.
    EXPECT_EQ(recorder->newDocuments, 0);
    EXPECT_TRUE(EventsFlow());
}

TEST_F(DocumentsCreation, NewDocumentFromAnUnreadableDrawingWithContentsLeavesNoDocument) {
    QvoString path = home.Touch("in/drawing.pxa");
    // The true asks for the drawing's contents. As they cannot be read, the new document is
    // withdrawn again; compare the call with false further down, which keeps it.
    app->NewDocumentFromFile(path, true);
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_TRUE(EventsFlow());
    EXPECT_EQ(recorder->freezes.back(), false);
}

TEST_F(DocumentsCreation, NewDocumentFromNoFileIsABlankNewDocument) {
    // An empty path is no error here: it gives a new document, which is announced once.
    app->NewDocumentFromFile(L"", false);
    EXPECT_EQ(DocumentCount(), 1);
    EXPECT_EQ(recorder->newDocuments, 1);
    EXPECT_TRUE(EventsFlow());
}

TEST_F(DocumentsCreation, NewDocumentFromADrawingWithoutContentsKeepsTheNewDocument) {
    QvoString path = home.Touch("in/styles.pxa");
    app->NewDocumentFromFile(path, false);
    EXPECT_EQ(DocumentCount(), 1);
    // The journal shows that the style sheet import was tried. Without contents, the document
    // stays whatever the file holds.
    EXPECT_TRUE(Contains("ImportStyleSheetIntoActiveDocument"));
}

TEST_F(DocumentsCreation, ANodeChangeRepaintsOnlyADocumentOfTheApplication) {
    WQZDoc* document = app->CreateBlankDocument();
    ASSERT_NE(document, nullptr);
    // A default handle names no node, so this change is ignored. Any other handle, such as 42,
    // marks the document as modified, which is how the test sees the reaction.
    app->OnDocumentNodeChanged(document, WNodeHandle());
    EXPECT_FALSE(document->IsModified());
    app->OnDocumentNodeChanged(document, WNodeHandle(42));
    EXPECT_TRUE(document->IsModified());
    // Never added to the application, so a change with a real handle leaves it untouched.
    WQZDoc stray;
    app->OnDocumentNodeChanged(&stray, WNodeHandle(42));
    EXPECT_FALSE(stray.IsModified());
}

TEST_F(DocumentsCreation, DeactivatingTheDocumentViewAnnouncesTheDocumentStateInOrder) {
    WQZDoc* document = app->CreateBlankDocument();
    ASSERT_NE(document, nullptr);
    // Creating the document has already produced notices; they are dropped so that the list holds
    // those of the deactivation.
    provider.notices.clear();
    app->OnDocumentViewDeactivate();
    EXPECT_FALSE(document->GetFirstQZView()->IsDocumentViewActive());
    // The "SelectionChange" listeners announce theirs first; the document state follows.
    const std::vector<QvoString> expected{L"ReplaceEnabled", L"FindEnabled", L"SaveAllEnabled",
                                          L"IsInFullScreenPreview", L"DocumentAvailable"};
    // Stops the test when there are fewer than five notices, since the iterator below would then
    // point before the start of the list. With eight notices the first three are skipped and the
    // last five compared.
    ASSERT_GE(provider.notices.size(), expected.size());
    std::vector<QvoString> tail(provider.notices.end() - expected.size(), provider.notices.end());
    EXPECT_TRUE(tail == expected);
}

TEST_F(DocumentsCreation, NewWindowOpensOneMoreViewOfTheActiveViewsKindAndMakesItActive) {
    WQZDoc* document = app->CreateDocument(L"", L"view-kind-A", false);
    ASSERT_NE(document, nullptr);
    WQZView* first = document->GetFirstQZView();
    ASSERT_TRUE(Binding::InvokeCommand(*app, L"OnWindowNew").ok);
    // Two views are needed before back() can be taken as the new one; with one view it would be
    // the first again.
    ASSERT_EQ(document->GetViews().size(), 2u);
    auto* second = dynamic_cast<WQZView*>(document->GetViews().back().get());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(app->GetActiveView(), second);
    EXPECT_EQ(second->GetViewGuid(), L"view-kind-A");
}
