// A native drawing is recognised by its content, whatever its name, and a
// file of another kind under a drawing's name is refused.
#include <gtest/gtest.h>

#include <fstream>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/NativeContainer.h"
#include "Filter/FilterIds.h"
#include "SampleDrawing.h"

namespace {

// Gives each test a temporary folder and a document filled by AddEveryKind, so that comparing
// canonical XML after a read covers more than one simple shape.
class NativeContentCheck : public ::testing::Test {
protected:
    SampleDrawing::TempFolder folder;
    CDrawlibDoc document;
    void SetUp() override {
        ASSERT_FALSE(folder.path.empty());
        document.OnNewDocument();
        SampleDrawing::AddEveryKind(document);
    }
    // Binary mode keeps the bytes exactly as given, including line ends. The stream is a temporary
    // that closes at the end of its statement, so the file is complete before the path is handed
    // out.
    QvoString Write(const char* name, const std::string& bytes) {
        const QvoString path = folder.File(name);
        std::ofstream(path.ToUtf8(), std::ios::binary) << bytes;
        return path;
    }
    // Writes a container with the entries in the given order. An entry's third value says whether
    // it is stored uncompressed; order and storage both matter to the recognition.
    QvoString Container(const char* name, const std::vector<NativeContainer::Entry>& entries) {
        const QvoString path = folder.File(name);
        std::string error;
        EXPECT_TRUE(NativeContainer::WriteAtomically(path.ToUtf8(), entries, error)) << error;
        return path;
    }
};

TEST_F(NativeContentCheck, ARenamedDrawingIsRecognisedAndReads) {
    for (const char* name : {"drawing.bin", "drawing", "drawing.png"}) {
        const QvoString path = folder.File(name);
        ASSERT_EQ(WIOSaveTuzmarFile(&document, path), WIO_OK);
        EXPECT_EQ(FIOGetDrawFileType(path, 0), DRAW_FILE_NATIVE) << name;
        EXPECT_TRUE(TUZ_DDEIsFilePXAX(path)) << name;
        EXPECT_FALSE(TUZ_DDEIsFileADrawFile(path)) << name;
        EXPECT_EQ(FLTAutosenseFile(path), FILTER_DRAWING) << name;
        // Reading into a fresh document makes sure that the compared content came from the file.
        CDrawlibDoc opened;
        EXPECT_EQ(WIOReadTuzmarFile(&opened, path), WIO_OK) << name;
        EXPECT_EQ(DocumentToCanonicalXml(&opened), DocumentToCanonicalXml(&document)) << name;
    }
    // The content settles that the file is native, and the extension then chooses among the native
    // kinds.
    const QvoString pattern = folder.File("drawing.pat");
    ASSERT_EQ(WIOSaveTuzmarFile(&document, pattern), WIO_OK);
    EXPECT_EQ(FLTAutosenseFile(pattern), FILTER_PATTERN) << "a drawing takes the native kind its extension names";
}

TEST_F(NativeContentCheck, AForeignFileWithADrawingsNameIsRefusedWithAClearError) {
    const std::string xml = DocumentToCanonicalXml(&document);
    // The last two containers hold the right type, version and drawing. They are refused just
    // because the mimetype entry is compressed in one and comes second in the other, so its text
    // can't be read at a fixed place at the start.
    const QvoString foreign[] = {
        Write("picture.pxa", std::string("\x89PNG\r\n\x1a\n and the rest", 22)),
        Write("notes.pxa", "plain text, not a drawing"),
        Container("archive.pxa", {{"readme.txt", "a zip of something else"}}),
        Container("other.pxa", {{"mimetype", "application/vnd.oasis.opendocument.text", true}, {"content.xml", "<x/>"}}),
        Container("compressed.pxa", {{"mimetype", NativeContainer::kMimeType, false},
                                     {"version", NativeContainer::VersionLine()}, {"document.xml", xml}}),
        Container("second.pxa", {{"version", NativeContainer::VersionLine()}, {"mimetype", NativeContainer::kMimeType, true},
                                 {"document.xml", xml}}),
    };
    for (const QvoString& path : foreign) {
        EXPECT_EQ(FIOGetDrawFileType(path, 0), DRAW_FILE_UNSUPPORTED) << path.ToUtf8();
        EXPECT_FALSE(TUZ_DDEIsFilePXAX(path)) << path.ToUtf8();
        // Checked as "not a drawing" because another filter may well claim a file, such as the one
        // that starts with the PNG signature.
        EXPECT_NE(FLTAutosenseFile(path), FILTER_DRAWING) << path.ToUtf8();
        CDrawlibDoc target;
        target.OnNewDocument();
        const std::string before = DocumentToCanonicalXml(&target);
        EXPECT_EQ(WIOReadTuzmarFile(&target, path), WIO_READ_ERROR) << path.ToUtf8();
        EXPECT_NE(WIOGetLastErrorText().Find(L"the file is not a drawing"), QvoString::npos) << WIOGetLastErrorText().ToUtf8();
        // A refused file must leave the open document as it was, so the check has to come before
        // anything in the target is replaced.
        EXPECT_EQ(DocumentToCanonicalXml(&target), before);
    }
    EXPECT_EQ(FLTAutosenseFile(folder.File("archive.pxa")), FILTER_UNKNOWN) << "a zip is not a drawing by itself";
}

// With no bytes to judge by, the name decides: .pxa counts as native and .txt as an import. Being
// classed as native doesn't make it readable, so opening it still fails.
TEST_F(NativeContentCheck, AnEmptyFileWithADrawingsNameReadsAsADamagedDrawing) {
    const QvoString path = Write("empty.pxa", "");
    EXPECT_EQ(FIOGetDrawFileType(path, 0), DRAW_FILE_NATIVE);
    EXPECT_EQ(WIOReadTuzmarFile(&document, path), WIO_READ_ERROR);
    EXPECT_EQ(FIOGetDrawFileType(Write("empty.txt", ""), 0), DRAW_FILE_IMPORT);
}

TEST(NativeContainerSignature, NeedsTheStoredMimetypeEntryWithinTheBytes) {
    // Builds the start of a ZIP file by hand. These 18 bytes are the signature, version, flags,
    // method 0 for stored, time, date and checksum. The two sizes and the name and extra lengths
    // complete the 30-byte header, so the name starts at offset 30 and the type text at 38.
    std::string head = std::string("PK\3\4\x0a\0\0\0\0\0", 10) + std::string(8, '\0');
    const std::string mime = NativeContainer::kMimeType;
    // ZIP numbers have their lowest byte first: 300, which is 0x12C, becomes 2C 01 00 00.
    auto le32 = [](size_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    head += le32(mime.size()) + le32(mime.size()) + std::string("\x08\0\0\0", 4) + "mimetype" + mime;
    // The pointer refers to the string's own memory, so the string has to outlive the call; a
    // temporary would not do outside the same expression.
    auto bytes = [](const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); };
    EXPECT_TRUE(NativeContainer::StartsAsNativeContainer(bytes(head), head.size()));
    // One byte less cuts the last character of the type text, so a matching beginning is not
    // enough.
    EXPECT_FALSE(NativeContainer::StartsAsNativeContainer(bytes(head), head.size() - 1)) << "cut short";
    std::string deflated = head;
    // Offset 8 holds the compression method, and 8 stands for deflate.
    deflated[8] = 8;
    EXPECT_FALSE(NativeContainer::StartsAsNativeContainer(bytes(deflated), deflated.size()));
    std::string renamed = head;
    // Offset 30 is the first letter of the entry's name, so this shows that the name is compared
    // with regard to case.
    renamed[30] = 'M';
    EXPECT_FALSE(NativeContainer::StartsAsNativeContainer(bytes(renamed), renamed.size()));
    EXPECT_FALSE(NativeContainer::StartsAsNativeContainer(nullptr, 0));
}

}  // namespace
