/*
 * Saves merge tables as text, CSV and RTF files, loads files back, and checks both the resulting
 * tables and the exact output. A test either hands raw bytes to the loader or fills a table,
 * writes it to its save path and reads that path into a fresh table. The path travels inside the
 * table object, so source or savePath has to be set before a load or a save. Whole tables are
 * compared after being flattened to rows of strings, with the field names as the first row.
 */
#include "AppFunctionalCore/PrintMerge/MergeDataFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AppFunctionalCore/PrintMerge/MergeFileText.h"
#include "AppFunctionalCore/PrintMerge/RtfMergeText.h"

namespace {

class MergeDataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's inside the buffer it is given, so the pattern has to be a
        // writable string and holds the real folder name only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "qz-merge-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    QvoString PathOf(const std::string& name) const { return QvoString::FromUtf8((m_folder / name).string()); }
    QvoString Write(const std::string& name, const std::string& bytes) const {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a loader opens it. Binary mode keeps byte order marks and line endings
        // exactly as the test spelled them.
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
        return PathOf(name);
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(m_folder / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    int Load(const std::string& name, const std::string& bytes, PrintMergeData& data) const {
        data.source = Write(name, bytes);
        return LoadMergeDataFile(data);
    }

    std::filesystem::path m_folder;
};

// Values are fetched through GetFieldValue rather than from the stored records, so two tables
// compare equal when they read the same, however their values are laid out inside.
std::vector<std::vector<QvoString>> Table(const PrintMergeData& data) {
    std::vector<std::vector<QvoString>> rows;
    std::vector<QvoString> names;
    for (const PrintMergeField& field : data.fields) names.push_back(field.name);
    rows.push_back(names);
    for (size_t r = 0; r < data.records.size(); ++r) {
        std::vector<QvoString> row;
        for (size_t f = 0; f < data.fields.size(); ++f) {
            QvoString value;
            data.GetFieldValue(int(r), int(f), value);
            row.push_back(value);
        }
        rows.push_back(row);
    }
    return rows;
}

// Values that each format has to carry through quoting and escaping.
const std::vector<QvoString> kHardValues = {
    L"Smith, John", L"say \"hi\"", L"B\\C",      L"a=b",         L"\u00e9t\u00e9", L"\u20ac 5",
    L"two\r\nlines", L"",          L" padded ",  L"O'Brien",     L"`tick`",        L"{brace}",
    L"tab\there",    L"\u65e5\u672c", L"semi;colon", L"\"", L"\\", L"\"\"quoted\"\"",
};

}  // namespace

TEST_F(MergeDataFiles, EachFormatCarriesHardValuesThere_AndBack) {
    const struct {
        const char* name;
        int (*write)(const PrintMergeData&);
    } formats[] = {{"round.txt", WriteTextMergeFile}, {"round.csv", WriteCsvMergeFile}, {"round.rtf", WriteRtfMergeFile}};
    PrintMergeData data;
    data.AddField(L"Value", 0, 1, 0, 0, 0);
    // The name itself holds the equals sign that introduces numeric settings in count-first files,
    // plus a comma, quotes and a backslash, so field names need the same escaping as values.
    data.AddField(L"Na=me, \"odd\"\\", 0, 1, 0, 0, 0);
    // The second column runs through the list backwards, so each value is tried both first and
    // last in a row. The empty value at index 7 of 18 meets `tick` at index 10, which keeps that
    // record from being wholly empty.
    for (size_t i = 0; i < kHardValues.size(); ++i) data.AddRecord({kHardValues[i], kHardValues[kHardValues.size() - 1 - i]});
    for (const auto& format : formats) {
        data.savePath = PathOf(format.name);
        ASSERT_EQ(format.write(data), 1) << format.name;
        PrintMergeData back;
        back.source = data.savePath;
        ASSERT_EQ(LoadMergeDataFile(back), 1) << format.name;
        EXPECT_EQ(Table(back), Table(data)) << format.name;
    }
}

TEST_F(MergeDataFiles, NumericSettingsTravelInCountFirstFiles) {
    PrintMergeData data;
    data.AddField(L"Name", 0, 1, 0, 0, 0);
    // The arguments after the name are numeric, increment, start, end and format, as the checks
    // below read them back: numeric 1, increment 0, range 1 to 100, format 2.
    data.AddField(L"Seat", 1, 0, 1, 100, 2);
    data.AddRecord({L"Ann", L"001"});
    for (const char* name : {"seats.txt", "seats.rtf"}) {
        data.savePath = PathOf(name);
        ASSERT_EQ(std::string(name).ends_with(".txt") ? WriteTextMergeFile(data) : WriteRtfMergeFile(data), 1);
        PrintMergeData back;
        back.source = data.savePath;
        ASSERT_EQ(LoadMergeDataFile(back), 1) << name;
        ASSERT_EQ(back.fields.size(), 2u);
        EXPECT_EQ(back.fields[1].numeric, 1u);
        EXPECT_EQ(back.fields[1].increment, 0u);
        EXPECT_EQ(back.fields[1].startValue, 1.0);
        EXPECT_EQ(back.fields[1].endValue, 100.0);
        EXPECT_EQ(back.fields[1].format, 2u);
        EXPECT_EQ(back.fields[0].numeric, 0u);
    }
    // After the byte order mark comes the field count, then one line of definitions and one line
    // per record, each item between backslashes. Only the numeric field carries settings after an
    // equals sign: increment, start, end, format. The literal is split after the mark because the
    // digit 2 would otherwise be read as part of the last hex escape.
    EXPECT_EQ(Read("seats.txt"), "\xEF\xBB\xBF" "2\r\n\\Name\\\\Seat=0,1.000000,100.000000,2\\\r\n\\Ann\\\\001\\\r\n");
}

TEST_F(MergeDataFiles, WithoutNumericFieldsTheirValuesAndEmptyRecordsStayOut) {
    PrintMergeData data;
    // With this switch off, Seat is still counted and named but loses its settings and its values.
    // The second record held nothing except a Seat value, so no line is left for it.
    data.writeNumericFields = 0;
    data.AddField(L"Name", 0, 1, 0, 0, 0);
    data.AddField(L"Seat", 1, 1, 1, 1, 0);
    data.AddRecord({L"Ann", L"1"});
    data.AddRecord({L"", L"2"});
    EXPECT_EQ(MergeFileText::CountFirstLines(data),
              (std::vector<QvoString>{L"2", L"\\Name\\\\Seat\\", L"\\Ann\\"}));
}

TEST_F(MergeDataFiles, ReadingTextFiles) {
    // The header line decides the separator: a tab wins over a comma, and a comma over a
    // semicolon, so comma.txt keeps "Name;Town" as one name. An empty last header is dropped,
    // while one in the middle is named "Unnamed field". Surplus values are cut off, except that a
    // file with one column keeps its whole line as the value. A quote that is left open, or has
    // text after its close, stays in the value as plain text.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::vector<QvoString>> table;
    } cases[] = {
        {"semi.txt", "Name;Town\nAnn;Oslo\n", {{L"Name", L"Town"}, {L"Ann", L"Oslo"}}},
        {"comma.txt", "Name;Town,Zip\na;b,c\n", {{L"Name;Town", L"Zip"}, {L"a;b", L"c"}}},
        {"tab.csv", "Name\tTown,x\nAnn\tOslo\n", {{L"Name", L"Town,x"}, {L"Ann", L"Oslo"}}},
        {"trail.csv", "A,B,\n1,2,\n", {{L"A", L"B"}, {L"1", L"2"}}},
        {"gap.csv", "A,B,C\n1,,3\n\n", {{L"A", L"B", L"C"}, {L"1", L"", L"3"}, {L"", L"", L""}}},
        {"quote.csv", "A,B\n\"Smith, John\",\"open\n", {{L"A", L"B"}, {L"Smith, John", L"\"open"}}},
        {"wrapped.csv", "A\n\"ab\"c\n", {{L"A"}, {L"\"ab\"c"}}},
        {"empty.csv", "A,,C\n", {{L"A", L"Unnamed field", L"C"}}},
        {"extra.csv", "A,B\n1,2,3\n", {{L"A", L"B"}, {L"1", L"2"}}},
        {"single.csv", "A\n1,2\n", {{L"A"}, {L"1,2"}}},
        {"namelines.csv", "\"two\nlines\",B\n1,2\n", {{L"two\nlines", L"B"}, {L"1", L"2"}}},
        {"midquote.csv", "a\"b,c\n1,2\n", {{L"a\"b", L"c"}, {L"1", L"2"}}},
        {"lines.txt", "2\n\\A\\\n\\B\\ \\x\\\n\\y\\\n", {{L"A", L"B"}, {L"x", L"y"}}},
        {"utf16.csv", std::string("\xFF\xFE" "A\0\n\0\xE9\0", 8), {{L"A"}, {L"\u00e9"}}},
        {"ansi.csv", "A\n\x80 caf\xE9\n", {{L"A"}, {L"\u20ac caf\u00e9"}}},
    };
    // In lines.txt the count of 2 makes the first two items definitions and groups the rest in
    // pairs, wherever the lines break. The UTF-16 case passes its length of 8 because the bytes
    // contain zeros that would end the string early.
    for (const auto& c : cases) {
        PrintMergeData data;
        ASSERT_EQ(Load(c.name, c.bytes, data), 1) << c.name;
        EXPECT_EQ(Table(data), c.table) << c.name;
    }
}

TEST_F(MergeDataFiles, BrokenFilesAreRefused) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"short.txt", "3\n\\A\\\\B\\\n"},        // three fields, two definitions
        {"zero.txt", "0\n\\A\\\n"},
        {"empty.txt", ""},
        {"stray.txt", "1\n\\A\\\nnot a token\n"},
        {"plain.rtf", "not rich text"},
        {"short.rtf", "{\\rtf1 3\\par \\\\A\\\\\\par }"},
        {"deep.rtf", "{\\rtf1 " + std::string(300, '{') + "1" + std::string(300, '}') + "}"},
        {"bad.csv", "A\n\xC3(\n\xFF\xFE"},   // neither UTF-8 nor decodable... kept as windows-1252
        {"missing.txt", ""},
        {"data.doc", "A\n1\n"},
    };
    for (const auto& c : cases) {
        PrintMergeData data;
        // This field shows whether a refusal touched the table: after the unsupported .doc
        // extension it must still be there.
        data.AddField(L"Kept", 0, 1, 0, 0, 0);
        // Load would create the file first, so this case sets the path itself, inside a folder
        // that does not exist.
        if (std::string(c.name) == "missing.txt") {
            data.source = PathOf("nowhere/missing.txt");
            EXPECT_EQ(LoadMergeDataFile(data), 0);
            continue;
        }
        const int answer = Load(c.name, c.bytes, data);
        if (std::string(c.name) == "bad.csv") {
            EXPECT_EQ(answer, 1);  // windows-1252 takes any byte
            continue;
        }
        EXPECT_EQ(answer, 0) << c.name;
        if (std::string(c.name) == "data.doc") {
            EXPECT_EQ(data.fields.size(), 1u);  // left as it was
        }
    }
}

TEST_F(MergeDataFiles, RichTextEscapes) {
    PrintMergeData data;
    data.AddField(L"V", 0, 1, 0, 0, 0);
    data.AddRecord({L"\u00e9\u20ac\t{x}"});
    const std::string rtf = RtfMergeText::Encode(MergeFileText::CountFirstLines(data));
    EXPECT_EQ(rtf, "{\\rtf\\ansi\\ud\\uc1 1\\par \\\\V\\\\\\par \\\\\\'e9\\u8364 \\'80\\tab \\{x\\}\\\\\\par }");
    EXPECT_EQ(RtfMergeText::Encode({L"a\r\nb\nc"}), "{\\rtf\\ansi\\ud\\uc1 a\\par b\\par c\\par }");
}

TEST_F(MergeDataFiles, RichTextFromOtherProgramsIsReadByParagraph) {
    // The font table and the \* group must be skipped, or their text would come before the count.
    // RTF writes codes above 32767 as negative numbers: 65536 - 3913 is 61623, or F0B7, and the
    // question mark after it is the substitute to drop. Text inside the bold group still belongs
    // to the surrounding value.
    const std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\*\\generator x;}\\pard\\par 2\\par\n"
        "\\\\Name\\\\\\\\Town\\\\\\par \\\\Ren\\'e9e\\\\\\\\{\\b S\\u-3913?o}\\\\\\par }";
    PrintMergeData data;
    ASSERT_EQ(Load("other.rtf", rtf, data), 1);
    EXPECT_EQ(Table(data), (std::vector<std::vector<QvoString>>{{L"Name", L"Town"}, {L"Ren\u00e9e", L"S\uf0b7o"}}));
}

TEST_F(MergeDataFiles, AFailedSaveKeepsTheOldFile) {
    PrintMergeData data;
    data.AddField(L"A", 0, 1, 0, 0, 0);
    data.savePath = PathOf("nowhere/out.csv");
    EXPECT_EQ(WriteCsvMergeFile(data), 0);
    const QvoString kept = Write("kept.csv", "old");
    // Without write permission on the folder no new file can be created in it, although kept.csv
    // itself could still be opened for writing. A refusal here therefore means that the save goes
    // through a new file instead of overwriting the old one.
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    data.savePath = kept;
    const int answer = WriteCsvMergeFile(data);
    // Permissions come back before any check, because TearDown could not empty a read-only folder.
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all);
    // Root is not bound by permission bits, so for root the save may succeed. Whoever runs the
    // test, a save that reports failure must leave the old bytes in place.
    if (::geteuid() != 0) {
        EXPECT_EQ(answer, 0);
    }
    if (answer == 0) {
        EXPECT_EQ(Read("kept.csv"), "old");
    }
}
