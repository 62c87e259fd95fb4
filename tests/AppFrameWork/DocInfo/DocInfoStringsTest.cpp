/*
 * Checks the document information summary, a list of titled sections made of label and value
 * lines. The fixture loads the resource library so that expected labels come from the same string
 * table as the summary's. Tests build a document, change its content, metadata or path, call
 * BuildDocumentInfoSummary and look lines up by label or position. The last test switches the
 * process to a comma-decimal locale to show that numbers in the file section do not depend on it.
 */
#include "AppFrameWork/DocInfo/DocInfoStrings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "DocEngine/DrawModel.h"
#include "ResourceLib/Resources.h"
#include "platform/DocEngine/SampleDrawing.h"

namespace {

// Labels are fetched by identifier, so the expectations do not depend on the wording of the
// strings.
QvoString Label(int legacyId) { return Framework::Resources::GetLegacyString(L"QZCore", legacyId); }

// The value of the first line of the section with that label; "<none>" when no line has it.
std::string ValueOf(const DocInfoSection& section, const QvoString& label) {
    for (const DocInfoLine& line : section.lines)
        if (line.label == label) return line.value.ToUtf8();
    return "<none>";
}

// Registers the string library under the component name that Label() asks for, and takes it away
// again after the test.
class DocInfoTest : public DocsTest {
protected:
    // The library has to be registered before a label is looked up. The fatal assertion stops the
    // test body from running when it cannot be loaded.
    void SetUp() override {
        DocsTest::SetUp();
        m_library = Framework::Resources::LoadResourceLibrary(L"QZCoreIntl.dll");
        ASSERT_NE(m_library, nullptr);
        Framework::Resources::AddLegacyComponent(L"QZCore", m_library);
    }
    // Undoes SetUp in reverse: the component goes before the library is freed, so no lookup can
    // reach a module that is already unloaded.
    void TearDown() override {
        Framework::Resources::RemoveLegacyComponent(L"QZCore");
        Framework::Resources::FreeResourceLibrary(m_library);
        DocsTest::TearDown();
    }
    WQZDoc* NewDocument() {
        WQZDoc* document = app->CreateDocument(L"", L"", false);
        // A fatal assertion is only possible in a void function, so this one merely records the
        // failure and the callers assert on the pointer again.
        EXPECT_NE(document, nullptr);
        return document;
    }
    HMODULE m_library = nullptr;
};

TEST_F(DocInfoTest, AnEmptyNewDocumentGivesAllTwelveSectionsWithTheirEmptyForms) {
    WQZDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    const DocInfoSummary summary = BuildDocumentInfoSummary(*document);
    ASSERT_EQ(summary.size(), 12u);
    EXPECT_EQ(summary[0].title, L"dynamic");
    EXPECT_EQ(summary[0].lines.size(), 7u);
    // Unsaved: the file section is the title alone.
    ASSERT_EQ(summary[1].lines.size(), 1u);
    EXPECT_EQ(summary[1].lines[0].value, document->GetTitle());
    EXPECT_EQ(summary[4].lines, (std::vector<DocInfoLine>{{Label(30262), L""}}));  // no objects
    EXPECT_EQ(summary[5].lines, (std::vector<DocInfoLine>{{Label(30282), L""}}));  // no text
    EXPECT_EQ(summary[6].lines, (std::vector<DocInfoLine>{{Label(30295), L""}}));  // no bitmaps
    // These sections also shrink to a single line when the drawing has nothing to count. The
    // message adds 1 because the index starts at 0.
    for (int i : {7, 8, 9, 10, 11}) EXPECT_EQ(summary[i].lines.size(), 1u) << "section " << i + 1;
}

TEST_F(DocInfoTest, CountsTheDrawingAndListsEachFontOnce) {
    WQZDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    SampleDrawing::AddEveryKind(*document);
    {
        CDrawModel& model = *document->GetDrawModel();
        // The two texts are created inside one transaction, which is logged before the summary is
        // built.
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Texts");
        NodeData text = SampleDrawing::Object(OBJ_PARAGRAPH_TEXT);
        text.geometry.text.edit().text = L"two words";
        text.geometry.text.edit().base.font = L"Sans";
        model.CreateNode(model.GetActiveLayer(), text);
        // The same data is used for the second text with only the font changed. The font list
        // checked below shows that the first node kept Sans.
        text.geometry.text.edit().base.font = L"Serif";
        model.CreateNode(model.GetActiveLayer(), text);
        TRALogTransaction(t);
    }
    const DocInfoSummary summary = BuildDocumentInfoSummary(*document);
    const DocInfoSection& pages = summary[2];
    EXPECT_EQ(ValueOf(pages, Label(30255)), "2");
    EXPECT_EQ(ValueOf(pages, Label(30256)), "3");
    EXPECT_EQ(ValueOf(pages, Label(30352)), "300");

    const DocInfoSection& objects = summary[4];
    // The total of 8 includes the two texts added above, so the sample drawing supplies the other
    // 6.
    EXPECT_EQ(objects.lines.front(), (DocInfoLine{Label(30263), L"8"}));
    EXPECT_EQ(ValueOf(objects, Label(30265)), "1");  // rectangles
    EXPECT_EQ(ValueOf(objects, Label(30268)), "3");  // texts
    EXPECT_EQ(ValueOf(objects, Label(30280)), "1");  // guidelines

    const DocInfoSection& text = summary[5];
    EXPECT_EQ(ValueOf(text, Label(30286)), "3");      // text objects
    // Each added text has two words, which makes 4; the sample's own text brings the other 2.
    EXPECT_EQ(ValueOf(text, Label(30284)), "6");      // words
    EXPECT_EQ(ValueOf(text, Label(30291)), "2");      // fonts
    std::vector<QvoString> fonts;
    bool inFonts = false;
    for (const DocInfoLine& line : text.lines) {
        // Only the first font line carries the label, so the flag stays set once it is met and the
        // values up to the end of the section are collected. This relies on the fonts being the
        // last lines of the text section.
        inFonts = inFonts || line.label == Label(30292);
        if (inFonts) fonts.push_back(line.value);
    }
    EXPECT_EQ(fonts, (std::vector<QvoString>{L"Sans", L"Serif"}));

    const DocInfoSection& bitmaps = summary[6];
    ASSERT_EQ(bitmaps.lines.size(), 2u);
    EXPECT_EQ(bitmaps.lines[0], (DocInfoLine{Label(30296), L"1"}));
    // The detail line under the bitmap count is recognised by its indent, as its text depends on
    // the bitmap.
    EXPECT_TRUE(bitmaps.lines[1].label.view().starts_with(DocInfoStrings::Indent().view()));

    EXPECT_EQ(ValueOf(summary[9], Label(30335)), "1");  // one uniform fill
    EXPECT_EQ(ValueOf(summary[10], Label(30345)), "1");  // one outline
}

TEST_F(DocInfoTest, MetadataEditsAreStoredAndShownInTheFirstSection) {
    WQZDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    // The order of the fields is the order of the seven lines in the first section, with the
    // rating third.
    document->ApplyMetadata({L"Title", L"Subject", L"4", L"keys", L"notes", L"Ann", L"(c) Ann"});
    EXPECT_TRUE(document->IsModified());
    const DocInfoSummary summary = BuildDocumentInfoSummary(*document);
    std::vector<QvoString> values;
    for (const DocInfoLine& line : summary[0].lines) values.push_back(line.value);
    EXPECT_EQ(values, (std::vector<QvoString>{L"Title", L"Subject", L"4", L"keys", L"notes", L"Ann", L"(c) Ann"}));
    document->ApplyMetadata({L"", L"", L"not a number", L"", L"", L"", L""});
    EXPECT_EQ(BuildDocumentInfoSummary(*document)[0].lines[2].value, L"");  // a rating of 0 shows empty
}

// Builds a comma-decimal locale under a private folder, so the test needs
// nothing installed; skipped where the locale tools are missing.
class CommaLocale {
public:
    // Each early way out leaves m_active false, and the test then skips itself.
    CommaLocale() {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        m_folder = ::testing::TempDir() + "qzlocale-" + std::to_string(::getpid());
        std::filesystem::create_directories(m_folder);
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + m_folder + "/de_DE.UTF-8' >/dev/null 2>&1";
        // localedef can return a failure status for mere warnings and still write the locale, so a
        // folder that exists counts as success.
        if (std::system(command.c_str()) != 0 && !std::filesystem::exists(m_folder + "/de_DE.UTF-8")) return;
        ::setenv("LOCPATH", m_folder.c_str(), 1);
        // With a null name setlocale only reports the current locale. The text is copied at once
        // because a later call may overwrite the buffer it points to.
        m_old = std::setlocale(LC_ALL, nullptr);
        m_active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    // The old locale is put back only if the switch took place; otherwise m_old may be empty.
    // Removal takes an error code so that a failure cannot throw out of the destructor.
    ~CommaLocale() {
        if (m_active) std::setlocale(LC_ALL, m_old.c_str());
        ::unsetenv("LOCPATH");
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    bool Active() const { return m_active; }

private:
    std::string m_folder, m_old;
    bool m_active = false;
};

TEST_F(DocInfoTest, TheFileSectionWritesNumbersTheSameUnderAnyGlobalLocaleAndLeavesItAlone) {
    const std::string file = home.Path() + "/big.pxa";
    // 1572864 bytes are 1.5 * 1048576. The temporary stream closes at the end of the statement, so
    // the full size is on disk before the summary reads it.
    std::ofstream(file, std::ios::binary) << std::string(1572864, 'x');  // 1.5 MiB
    WQZDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    // The qualified name calls the CDrawlibDoc version directly, even if WQZDoc has its own, so
    // the path is set without going through the derived class.
    document->CDrawlibDoc::SetPathName(QvoString::FromUtf8(file), false);

    // A local object, so the locale is restored on every way out of the test, the skip included.
    CommaLocale comma;
    if (!comma.Active()) GTEST_SKIP() << "no comma-decimal locale could be made here";
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const DocInfoSummary summary = BuildDocumentInfoSummary(*document);
    // The summary must not get its decimal point by switching the global locale and leaving it
    // switched.
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
    const DocInfoSection& section = summary[1];
    EXPECT_EQ(ValueOf(section, Label(30246)), file);
    const std::string size = ValueOf(section, Label(30247));
    // The size is written twice, scaled and in bytes. A locale-dependent format would give "1,50"
    // or group the digits of the byte count.
    EXPECT_NE(size.find("1.50"), std::string::npos) << size;
    EXPECT_NE(size.find("1572864"), std::string::npos) << size;
    EXPECT_NE(ValueOf(section, Label(30249)), "<none>");  // last written
}

}  // namespace
