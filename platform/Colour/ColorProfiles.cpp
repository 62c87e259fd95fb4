/*
 * Supplies the names of colour profiles and checks them, reading the descriptions of ICC files
 * with Little CMS. A name is compared with the built-in names first, without touching the disk,
 * and only then with the files of the profile folder. Nothing is remembered between calls, so
 * checking a name that is not built in opens the folder's files again.
 */
#include "Colour/ColorProfiles.h"

#include <lcms2.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "Utilities/Path.h"
#include "Utilities/UserFolders.h"

namespace ColorSystem {

namespace {

// Indexed by the value of ProfileKind, so the order must stay Rgb, Cmyk, Gray.
const wchar_t* const kBuiltIn[] = {L"sRGB IEC61966-2.1", L"U.S. Web Coated (SWOP) v2", L"Dot Gain 20%"};

bool IsBuiltIn(const QvoString& name) {
    for (const wchar_t* builtIn : kBuiltIn)
        if (name == builtIn) return true;
    return false;
}

}  // namespace

QvoString GetDefaultProfileName(ProfileKind kind) { return kBuiltIn[static_cast<int>(kind)]; }

QvoString GetProfileFolder() { return SystemIO::Path::Combine(SystemIO::UserFolders::Data(), L"Color"); }

QvoString ReadProfileDescription(const QvoString& path) {
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.ToUtf8().c_str(), "r");
    if (!profile) return QvoString();
    wchar_t buffer[256] = {};
    // Little CMS takes the buffer size in bytes, not in characters.
    const cmsUInt32Number length = cmsGetProfileInfo(profile, cmsInfoDescription, "en", "US", buffer,
                                                     static_cast<cmsUInt32Number>(sizeof(buffer)));
    // Closed before the length is tested, so the handle is released on both ways out.
    cmsCloseProfile(profile);
    if (length == 0) return QvoString();
    buffer[sizeof(buffer) / sizeof(buffer[0]) - 1] = L'\0';
    return QvoString(buffer);
}

bool IsValidProfile(const QvoString& name, int) {
    if (name.IsEmpty()) return false;
    if (IsBuiltIn(name)) return true;
    std::error_code error;
    const std::filesystem::path folder(GetProfileFolder().ToUtf8());
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and the name is then refused.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        const QvoString path = QvoString::FromUtf8(entry.path().string());
        const QvoString description = ReadProfileDescription(path);
        if (description.IsEmpty()) continue;
        if (description == name || QvoString::FromUtf8(entry.path().filename().string()) == name) return true;
    }
    return false;
}

}  // namespace ColorSystem
