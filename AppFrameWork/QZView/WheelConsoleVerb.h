// The words of a console wheel line.
#pragma once

#include <optional>
#include <vector>

#include "AppFrameWork/QZView/WheelPlugIn.h"
#include "Strings/QvoString.h"

namespace ViewWheel {

struct WheelInput {
    int x = 0, y = 0, delta = 0;
    bool shift = false, ctrl = false;
};

// "<x> <y> <delta> [shift] [ctrl]"; nothing, with the reason, for anything else.
std::optional<WheelInput> ParseWheel(const std::vector<QvoString>& words, QvoString& error);

}  // namespace ViewWheel
