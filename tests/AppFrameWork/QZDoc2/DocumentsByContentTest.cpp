// Opening a file goes by its content: a drawing under another name opens as
// a drawing, another kind of file under a drawing's name is refused.
#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "DocEngine/DocFileIO.h"
#include "Utilities/File.h"
#include "platform/DocEngine/SampleDrawing.h"

using DocumentsByContent = DocsTest;

TEST_F(DocumentsByContent, ARenamedDrawingOpensWithItsContent) {
    CDrawlibDoc source;
    source.OnNewDocument();
    SampleDrawing::AddEveryKind(source);
    // The name ends in .backup, so nothing but the bytes written by the save below can tell that
    // the file holds a drawing.
    const QvoString path = home.Touch("in/drawing.backup");
    ASSERT_EQ(WIOSaveTuzmarFile(&source, path), WIO_OK) << WIOGetLastErrorText().ToUtf8();
    WQZDoc* document = app->OpenDocumentFile(path);
    ASSERT_NE(document, nullptr);
    // The two documents are separate objects, so they are compared through their canonical XML.
    EXPECT_EQ(DocumentToCanonicalXml(document), DocumentToCanonicalXml(&source));
    EXPECT_TRUE(document->DidFileLoad());
    EXPECT_EQ(CountMessages(UserMessageKind::Error), 0);
}

TEST_F(DocumentsByContent, APictureNamedLikeADrawingIsRefusedAsNoDrawing) {
    const QvoString path = home.Touch("in/picture.pxa");
    // The length is given because the text holds bytes outside plain text: 8 signature bytes, 13
    // characters and the closing NUL make 22.
    ASSERT_TRUE(SystemIO::File::WriteAll(path, std::string("\x89PNG\r\n\x1a\n and the rest", 22)));
    EXPECT_EQ(app->OpenDocumentFile(path), nullptr);
    // An assertion, because the next line indexes the first message and needs it to exist.
    ASSERT_EQ(CountMessages(UserMessageKind::Error), 1);
    EXPECT_TRUE(ShownUserMessages()[0].text.Contains(L"it is not a drawing of this program")) << ShownUserMessages()[0].text.ToUtf8();
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_TRUE(EventsFlow());
}
