/*
 * Checks that a drawing written to a compound file, or put into one of its named streams, reads
 * back as the same drawing, and that refused input leaves the open document as it was. Every test
 * starts with a filled source document and a new target, and documents are compared by their
 * canonical XML text. Some tests go through files in a temporary folder; others hand a storage
 * built in memory straight to the stream reader.
 */
#include <gtest/gtest.h>

#include "DocEngine/DocFileIO.h"
#include "DocEngine/OleStorageIO.h"
#include "SampleDrawing.h"

namespace {

class OleStorageIOTest : public ::testing::Test {
protected:
    SampleDrawing::TempFolder folder;
    CDrawlibDoc source;
    CDrawlibDoc target;
    void SetUp() override {
        source.OnNewDocument();
        SampleDrawing::AddEveryKind(source);
        target.OnNewDocument();
    }
    std::string Drawing(const CDrawlibDoc& document) { return DocumentToCanonicalXml(&document); }
};

TEST_F(OleStorageIOTest, ADrawingAndItsExtentsSurviveACompoundFile) {
    const QvoString path = folder.File("embedded.ole");
    // Four different values of both signs, so a swapped field or a lost sign would show in the
    // comparison.
    const EmbeddedStreams::Extents extents{-100, 200, 300, -400};
    ASSERT_EQ(WIOSaveTuzmarCompoundFile(&source, path, extents), WIO_OK);
    // Empty until the reader fills it, so the last check fails if no extents come back.
    std::optional<EmbeddedStreams::Extents> read;
    ASSERT_EQ(WIOReadTuzmarCompoundFile(&target, path, &read), WIO_OK) << WIOGetLastErrorText().ToUtf8();
    EXPECT_EQ(Drawing(target), Drawing(source));
    EXPECT_EQ(read, extents);
}

TEST_F(OleStorageIOTest, ACompoundFileIsOpenedByItsContent) {
    // The .doc ending gives no hint of the format; the type has to come from what the file holds.
    const QvoString drawing = folder.File("named.doc");
    ASSERT_EQ(WIOSaveTuzmarCompoundFile(&source, drawing, {}), WIO_OK);
    EXPECT_EQ(FIOGetDrawFileType(drawing, 0), DRAW_FILE_NATIVE);
    ASSERT_EQ(WIOReadTuzmarFile(&target, drawing), WIO_OK);
    EXPECT_EQ(Drawing(target), Drawing(source));
    // Another program's compound file is left to the import filters.
    const QvoString foreign = folder.File("other.doc");
    CompoundStorage::Storage other;
    other.streams["WordDocument"] = "text";
    std::string error;
    ASSERT_TRUE(CompoundStorage::WriteFileAtomically(foreign, other, error));
    EXPECT_EQ(FIOGetDrawFileType(foreign, 0), DRAW_FILE_IMPORT);
}

TEST_F(OleStorageIOTest, OlderDocumentStreamsAreRead) {
    std::vector<unsigned char> native;
    ASSERT_EQ(WIOWriteDrawingToBuffer(*source.GetDrawModel(), native), WIO_OK);
    const std::string bytes(native.begin(), native.end());
    // The same drawing bytes under three stream names. Tessalin has four bytes in front of the
    // drawing, and the explicit length 4 keeps its zero bytes, at which a plain C string would
    // end.
    for (const auto& [name, stream] : std::map<std::string, std::string>{
             {"\\1Ole10Native", bytes}, {"Tessaline", bytes}, {"Tessalin", std::string("\x10\0\0\0", 4) + bytes}}) {
        CompoundStorage::Storage storage;
        storage.streams[name] = stream;
        CDrawlibDoc document;
        document.OnNewDocument();
        // Starts true so that the check below proves the call cleared it.
        bool converted = true;
        EXPECT_EQ(ReadEmbeddedDocStreams(&document, storage, converted), 1) << name;
        EXPECT_FALSE(converted);
        EXPECT_EQ(Drawing(document), Drawing(source)) << name;
    }
}

TEST_F(OleStorageIOTest, ARefusedStorageLeavesTheDocumentAsItWas) {
    // A filled document is used here, as one emptied before a failure would then differ from this
    // text.
    const std::string before = Drawing(source);
    const struct { const char* name; std::map<std::string, std::string> streams; } cases[] = {
        {"no drawing", {{"Other", "x"}}},
        {"damaged data stream", {{"QZCoreDataStream", "PK\x03\x04 broken"}}},
        {"damaged document stream", {{"Tessaline", "RIFF broken"}}},
    };
    for (const auto& c : cases) {
        CompoundStorage::Storage storage;
        storage.streams = c.streams;
        bool converted = false;
        EXPECT_EQ(ReadEmbeddedDocStreams(&source, storage, converted), 0) << c.name;
        EXPECT_FALSE(WIOGetLastErrorText().IsEmpty()) << c.name;
        EXPECT_EQ(Drawing(source), before) << c.name;
    }
    const QvoString notCompound = folder.File("plain.ole");
    SampleDrawing::WriteBytes(notCompound, "not a compound file");
    EXPECT_EQ(WIOReadTuzmarCompoundFile(&source, notCompound), WIO_READ_ERROR);
    EXPECT_EQ(Drawing(source), before);
}

}  // namespace
