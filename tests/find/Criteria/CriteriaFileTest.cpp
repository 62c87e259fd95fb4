// The criteria file of the current version: what a fresh record writes,
// that a changed record reads back equal, and that broken files are refused
// with a reason and a fresh record.
#include <gtest/gtest.h>

#include <cstring>

#include "Utilities/Archive.h"
#include "Utilities/File.h"
#include "find/Criteria/FindInfo.h"

using namespace FindCriteria;

namespace {

// Copies the bytes because the position need not be aligned for a 32-bit read. The value comes in
// the machine's byte order, and the caller must leave four bytes after the position.
std::uint32_t U32At(const std::string& bytes, size_t position) {
    std::uint32_t value;
    std::memcpy(&value, bytes.data() + position, 4);
    return value;
}

// The reset brings the groups to their starting values. With noPatterns at 1 the record writes its
// pattern flags as 0.
CFindInfo FreshSearch(std::uint32_t noPatterns = 0) {
    CFindInfo record(0, noPatterns, nullptr);
    record.Reset(true);
    return record;
}

// A record with something changed in every kind of group.
CFindInfo ChangedRecord() {
    CFindInfo record = FreshSearch();
    record.kindValues[RectangleKind] = 2;
    record.fillKinds.kinds[FillKinds::Uniform] = 1;
    record.uniformFill.colorCheck = 1;
    record.uniformFill.fill = Fill::Uniform(0xFF0000);
    record.uniformFill.replace.colorType = CLR_MODEL_CMYK;
    record.outlineKinds.kinds[OutlineKinds::PropertiesEnabled] = 1;
    record.outlineProperties.values.widthCheck = 1;
    record.outlineProperties.outline = Outline::Solid(3175, 0x00FF00);
    record.effects.effects[SpecialEffects::Lens] = 1;
    record.namesOrStyles = 1;
    // The text leaves ASCII on purpose, and the emoji takes two units where a wide character has
    // 16 bits, so a reader that narrows or splits characters is noticed.
    SetFindFieldText(record.namesAndStyles.objectName, L"Grüße 😀");
    record.ellipse.width = 1234.5;
    record.rectangle.cornerValue = -7;
    record.star.fourthValue = 42;
    SetFindFieldText(record.ole.typeName, L"Sheet");
    SetFindFieldText(record.paragraphText.text, L"fox");
    record.paragraphText.sizeUnit = 3;
    record.contour.offset = 99.25;
    record.lens.color2 = MakeRgbColorSpec(1, 2, 3);
    record.distortion.twister = 1;
    FountainFill fountain;
    // The two stops use different colour models, so the fountain does not read back equal if
    // either is converted on the way.
    fountain.stops = {{0, MakeRgbColorSpec(0xFF0000)}, {1, MakeCmykColorSpec(0, 0, 0, 100)}};
    // The slot owns its fill handle, which is why other tests look at the fill inside and never
    // compare the pointers.
    record.patterns[FountainSlot].handle = std::make_unique<WFillHandle>(Fill::Fountain(fountain));
    record.patterns[FountainSlot].matrix = MATRIX::Translation(5, -6);
    return record;
}

}  // namespace

TEST(CriteriaFileTest, AFreshSearchRecordWritesEveryGroupAndEndsWithSixteenZeros) {
    CFindInfo record = FreshSearch();
    const std::string bytes = record.ToBytes();
    // The length is given explicitly because the text contains zero bytes, at which a plain
    // literal would end: 14 letters and 6 zeros make 20.
    EXPECT_EQ(bytes.substr(0, 20), std::string("FRW MAVIK DRAW\0\0\0\0\0\0", 20));
    EXPECT_EQ(U32At(bytes, 20), 22u);
    EXPECT_EQ(U32At(bytes, 24), 1u);
    EXPECT_EQ(bytes.substr(28, 16), std::string("SRCHTOOL_RLS\0\0\0\0", 16));
    EXPECT_EQ(U32At(bytes, 44), 1u) << "the object kinds are present";
    // Four bytes stand between the first group's flag and the kind values, so the values run from
    // 52 to 107 and the next flag is at 108.
    EXPECT_EQ(U32At(bytes, 48 + 4 + 14 * 4), 1u) << "the fill kinds follow the 14 kind values";
    EXPECT_EQ(bytes.substr(bytes.size() - 16), std::string(16, '\0'));

    // Without patterns the six pattern flags are 0, right after the
    // distortion group and right before the end.
    const std::string plain = FreshSearch(1).ToBytes();
    // Six flags of four bytes make 24, and with the 16 closing zeros that is 40.
    EXPECT_EQ(plain.substr(plain.size() - 40), std::string(40, '\0'));
    // Steps back over those 40 bytes, the 24 of the distortion group and its own flag, to 68 bytes
    // before the end.
    EXPECT_EQ(U32At(plain, plain.size() - 40 - 24 - 4), 1u) << "the distortion group is present";
}

TEST(CriteriaFileTest, AChangedRecordReadsBackEqual) {
    CFindInfo record = ChangedRecord();
    const std::string bytes = record.ToBytes();
    CFindInfo read(0, 0, nullptr);
    std::string error;
    ASSERT_TRUE(read.FromBytes(bytes, &error)) << error;
    // Comparing the bytes covers the fields that are not named below. The named ones are still
    // needed, because a value lost in writing would be missing from both files alike.
    EXPECT_TRUE(read.ToBytes() == bytes);
    EXPECT_EQ(read.kindValues[RectangleKind], 2u);
    EXPECT_EQ(read.uniformFill.fill, Fill::Uniform(0xFF0000));
    EXPECT_EQ(read.outlineProperties.outline, Outline::Solid(3175, 0x00FF00));
    EXPECT_EQ(FindFieldText(read.namesAndStyles.objectName), QvoString(L"Grüße 😀"));
    EXPECT_EQ(FindFieldText(read.paragraphText.text), QvoString(L"fox"));
    EXPECT_EQ(read.lens.color2, MakeRgbColorSpec(1, 2, 3));
    EXPECT_EQ(read.patterns[FountainSlot].handle->GetFill(), record.patterns[FountainSlot].handle->GetFill());
    EXPECT_EQ(read.patterns[FountainSlot].matrix, MATRIX::Translation(5, -6));
    EXPECT_EQ(read.GetToolId(), "SRCHTOOL_RLS");
}

TEST(CriteriaFileTest, AnAbsentGroupIsAZeroFlagAndLoadsAtItsResetValues) {
    CFindInfo record = FreshSearch();
    const size_t full = record.ToBytes().size();
    record.ellipse.width = 1;
    // Clearing the flag drops the group's contents but not the flag itself, so the file shrinks by
    // exactly the size of the structure. The width of 1 set above is never written, and the reader
    // falls back to 254.
    record.present[EllipseGroup] = 0;
    const std::string bytes = record.ToBytes();
    EXPECT_EQ(bytes.size(), full - sizeof(EllipseCriteria));
    CFindInfo read(0, 0, nullptr);
    ASSERT_TRUE(read.FromBytes(bytes));
    EXPECT_EQ(read.present[EllipseGroup], 0u);
    EXPECT_EQ(read.ellipse.width, 254.0);
}

TEST(CriteriaFileTest, TextsAreCutToTheirFieldAndAlwaysEnded) {
    CFindInfo record = FreshSearch();
    SetFindFieldText(record.artisticText.text, QvoString(300, L'x'));
    // A field takes 255 characters and its end mark, so 45 of the 300 are cut off.
    EXPECT_EQ(FindFieldText(record.artisticText.text).GetLength(), 255u);
    // A file whose text fills its field to the last unit is read ended.
    std::string bytes = record.ToBytes();
    CFindInfo read(0, 0, nullptr);
    ASSERT_TRUE(read.FromBytes(bytes));
    EXPECT_EQ(FindFieldText(read.artisticText.text), QvoString(255, L'x'));
}

TEST(CriteriaFileTest, AFileWithoutPatternsSlotsLoadsIntoANoPatternsRecordAndBack) {
    CFindInfo source = ChangedRecord();
    // The receiving record is made without patterns, so it has no slot ready and the load must
    // create one.
    CFindInfo read(1, 1, nullptr);
    read.Reset(true);
    ASSERT_TRUE(read.FromBytes(source.ToBytes()));
    ASSERT_TRUE(read.patterns[FountainSlot].handle) << "the slot is made for the file's pattern";
    EXPECT_EQ(read.patterns[FountainSlot].handle->GetFill().kind, FILL_FOUNTAIN);
}

TEST(CriteriaFileTest, VersionsOutsideTheHistoricOnesChooseTheCurrentReader) {
    // Byte 20 and byte 21 of the version: every version but 8 to 15 is read
    // as the current layout, versions above 255 included.
    const std::pair<int, int> versions[] = {{22, 0}, {0, 0}, {7, 0}, {16, 0}, {255, 0}, {22, 7}, {12, 1}};
    const std::string good = ChangedRecord().ToBytes();
    for (const auto& [low, high] : versions) {
        std::string bytes = good;
        // The low byte comes first, so 22 and 7 make 1814, and 12 and 1 make 268. The second pair
        // fails if just the low byte is looked at, as 12 alone selects a historic reader that
        // cannot follow this layout.
        bytes[20] = static_cast<char>(low), bytes[21] = static_cast<char>(high);
        CFindInfo read(0, 0, nullptr);
        std::string error;
        ASSERT_TRUE(read.FromBytes(bytes, &error)) << low << "/" << high << ": " << error;
        EXPECT_EQ(read.kindValues[RectangleKind], 2u);
    }
}

TEST(CriteriaFileTest, AComponentEntryOfNoInstalledComponentIsReadAndDropped) {
    CFindInfo record = FreshSearch();
    std::string bytes = record.ToBytes();
    // The closing zeros are taken off so that the entry can go before them: 16 bytes of
    // identifier, two 32-bit numbers, the second being the length 3, and then the three bytes of
    // data.
    bytes.resize(bytes.size() - 16);
    std::string entry(16, '\x5A');
    entry += std::string("\x01\0\0\0\x03\0\0\0abc", 11);
    bytes += entry + std::string(16, '\0');
    CFindInfo read(0, 0, nullptr);
    ASSERT_TRUE(read.FromBytes(bytes));
    EXPECT_TRUE(read.componentCriteria.empty());
}

TEST(CriteriaFileTest, BrokenFilesAreRefusedWithAReasonAndAFreshRecord) {
    const std::string good = ChangedRecord().ToBytes();
    // Follows the layout from the start: the kind values end at 108, then come the fill kinds with
    // their flag, the next group's flag and 12 bytes before the length. It has to change whenever
    // a group ahead of it does.
    const size_t fillLength = 48 + 4 + 14 * 4 + 4 + sizeof(FillKinds) + 4 + 12;  // where the fill's length stands
    auto with = [&](size_t position, std::uint32_t value) {
        std::string bytes = good;
        std::memcpy(bytes.data() + position, &value, 4);
        return bytes;
    };
    // The entry claims 0x7FFFFFFF bytes of data while just the 16 closing zeros follow.
    std::string withComponent = good.substr(0, good.size() - 16) + std::string(16, '\x5A') +
                                std::string("\x01\0\0\0\xFF\xFF\xFF\x7F", 8) + std::string(16, '\0');
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // Each case breaks one thing and names a word the reason must contain. The huge length is
    // close to the 32-bit limit, where adding 16 already wraps to 0, so a check that adds before
    // comparing would let it pass. The file's own size as a length is modest, but overruns because
    // reading is already past the start.
    const Case cases[] = {
        {"empty", "", "signature"},
        {"bad signature", "FRW MAVIK DRAX" + good.substr(14), "signature"},
        {"huge fill length", with(fillLength, 0xFFFFFFF0u), "length"},
        {"fill length past the end", with(fillLength, static_cast<std::uint32_t>(good.size())), "length"},
        {"a kind value that is none", with(48 + 4, 9), "object kinds"},
        {"no terminator", good.substr(0, good.size() - 16), "ends"},
        {"a component's data runs past the end", withComponent, "length"},
        {"a fill that is not one", with(fillLength + 4, 0x21212121), "fill"},
    };
    for (const Case& c : cases) {
        CFindInfo read(0, 0, nullptr);
        std::string error;
        EXPECT_FALSE(read.FromBytes(c.bytes, &error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        // A refused file must not leave groups behind that were read before the fault, so the
        // record has to write the same bytes as one never loaded.
        EXPECT_TRUE(read.ToBytes() == FreshSearch().ToBytes()) << c.name << " leaves a fresh record";
    }
}

TEST(CriteriaFileTest, AFileCutAnywhereIsRefused) {
    const std::string good = ChangedRecord().ToBytes();
    // Cuts at every length up to 16 and then in steps that grow with the length, for instance 11
    // bytes at 160, to keep the number of loads small. The full length is left out because it
    // loads.
    for (size_t length = 0; length < good.size(); length += 1 + length / 16) {
        CFindInfo read(0, 0, nullptr);
        EXPECT_FALSE(read.FromBytes(std::string_view(good).substr(0, length))) << length;
    }
}

TEST(CriteriaFileTest, TheArchiveStreamCarriesTheRecordAndItsFailure) {
    CFindInfo record = ChangedRecord();
    ArchiveStream out;
    record.Save(out);
    ArchiveStream in(out.GetBytes());
    CFindInfo read(0, 0, nullptr);
    // Load returns nothing, so success and failure have to be read from the stream, and the reason
    // from the record.
    read.Load(in);
    EXPECT_TRUE(in.IsGood());
    EXPECT_EQ(read.kindValues[RectangleKind], 2u);
    // A hundred bytes end in the middle of the kind values. The record just loaded is used again,
    // so an earlier success must not hide the new failure.
    ArchiveStream broken(out.GetBytes().substr(0, 100));
    read.Load(broken);
    EXPECT_FALSE(broken.IsGood());
    EXPECT_FALSE(read.LastLoadError().empty());
}

TEST(CriteriaFileTest, TheSampleFilesOfTheFuzzCorpusRead) {
    // The files are read from the source tree and must exist there. This asks just for a
    // successful load, not for particular values.
    for (const char* name : {"legacy.fin", "version8.fin", "version12.fin", "version13.fin", "version22.fin"}) {
        std::string bytes;
        ASSERT_TRUE(SystemIO::File::ReadAll(QvoString::FromUtf8(std::string(QZ_SOURCE_DIR "/fuzz/corpus/criteria_file/") + name), bytes));
        CFindInfo read(0, 0, nullptr);
        std::string error;
        EXPECT_TRUE(read.FromBytes(bytes, &error)) << name << ": " << error;
    }
}
