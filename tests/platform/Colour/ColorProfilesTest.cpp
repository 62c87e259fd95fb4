/*
 * Saves an sRGB profile under its own description beside a text file that is no profile, then
 * checks that a profile is accepted by description or by file name, while unreadable files and
 * unknown names are refused.
 */
#include "Colour/ColorProfiles.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <filesystem>
#include <fstream>

#include "AppFrameWork/QZApp/TempHome.h"

namespace {

TEST(ColorProfiles, BuiltInsAndReadableProfilesOfTheFolderAreValid) {
    TempHome home;
    const std::filesystem::path folder(ColorSystem::GetProfileFolder().ToUtf8());
    std::filesystem::create_directories(folder);
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    cmsMLU* description = cmsMLUalloc(nullptr, 1);
    cmsMLUsetWide(description, "en", "US", L"Studio RGB");
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, description);
    // cmsWriteTag keeps its own copy of the text, so the description can be freed before the
    // profile is saved.
    cmsMLUfree(description);
    ASSERT_TRUE(cmsSaveProfileToFile(profile, (folder / "studio.icc").c_str()));
    cmsCloseProfile(profile);
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the checks.
    std::ofstream(folder / "broken.icc") << "not a profile";

    EXPECT_TRUE(ColorSystem::IsValidProfile(ColorSystem::GetDefaultProfileName(ColorSystem::ProfileKind::Rgb)));
    EXPECT_TRUE(ColorSystem::IsValidProfile(L"Studio RGB"));
    EXPECT_TRUE(ColorSystem::IsValidProfile(L"studio.icc"));
    EXPECT_EQ(ColorSystem::ReadProfileDescription(QvoString::FromUtf8((folder / "studio.icc").string())), L"Studio RGB");
    EXPECT_FALSE(ColorSystem::IsValidProfile(L"broken.icc"));
    EXPECT_FALSE(ColorSystem::IsValidProfile(L"Unknown Profile"));
    EXPECT_FALSE(ColorSystem::IsValidProfile(L""));
}

}  // namespace
