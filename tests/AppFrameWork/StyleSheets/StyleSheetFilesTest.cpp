/*
 * Tests saving a document's styles to a file, importing them into another document and keeping
 * them in the native format. StyledDocument gives the source, files go under the fixture's home
 * directory, and a new document serves as the target. The last argument of the save and the
 * stylesOnly argument of the import choose between the styles alone and the whole document. The
 * import returns 1 when it worked and 0 when it failed.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/StyleSheets/StyleSheetFiles.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/DrawStyles.h"
#include "DocEngine/TransactionMgr.h"
#include "Utilities/File.h"
#include "platform/DocEngine/SampleDrawing.h"

class StyleSheetFiles : public DocsTest {
protected:
    // The document is registered with the application before OnNewDocument runs, and the tests
    // never delete it themselves.
    WQZDoc* NewDocument() {
        auto* document = new WQZDoc();
        app->AddDocument(document);
        EXPECT_TRUE(document->OnNewDocument());
        return document;
    }
    // A document with a style of every kind and one object.
    WQZDoc* StyledDocument() {
        WQZDoc* document = NewDocument();
        for (const DrawStyle& style : kStyles) EXPECT_TRUE(STYSetStyle(document, style));
        SampleDrawing::AddEveryKind(*document);
        return document;
    }
    // The tests compare this list with what is read back element by element, so its order counts
    // as well. A style added here must stand where STYGetStyles will return it.
    const std::vector<DrawStyle> kStyles = {
        {STYLE_OBJECT, L"Frame", L"outline=0.5", {}},
        {STYLE_PARAGRAPH, L"Body", L"align=left", L"Normal"},
        {STYLE_CHARACTER, L"Emphasis", L"italic=1", {}},
        {STYLE_COLOUR, L"Brand Blue", L"#3366cc", {}},
    };
};

TEST_F(StyleSheetFiles, AStylesOnlyFileCarriesTheStylesAloneAndImportsAsOneUndoableStep) {
    WQZDoc* source = StyledDocument();
    const QvoString path = home.Wide("styles.pxs");
    ASSERT_TRUE(SaveAsDefaultStyleSheet(source, path, true));
    EXPECT_EQ(source->GetCurStyleSheetName(), path);
    // Only a whole-document save writes the default sheet, as the next test shows.
    EXPECT_FALSE(SystemIO::File::Exists(DefaultStyleSheetPath())) << "styles-only leaves the default sheet alone";

    WQZDoc* target = NewDocument();
    // Taken before the import, because a new document need not be empty and only the difference
    // matters.
    const size_t objectsBefore = target->GetDrawModel()->GetObjectCount();
    EXPECT_EQ(ImportStyleSheetFromDocumentFile(target, path, 0, 0, true, true, nullptr), 1);
    EXPECT_EQ(STYGetStyles(target), STYGetStyles(source));
    EXPECT_EQ(target->GetDrawModel()->GetObjectCount(), objectsBefore) << "no drawing content came with it";
    EXPECT_EQ(target->GetCurStyleSheetName(), path);
    // One undo has to remove all four styles, so the import must log them as a single transaction.
    ASSERT_TRUE(TRAUndo(target));
    EXPECT_TRUE(STYGetStyles(target).empty());
}

TEST_F(StyleSheetFiles, SavingTheWholeDocumentMakesItsStylesTheDefaultSheet) {
    WQZDoc* source = StyledDocument();
    ASSERT_TRUE(SaveAsDefaultStyleSheet(source, home.Wide("whole.pxa"), false));
    std::vector<DrawStyle> defaults;
    QvoString error;
    ASSERT_TRUE(STYReadStyleSheetFile(DefaultStyleSheetPath(), defaults, error)) << error.ToUtf8();
    EXPECT_EQ(defaults, kStyles);

    // Taking the whole file brings its objects, selected, and its styles.
    WQZDoc* target = NewDocument();
    EXPECT_EQ(ImportStyleSheetFromDocumentFile(target, home.Wide("whole.pxa"), 0, 0, true, false, nullptr), 1);
    EXPECT_EQ(STYGetStyles(target), kStyles);
    EXPECT_GT(target->GetSelectionCount(), 0);
}

TEST_F(StyleSheetFiles, ABrokenFileGivesAClearErrorAndChangesNothing) {
    const QvoString path = home.Wide("broken.pxs");
    // The text starts with the signature of a ZIP file, so a look at the first bytes alone would
    // accept it. The failure has to come from reading the container.
    ASSERT_TRUE(SystemIO::File::WriteAll(path, "PK\3\4 not really a container"));
    WQZDoc* target = NewDocument();
    // The canonical XML stands for the whole document, so a partial import of any content it
    // covers would show up in the comparison after both passes.
    const std::string before = DocumentToCanonicalXml(target);
    for (bool stylesOnly : {true, false}) {
        // Messages pile up between passes. Without this the second pass would count two errors.
        ClearShownUserMessages();
        EXPECT_EQ(ImportStyleSheetFromDocumentFile(target, path, 0, 0, true, stylesOnly, nullptr), 0);
        EXPECT_EQ(CountMessages(UserMessageKind::Error), 1);
        ASSERT_FALSE(ShownUserMessages().empty());
        EXPECT_NE(ShownUserMessages().back().text.view().find(L"broken.pxs"), std::wstring_view::npos);
    }
    EXPECT_EQ(DocumentToCanonicalXml(target), before);
    // A failed import must not leave an empty step in the undo history either.
    EXPECT_FALSE(target->GetTransactionMgr()->CanUndo());
    EXPECT_TRUE(target->GetCurStyleSheetName().IsEmpty());
}

TEST_F(StyleSheetFiles, StylesSurviveTheNativeFile) {
    WQZDoc* source = StyledDocument();
    const QvoString path = home.Wide("styled.pxa");
    ASSERT_EQ(WIOSaveTuzmarFile(source, path), WIO_OK);
    // A plain CDrawlibDoc is enough to read into; the file is read without adding a document to
    // the application.
    CDrawlibDoc read;
    ASSERT_EQ(WIOReadTuzmarFile(&read, path), WIO_OK);
    EXPECT_EQ(STYGetStyles(&read), kStyles);
    // Comparing the whole document also covers the sample objects, which the style list says
    // nothing about.
    EXPECT_EQ(DocumentToCanonicalXml(&read), DocumentToCanonicalXml(source));
}
