/*
 * Checks how colour mask slots are written to an INI file and read back, including the tolerance,
 * which is a percentage in memory and a number up to 256 in the file. Missing or unreadable keys
 * fall back to fixed values, while a colour out of range or a damaged file makes the whole load
 * fail. A failed call gives its reason through the error text and leaves the slots, or the
 * existing file, as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Preferences/IniProfile.h"
#include "dockers/BitmapColorMask/MaskFile.h"

namespace {

class MaskFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("qzmask-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    QvoString Write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = folder / name;
        // Binary mode keeps each byte as given, which the zero byte in one of the broken files
        // needs. The stream is a temporary, so the file is closed before the next line runs.
        std::ofstream(file, std::ios::binary) << text;
        // Drops what the profile code may still hold for this path, so a test can write the same
        // name again and have the new text loaded.
        QvoPref::IniProfile::Forget(QvoString::FromUtf8(file.string()));
        return QvoString::FromUtf8(file.string());
    }
    QvoString Path(const std::string& name) const { return QvoString::FromUtf8((folder / name).string()); }

    std::filesystem::path folder;
};

TEST(MaskTolerance, PercentAndScaleRoundHalfAwayFromZero) {
    // One percent is 2.56 on the scale: 33 gives 84.48 and becomes 84, and 4 gives 10.24 and
    // becomes 10.
    const struct { double percent; int scaled; } written[] = {{50, 128}, {33, 84}, {0, 0}, {100, 256}, {4, 10}};
    for (const auto& c : written) EXPECT_EQ(MaskToleranceFromPercent(c.percent), c.scaled) << c.percent;
    // In the other direction 255 gives 99.6 and becomes 100, and 10 gives 3.9 and becomes 4.
    // Values outside the scale are held to 0 and 100.
    const struct { int scaled, percent; } read[] = {{128, 50}, {255, 100}, {256, 100}, {10, 4}, {0, 0}, {-5, 0}, {9999, 100}};
    for (const auto& c : read) EXPECT_EQ(MaskTolerancePercent(c.scaled), c.percent) << c.scaled;
}

TEST_F(MaskFileTest, SlotsTravelThroughAFile) {
    MaskSlots slots;
    slots.showColors = false;
    // The four slots differ in colour form: CMYK on the 255 scale, RGB, Lab, and CMYK given in
    // percent.
    slots.slots[0] = {CLR_COLORSPEC{CLR_MODEL_CMYK255, {10, 20, 30, 40, 0}, {}}, true, true, 50};
    slots.slots[1] = {MakeRgbColorSpec(1, 2, 3), true, false, 33};
    slots.slots[2] = {CLR_COLORSPEC{CLR_MODEL_LAB, {50, 0, 0, 0, 0}, {}}, true, true, 100};
    slots.slots[3] = {MakeCmykColorSpec(0, 100, 50, 0), true, false, 0};
    const QvoString path = Path("slots.ini");
    QvoString error;
    ASSERT_TRUE(SaveMaskFile(slots, nullptr, path, &error)) << error.ToUtf8();

    MaskSlots read;
    ASSERT_TRUE(LoadMaskFile(path, read, &error)) << error.ToUtf8();
    EXPECT_FALSE(read.showColors);
    EXPECT_EQ(read.slots[0], slots.slots[0]) << "CMYK exactly";
    EXPECT_EQ(read.slots[1].colour, MakeRgbColorSpec(1, 2, 3));
    EXPECT_EQ(read.slots[1].tolerance, 33) << "84 on the file's scale reads back as 33 %";
    EXPECT_EQ(read.slots[2].colour.model, CLR_MODEL_RGB) << "other models are written as RGB";
    // Percentages move to the 255 scale: 100 becomes 255, and 50 gives 127.5, which becomes 128.
    EXPECT_EQ(read.slots[3].colour, (CLR_COLORSPEC{CLR_MODEL_CMYK255, {0, 255, 128, 0, 0}, {}}));
    EXPECT_TRUE(read.slots[2].checked);
    EXPECT_FALSE(read.slots[9].checked);
}

TEST_F(MaskFileTest, WhatTheFileSaysAndWhatAFileWithoutSlotsLeaves) {
    const QvoString path = Write("few.ini",
                                 "; kept\n[BITMAPCOLORMASK]\nMode=1\nColor0=0,255,0,0,0\nParams0=1,128\n"
                                 "Color1=1,1,2,3,4\nParams1=0,256\nColor2=nonsense\nParams2=1\n");
    MaskSlots read;
    // Set against the file's Mode=1, so the check below shows that the value was read and not just
    // left over.
    read.showColors = false;
    QvoString error;
    ASSERT_TRUE(LoadMaskFile(path, read, &error)) << error.ToUtf8();
    EXPECT_TRUE(read.showColors);
    // The first number of a colour selects its form, 0 for RGB and 1 for CMYK. Params holds the
    // check mark and the scaled tolerance, so "1,128" is checked at 50 percent.
    EXPECT_EQ(read.slots[0], (MaskSlot{MakeRgbColorSpec(255, 0, 0), true, true, 50}));
    EXPECT_EQ(read.slots[1], (MaskSlot{CLR_COLORSPEC{CLR_MODEL_CMYK255, {1, 2, 3, 4, 0}, {}}, true, false, 100}));
    EXPECT_EQ(read.slots[2], (MaskSlot{MakeRgbColorSpec(0u), true, false, 0})) << "unreadable keys: black, unchecked";
    // A missing key and an unreadable one differ in tolerance: 4 percent here, 0 for slot 2 above.
    EXPECT_EQ(read.slots[5], (MaskSlot{MakeRgbColorSpec(0u), true, false, 4})) << "missing keys";
}

TEST_F(MaskFileTest, ABrokenFileIsRefusedWholeWithTheReason) {
    MaskSlots slots;
    // One slot differs from the defaults, so a failed load that merely reset the slots would be
    // noticed too.
    slots.slots[4].checked = true;
    const MaskSlots before = slots;
    // The first file has a valid Color0 ahead of the bad Color3, which would expose a partial
    // load. The last one is well formed apart from its size: the section line comes on top of a
    // full kMaxMaskFileBytes of semicolons.
    const struct { const char* name; std::string text; } cases[] = {
        {"colour out of range", "[BITMAPCOLORMASK]\nColor0=0,1,1,1,0\nColor3=0,300,0,0,0\n"},
        {"negative colour", "[BITMAPCOLORMASK]\nColor0=1,-1,0,0,0\n"},
        {"damaged INI", "[BITMAPCOLORMASK\nMode=1\n"},
        {"not text", std::string("[BITMAPCOLORMASK]\nMode=") + '\0' + "\xff"},
        {"too large", "[BITMAPCOLORMASK]\n" + std::string(kMaxMaskFileBytes, ';')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QvoString error;
        EXPECT_FALSE(LoadMaskFile(Write("broken.ini", c.text), slots, &error));
        EXPECT_FALSE(error.IsEmpty());
        EXPECT_EQ(slots, before);
    }
    QvoString error;
    EXPECT_FALSE(LoadMaskFile(Path("missing.ini"), slots, &error));
    EXPECT_FALSE(error.IsEmpty());
}

TEST_F(MaskFileTest, SavingIntoADamagedFileLeavesItAlone) {
    const std::string damaged = "[BITMAPCOLORMASK\nMode=1\n";
    const QvoString path = Write("damaged.ini", damaged);
    QvoString error;
    EXPECT_FALSE(SaveMaskFile(MaskSlots(), nullptr, path, &error));
    EXPECT_FALSE(error.IsEmpty());
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    // The file is compared byte for byte, so a save that fails only after it has begun to write
    // does not pass.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
}

}  // namespace
