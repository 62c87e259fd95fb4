#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <zip.h>

#include "DocEngine/DocFileIO.h"
#include "DocEngine/NativeContainer.h"
#include "SampleDrawing.h"
#include "Utilities/CallJournal.h"

namespace {

using SampleDrawing::ReadBytes;

using SampleDrawing::WriteBytes;

// A container with the given entries, written by libzip directly.
void WriteContainer(const QvoString& path, const std::vector<NativeContainer::Entry>& entries) {
    std::string error;
    ASSERT_TRUE(NativeContainer::WriteAtomically(path.ToUtf8(), entries, error)) << error;
}

class NativeFileTest : public ::testing::Test {
protected:
    SampleDrawing::TempFolder folder;
    CDrawlibDoc document;
    void SetUp() override {
        ASSERT_FALSE(folder.path.empty());
        document.OnNewDocument();
        SampleDrawing::AddEveryKind(document);
        document.SetKeywords(L"alpha; beta");
        document.SetNotes(L"a note");
        document.SetAuthor(L"Ann Author");
        document.SetSubject(L"A subject");
    }
};

TEST_F(NativeFileTest, ADrawingOfEveryKindComesBackAsItWent) {
    QvoString path = folder.File("every.pxa");
    ASSERT_EQ(WIOSaveTuzmarFile(&document, path), WIO_OK) << WIOGetLastErrorText().ToUtf8();
    EXPECT_TRUE(TUZ_DDEIsFilePXAX(path));
    CDrawlibDoc opened;
    ASSERT_EQ(WIOReadTuzmarFile(&opened, path), WIO_OK) << WIOGetLastErrorText().ToUtf8();
    EXPECT_EQ(DocumentToCanonicalXml(&opened), DocumentToCanonicalXml(&document));
    EXPECT_EQ(opened.GetKeywords(), L"alpha; beta");
    EXPECT_EQ(opened.GetAuthor(), L"Ann Author");
    EXPECT_EQ(opened.GetSubject(), L"A subject");
    EXPECT_FALSE(opened.GetTransactionMgr()->CanUndo()) << "an opened drawing starts with no history";
    QvoString keywords, notes;
    EXPECT_EQ(WIOGetKeywordsNotes(path, keywords, notes), WIO_OK);
    EXPECT_EQ(notes, L"a note");
}

TEST_F(NativeFileTest, TheContainerStartsWithItsUncompressedMimeType) {
    QvoString path = folder.File("mime.pxa");
    ASSERT_EQ(WIOSaveTuzmarFile(&document, path), WIO_OK);
    std::string bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), 38u + std::strlen(NativeContainer::kMimeType));
    EXPECT_EQ(bytes.substr(30, 8), "mimetype");
    EXPECT_EQ(bytes.substr(38, std::strlen(NativeContainer::kMimeType)), NativeContainer::kMimeType);
}

TEST_F(NativeFileTest, ElementsOfANewerVersionSurviveALoadAndASave) {
    std::string xml = DocumentToCanonicalXml(&document);
    auto insertAfter = [&xml](const std::string& anchor, const std::string& text) {
        size_t at = xml.find(anchor);
        ASSERT_NE(at, std::string::npos) << anchor;
        xml.insert(xml.find('>', at) + 1, text);
    };
    insertAfter("<document", "<future-settings mode=\"x\"><deep>1</deep></future-settings>");
    insertAfter("<layer name=\"Layer 1\"", "<layer-effect kind=\"glow\"/>");
    insertAfter("<rectangle", "<shadow dx=\"1\" dy=\"2\"/>");
    insertAfter("<page name=\"Page 1\"", "<bleed size=\"3\"/>");
    xml.replace(xml.find("version=\"2.0\""), 13, "version=\"2.7\"");
    QvoString path = folder.File("newer.pxa");
    WriteContainer(path, {{"mimetype", NativeContainer::kMimeType, true}, {"version", "QZDRAW 2.7\n"}, {"document.xml", xml}});
    CDrawlibDoc opened;
    ASSERT_EQ(WIOReadTuzmarFile(&opened, path), WIO_OK) << WIOGetLastErrorText().ToUtf8();
    QvoString again = folder.File("again.pxa");
    ASSERT_EQ(WIOSaveTuzmarFile(&opened, again), WIO_OK);
    CDrawlibDoc reopened;
    ASSERT_EQ(WIOReadTuzmarFile(&reopened, again), WIO_OK);
    std::string saved = DocumentToCanonicalXml(&reopened);
    for (const char* kept : {"<future-settings mode=\"x\"><deep>1</deep></future-settings>", "<layer-effect kind=\"glow\"/>",
                             "<shadow dx=\"1\" dy=\"2\"/>", "<bleed size=\"3\"/>"})
        EXPECT_NE(saved.find(kept), std::string::npos) << kept << " lost in\n" << saved;
    EXPECT_EQ(saved, DocumentToCanonicalXml(&opened));
}

struct DamagedFile {
    const char* name;
    std::function<std::string(const std::string& good, const std::string& xml)> make;
};

class DamagedFiles : public NativeFileTest, public ::testing::WithParamInterface<DamagedFile> {};

std::string Container(const std::vector<NativeContainer::Entry>& entries, const std::string& folder) {
    std::string path = folder + "/made.zip";
    std::string error;
    NativeContainer::WriteAtomically(path, entries, error);
    return ReadBytes(QvoString::FromUtf8(path));
}

TEST_P(DamagedFiles, AreRefusedWithAClearErrorAndTheDocumentKept) {
    QvoString good = folder.File("good.pxa");
    ASSERT_EQ(WIOSaveTuzmarFile(&document, good), WIO_OK);
    std::string xml = DocumentToCanonicalXml(&document);
    QvoString bad = folder.File("bad.pxa");
    std::string bytes = GetParam().make(ReadBytes(good), xml);
    if (bytes == "container:bad-mime")
        bytes = Container({{"mimetype", "text/plain", true}, {"version", NativeContainer::VersionLine()}, {"document.xml", xml}}, folder.path);
    else if (bytes == "container:no-version")
        bytes = Container({{"mimetype", NativeContainer::kMimeType, true}, {"document.xml", xml}}, folder.path);
    else if (bytes == "container:newer")
        bytes = Container({{"mimetype", NativeContainer::kMimeType, true}, {"version", "QZDRAW 3.0\n"}, {"document.xml", xml}}, folder.path);
    else if (bytes.rfind("xml:", 0) == 0)
        bytes = Container({{"mimetype", NativeContainer::kMimeType, true}, {"version", NativeContainer::VersionLine()}, {"document.xml", bytes.substr(4)}}, folder.path);
    WriteBytes(bad, bytes);
    CDrawlibDoc target;
    target.OnNewDocument();
    std::string before = DocumentToCanonicalXml(&target);
    EXPECT_EQ(WIOReadTuzmarFile(&target, bad), WIO_READ_ERROR);
    EXPECT_FALSE(WIOGetLastErrorText().IsEmpty());
    EXPECT_EQ(DocumentToCanonicalXml(&target), before);
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The middle of document.xml's stored bytes, found through its local zip
// header (the drawing's picture follows it in the file).
size_t DocumentDataMiddle(const std::string& file) {
    auto le = [&](size_t at, int bytes) {
        size_t value = 0;
        for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(file[at + size_t(i)]);
        return value;
    };
    const size_t name = file.find("document.xml");
    const size_t header = name - 30;
    const size_t data = name + le(header + 26, 2) + le(header + 28, 2);
    return data + le(header + 18, 4) / 2;
}

const DamagedFile kDamagedFiles[] = {
    {"Empty", [](const std::string&, const std::string&) { return std::string(); }},
    {"NotAZip", [](const std::string&, const std::string&) { return std::string("plain text, not a drawing"); }},
    {"TruncatedToHalf", [](const std::string& good, const std::string&) { return good.substr(0, good.size() / 2); }},
    {"TruncatedByOneByte", [](const std::string& good, const std::string&) { return good.substr(0, good.size() - 1); }},
    {"OnlyTheHeader", [](const std::string& good, const std::string&) { return good.substr(0, 30); }},
    {"FlippedByteInData",
     [](const std::string& good, const std::string&) {
         std::string bad = good;
         const size_t at = DocumentDataMiddle(good);
         bad[at] = static_cast<char>(bad[at] ^ 0x5a);
         return bad;
     }},
    {"ForeignMimeType", [](const std::string&, const std::string&) { return std::string("container:bad-mime"); }},
    {"NoVersion", [](const std::string&, const std::string&) { return std::string("container:no-version"); }},
    {"NewerMajorVersion", [](const std::string&, const std::string&) { return std::string("container:newer"); }},
    {"MalformedXml", [](const std::string&, const std::string& xml) { return "xml:" + xml.substr(0, xml.size() - 20); }},
    {"NoPages", [](const std::string&, const std::string&) { return std::string("xml:<document version=\"1.0\"/>"); }},
    {"BadNumber", [](const std::string&, const std::string& xml) { return "xml:" + Replace(xml, "w=\"10\"", "w=\"ten\""); }},
    {"BadMatrix", [](const std::string&, const std::string& xml) { return "xml:" + Replace(xml, "matrix=\"0.5", "matrix=\"0.5 x"); }},
    {"BitmapPixelsShort", [](const std::string&, const std::string& xml) { return "xml:" + Replace(xml, "pixels=\"ff", "pixels=\""); }},
    {"MasterPageMissing", [](const std::string&, const std::string& xml) { return "xml:" + Replace(xml, "master=\"1\"", ""); }},
};

INSTANTIATE_TEST_SUITE_P(Table, DamagedFiles, ::testing::ValuesIn(kDamagedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NativeFileTest, AFailedSaveKeepsThePreviousFile) {
    QvoString path = folder.File("kept.pxa");
    ASSERT_EQ(WIOSaveTuzmarFile(&document, path), WIO_OK);
    std::string previous = ReadBytes(path);
    SampleDrawing::AddRectangles(document, 10);
    for (const char* point : {"NativeContainer::Write", "SystemIO::File::WriteAtomic.rename"}) {
        QvoUtils::CallJournal::Instance().ArmFailure(point);
        EXPECT_EQ(WIOSaveTuzmarFile(&document, path), WIO_WRITE_ERROR) << point;
        QvoUtils::CallJournal::Instance().DisarmAll();
        EXPECT_EQ(ReadBytes(path), previous) << point;
    }
    std::string leftovers = "ls '" + folder.path + "' | grep -c tmp-";
    EXPECT_NE(std::system(leftovers.c_str()), 0) << "no temporary file stays behind";
}

TEST_F(NativeFileTest, SavingIntoAMissingFolderFailsAndSavingKeepsThePermissions) {
    EXPECT_EQ(WIOSaveTuzmarFile(&document, folder.File("missing/x.pxa")), WIO_WRITE_ERROR);
    QvoString path = folder.File("mode.pxa");
    WriteBytes(path, "old");
    ::chmod(path.ToUtf8().c_str(), 0640);
    ASSERT_EQ(WIOSaveTuzmarFile(&document, path), WIO_OK);
    struct stat info{};
    ::stat(path.ToUtf8().c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

}  // namespace
