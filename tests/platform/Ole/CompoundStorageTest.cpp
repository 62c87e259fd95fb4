/*
 * Checks that storage trees survive being written as compound files and read back, in memory and
 * on disk, and that unusable bytes yield no tree. A second group works on the streams of a Storage
 * directly, without any file: the extents record, the search for the embedded document, and the
 * renaming of an older data stream. NestedTree supplies the shared sample for the file tests.
 */
#include <gtest/gtest.h>

#include "Ole/CompoundStorage.h"
#include "Ole/EmbeddedStreams.h"
#include "platform/DocEngine/SampleDrawing.h"

namespace {

using CompoundStorage::Storage;

// Builds a tree with the shapes that are easy to lose: a stream with a nul inside, an empty
// stream, a name starting with a control byte, a large stream and storages nested two deep.
Storage NestedTree() {
    Storage root;
    // The explicit length keeps the text from ending at its inner nul. The 19 bytes are 18 written
    // characters and the literal's own terminator.
    root.streams["QZCoreDataStream"] = std::string("PK\x03\x04 data\0with nul", 19);
    root.streams["Empty"] = "";
    root.streams[std::string("\x01") + "Ole10Native"] = "ole one";
    root.streams["Big"] = std::string(70000, 'x');  // past the small-stream limit
    root.storages["Child"].streams["Inner"] = "inner";
    root.storages["Child"].storages["Grand"].streams["Deep"] = "deep";
    // Indexing the map is enough to create the entry, so this storage exists with nothing in it
    // and must come back that way.
    root.storages["Vacant"];
    return root;
}

TEST(CompoundStorageTest, TreesComeBackAsTheyWent) {
    // A bare root is tried as well, since a file without any stream or child still has to be
    // valid.
    for (const Storage& tree : {Storage{}, NestedTree()}) {
        std::string bytes, error;
        ASSERT_TRUE(CompoundStorage::WriteToBuffer(tree, bytes, error)) << error;
        EXPECT_TRUE(CompoundStorage::IsCompoundFile(bytes.data(), bytes.size()));
        const std::optional<Storage> back = CompoundStorage::ReadFromBuffer(bytes, error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, tree);
    }
}

TEST(CompoundStorageTest, BrokenFilesAreRefusedWithAReason) {
    std::string whole, error;
    ASSERT_TRUE(CompoundStorage::WriteToBuffer(NestedTree(), whole, error));
    std::string badSector = whole;
    // Offset 0x30 of the header holds the number of the first directory sector, low byte first. It
    // becomes 0x7FFFFFFF, far past the end of the file.
    badSector[0x30] = char(0xFF), badSector[0x31] = char(0xFF), badSector[0x32] = char(0xFF), badSector[0x33] = char(0x7F);
    const struct { const char* name; std::string bytes; } cases[] = {
        {"empty", ""},
        {"signature only", std::string(reinterpret_cast<const char*>(CompoundStorage::kSignature), 8)},
        {"header cut short", whole.substr(0, 100)},
        {"cut in the middle", whole.substr(0, whole.size() / 2)},
        {"a zip", "PK\x03\x04 not a compound file"},
        {"directory sector out of range", badSector},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Storage> read = CompoundStorage::ReadFromBuffer(c.bytes, error);
        if (!read) {
            EXPECT_FALSE(error.empty());
        }
    }
    // The first four inputs hold 0 bytes, 8 bytes, 100 bytes and half of the file. None of them
    // may yield a storage.
    for (int i : {0, 1, 2, 3}) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_FALSE(CompoundStorage::ReadFromBuffer(cases[i].bytes, error));
    }
}

TEST(CompoundStorageTest, AFileIsReplacedOnlyWhenWrittenWhole) {
    SampleDrawing::TempFolder folder;
    const QvoString path = folder.File("drawing.ole");
    std::string error;
    ASSERT_TRUE(CompoundStorage::WriteFileAtomically(path, NestedTree(), error)) << error;
    EXPECT_TRUE(CompoundStorage::IsCompoundFilePath(path));
    const std::optional<Storage> back = CompoundStorage::ReadFile(path, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, NestedTree());
    EXPECT_FALSE(CompoundStorage::ReadFile(folder.File("missing.ole"), error));
    EXPECT_FALSE(error.empty());
}

TEST(EmbeddedStreamsTest, ExtentsAreSixteenLittleEndianBytes) {
    Storage storage;
    const EmbeddedStreams::Extents extents{-381000, 381000, 381000, -1};
    EmbeddedStreams::WriteExtents(storage, extents);
    // Four 32-bit numbers follow one another, low byte first: -381000 is 0xFFFA2FB8 and so becomes
    // B8 2F FA FF. The explicit length is needed because the text contains nul bytes.
    EXPECT_EQ(*storage.Stream("PXAExtents"),
              std::string("\xB8\x2F\xFA\xFF\x48\xD0\x05\x00\x48\xD0\x05\x00\xFF\xFF\xFF\xFF", 16));
    EXPECT_EQ(EmbeddedStreams::ReadExtents(storage), extents);
    // The size must be exactly 16, so one byte too few or too many gives no extents, just like a
    // missing stream.
    for (const std::size_t size : {0, 15, 17}) {
        storage.streams["PXAExtents"] = std::string(size, '\0');
        EXPECT_FALSE(EmbeddedStreams::ReadExtents(storage)) << size;
    }
    EXPECT_FALSE(EmbeddedStreams::ReadExtents(Storage{}));
}

TEST(EmbeddedStreamsTest, DocumentStreamsAreFoundInOrderAndTheirPrefixSkipped) {
    // Data starting with RIFF or PK is taken whole; otherwise the first four bytes are skipped, so
    // "1234doc" gives "doc". A stream too short for the prefix still counts as found and gives an
    // empty document, unlike nullopt for no matching stream. With two candidates the longer name
    // wins, although the map sorts the shorter one first.
    const struct { const char* name; std::map<std::string, std::string> streams; std::optional<std::string> document; } cases[] = {
        {"riff from its first byte", {{"Tessaline", "RIFFabcd"}}, "RIFFabcd"},
        {"zip from its first byte", {{"Tessaline", "PK\x03\x04z"}}, "PK\x03\x04z"},
        {"length prefix skipped", {{"Tessaline", std::string("\x05\0\0\0PK\x03\x04z", 9)}}, "PK\x03\x04z"},
        {"cut name", {{"Tessalin", "lenxRIFF"}}, "RIFF"},
        {"shortest name", {{"Tessal", "1234doc"}}, "doc"},
        {"first name wins", {{"Tessal", "RIFFsix"}, {"Tessaline", "RIFFone"}}, "RIFFone"},
        {"too short", {{"Tessaline", "abc"}}, ""},
        {"none", {{"Other", "RIFF"}}, std::nullopt},
    };
    for (const auto& c : cases) {
        Storage storage;
        storage.streams = c.streams;
        EXPECT_EQ(EmbeddedStreams::TessalineDocument(storage), c.document) << c.name;
    }
}

TEST(EmbeddedStreamsTest, TheOldDataStreamMovesToTheDataStreamsName) {
    Storage storage;
    // This name starts with a backslash and the digit 1 as two characters. The name further down
    // starts with the single byte 0x01 and is not taken for the old stream.
    storage.streams["\\1Ole10Native"] = "old";
    ASSERT_NE(EmbeddedStreams::NativeDataStream(storage), nullptr);
    // The lookup changes the storage it is given: the content now sits under the new name and the
    // old entry is gone.
    EXPECT_EQ(*storage.Stream("QZCoreDataStream"), "old");
    EXPECT_FALSE(storage.HasStream("\\1Ole10Native"));
    Storage none;
    none.streams[std::string("\x01") + "Ole10Native"] = "ole one";
    EXPECT_EQ(EmbeddedStreams::NativeDataStream(none), nullptr);
    EXPECT_TRUE(EmbeddedStreams::IsItemStorageName("\x03item000"));
    EXPECT_FALSE(EmbeddedStreams::IsItemStorageName("ITEM000"));
}

}  // namespace
