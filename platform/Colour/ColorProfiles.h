// The colour profiles the colour-management module knows: the built-in
// defaults and the ICC profiles of the user's profile folder, by name.
#pragma once

#include <vector>

#include "Strings/QvoString.h"

namespace ColorSystem {

enum class ProfileKind { Rgb, Cmyk, Gray };

// The built-in default profile of each kind.
QvoString GetDefaultProfileName(ProfileKind kind);
// "Color" below the user's data folder.
QvoString GetProfileFolder();
// The description of an ICC profile file; empty when the file is not a
// readable profile.
QvoString ReadProfileDescription(const QvoString& path);
// True for a built-in profile's name and for the description or file name
// of a readable profile in the profile folder. The module number is passed
// through for the module's own checks; one module is known here.
bool IsValidProfile(const QvoString& name, int colorManagementModule = 0);

}  // namespace ColorSystem
