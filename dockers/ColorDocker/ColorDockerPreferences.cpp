/*
 * Turns the default colour model preference into the docker's white fill and black outline,
 * ignoring case and outer spaces, so " cmyk " counts as CMYK and "Lab" as RGB.
 */
#include "dockers/ColorDocker/ColorDockerPreferences.h"

namespace QZPrefs {
CAppPrefObject<QvoString> DefaultColorModel(L"Colour", L"DefaultColorModel", QvoString(L"RGB"));
}  // namespace QZPrefs

bool IsDefaultColorModelCmyk() { return QZPrefs::DefaultColorModel.GetValue().Trimmed().EqualsNoCase(L"CMYK"); }

CLR_COLORSPEC DefaultDockerFillColor() {
    return IsDefaultColorModelCmyk() ? MakeCmykColorSpec(0, 0, 0, 0) : MakeRgbColorSpec(255, 255, 255);
}

CLR_COLORSPEC DefaultDockerOutlineColor() {
    return IsDefaultColorModelCmyk() ? MakeCmykColorSpec(0, 0, 0, 100) : MakeRgbColorSpec(0, 0, 0);
}
