/*
 * Checks how the application keeps its list of documents and its active document and view, and how
 * a single document behaves before and after it holds a drawing. The fixture's application is a
 * member, so each test starts with an empty list, and NewDocument puts a fresh document on it. The
 * later tests use no application: they cover failing file calls and telling file types apart.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"

namespace {

class DrawlibAppTest : public ::testing::Test {
protected:
    CDrawlibApp app;

    CDrawlibDoc* NewDocument(const wchar_t* path = L"") {
        auto* document = new CDrawlibDoc();
        app.AddDocument(document);
        // Without a path the document keeps none, as with a drawing that was never saved.
        if (*path) document->SetPathName(path);
        return document;
    }
};

TEST_F(DrawlibAppTest, IsTheApplicationWhileItLives) {
    EXPECT_EQ(CDrawlibApp::GetDrawlibApp(), &app);
}

TEST_F(DrawlibAppTest, ListsDocumentsOnceInTheOrderAdded) {
    CDrawlibDoc* a = NewDocument();
    CDrawlibDoc* b = NewDocument();
    // Adding a listed document again neither repeats it nor moves it behind `b`.
    app.AddDocument(a);
    ASSERT_EQ(app.GetDocumentList().size(), 2u);
    EXPECT_EQ(app.GetDocumentList()[0], a);
    EXPECT_EQ(app.GetDocumentList()[1], b);
}

TEST_F(DrawlibAppTest, ClosingTheActiveDocumentLeavesNoActiveDocumentOrView) {
    CDrawlibDoc* document = NewDocument();
    CDrawlibView* view = document->AddView(std::make_unique<CDrawlibView>());
    // Making a view active makes its document active as well, with no call to SetActiveDocument.
    app.SetActiveView(view);
    EXPECT_EQ(app.GetActiveDocument(), document);
    document->OnCloseDocument();
    EXPECT_TRUE(app.GetDocumentList().empty());
    EXPECT_EQ(app.GetActiveDocument(), nullptr);
    EXPECT_EQ(app.GetActiveView(), nullptr);
}

TEST_F(DrawlibAppTest, FindsADocumentByPathIgnoringCase) {
    CDrawlibDoc* document = NewDocument(L"/d/Drawing.pxa");
    EXPECT_EQ(app.GetDocument(L"/d/drawing.PXA"), document);
    EXPECT_EQ(app.GetDocument(L"/d/other.pxa"), nullptr);
    // An empty path finds nothing; it does not stand for a document without a path.
    EXPECT_EQ(app.GetDocument(L""), nullptr);
    EXPECT_EQ(document->GetTitle(), L"Drawing.pxa");
}

TEST_F(DrawlibAppTest, RefusesToActivateADocumentItDoesNotHold) {
    CDrawlibDoc stray;
    app.SetActiveDocument(&stray);
    EXPECT_EQ(app.GetActiveDocument(), nullptr);
}

TEST_F(DrawlibAppTest, UniqueTitlesNumberFromTwo) {
    NewDocument()->SetTitle(L"Graphic");
    NewDocument()->SetTitle(L"Graphic2");
    CDrawlibDoc* third = NewDocument();
    // Both "Graphic" and "Graphic2" are taken by listed documents, so the next free number is 3. A
    // title nobody uses comes back unchanged.
    EXPECT_EQ(third->GetUniqueDocTitle(L"Graphic"), L"Graphic3");
    EXPECT_EQ(third->GetUniqueDocTitle(L"Poster"), L"Poster");
}

TEST_F(DrawlibAppTest, EnginesStopOnceAfterStarting) {
    EXPECT_FALSE(app.AreDrawlibEnginesRunning());
    ASSERT_TRUE(app.OnStartUp());
    EXPECT_TRUE(app.AreDrawlibEnginesRunning());
    app.ShutdownDrawlibEngines();
    app.ShutdownDrawlibEngines();
    EXPECT_FALSE(app.AreDrawlibEnginesRunning());
}

TEST(DrawlibDocument, ExistsEmptyAndLoadsAsANewDrawing) {
    CDrawlibDoc document;
    EXPECT_FALSE(document.DidFileLoad());
    EXPECT_FALSE(document.HasAnyObject());
    // A document has no tree until OnNewDocument builds one, and building it does not count as a
    // modification.
    EXPECT_TRUE(document.GetRootNode().IsNull());
    EXPECT_TRUE(document.OnNewDocument());
    EXPECT_TRUE(document.DidFileLoad());
    EXPECT_FALSE(document.IsModified());
}

TEST(DrawlibDocument, NativeFileFunctionsFailCleanly) {
    CDrawlibDoc document;
    EXPECT_EQ(WIOReadTuzmarFile(&document, L"/no/such/file.pxa"), WIO_FILE_NOT_FOUND);
    EXPECT_EQ(WIOReadTuzmarFile(nullptr, L"/x.pxa"), WIO_BAD_ARGUMENT);
    EXPECT_EQ(WIOSaveTuzmarFile(&document, L""), WIO_BAD_ARGUMENT);
    // The path is not empty, but this document never got a drawing, and the call answers with an
    // error code.
    EXPECT_EQ(WIOSaveTuzmarFile(&document, L"/tmp/never-written.pxa"), WIO_FORMAT_UNSUPPORTED);
    EXPECT_FALSE(document.OnOpenDocument(L"/no/such/file.pxa"));
    EXPECT_FALSE(document.DidFileLoad());
}

TEST(DrawlibFileTypes, ClassifiesByExtensionAndReadability) {
    EXPECT_TRUE(FLTFileIsADrawFile(L"/a/b.PXA"));
    EXPECT_TRUE(FLTFileIsADrawFile(L"/a/b.pxat"));
    // Only the end of the last path part counts, so a folder named like a drawing does not make
    // its files drawings.
    EXPECT_FALSE(FLTFileIsADrawFile(L"/a.pxa/b"));
    EXPECT_FALSE(FLTFileIsADrawFile(L"/a/b.png"));
    EXPECT_EQ(FIOGetDrawFileType(L"/no/such/file.pxa", 0), DRAW_FILE_UNREADABLE);
}

}  // namespace
