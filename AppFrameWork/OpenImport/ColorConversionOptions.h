// Colour-conversion options of an open or import: the colour profiles the
// file's colours come from and go to.
#pragma once

#include <vector>

#include "Strings/QvoString.h"

struct ColorConversionOptions {
    std::vector<QvoString> sourceProfiles;
    std::vector<QvoString> targetProfiles;

    bool HasSourceProfiles() const noexcept { return !sourceProfiles.empty(); }
    bool HasTargetProfiles() const noexcept { return !targetProfiles.empty(); }
};

// The profile list as the macro recorder writes it: names joined with ";".
QvoString JoinProfileList(const std::vector<QvoString>& profiles);
