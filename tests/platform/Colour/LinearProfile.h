// A linear-light RGB profile (sRGB primaries, gamma 1) saved in the user's
// profile folder under the file name, for tests of profile-driven colour.
#pragma once

#include <gtest/gtest.h>
#include <lcms2.h>

#include <filesystem>

#include "Colour/ColorProfiles.h"

inline void InstallLinearRgbProfile(const char* fileName) {
    const std::filesystem::path folder(ColorSystem::GetProfileFolder().ToUtf8());
    std::filesystem::create_directories(folder);
    cmsToneCurve* linear = cmsBuildGamma(nullptr, 1.0);
    cmsToneCurve* curves[3] = {linear, linear, linear};
    const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1}, {0.30, 0.60, 1}, {0.15, 0.06, 1}};
    cmsCIExyY white;
    cmsWhitePointFromTemp(&white, 6504);
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(linear);
    ASSERT_TRUE(cmsSaveProfileToFile(profile, (folder / fileName).c_str()));
    cmsCloseProfile(profile);
}
