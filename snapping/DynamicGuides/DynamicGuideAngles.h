// The angles dynamic guides are drawn at, as the application keeps them:
// each an angle in degrees and whether it is enabled.
#pragma once

#include <utility>
#include <vector>

#include "Strings/QvoString.h"

using DynamicGuideAngle = std::pair<double, bool>;  // angle in degrees, enabled
using DynamicGuideAngleList = std::vector<DynamicGuideAngle>;

// The list a new user starts with: the four main directions, the level and
// upright ones enabled.
inline DynamicGuideAngleList DefaultDynamicGuideAngles() { return {{0, true}, {45, false}, {90, true}, {135, false}}; }

// The stored text form: each angle with "%.2f", then TRUE or FALSE, joined by ':'.
QvoString FormatDynamicGuideAngles(const DynamicGuideAngleList& list);
// Reads the text form leniently, as stored files may hold any text: empty
// fields are skipped, a value that does not parse reads as far as it does
// (0 when not at all), and a value without a flag, or with another word
// than TRUE in any case, is disabled.
DynamicGuideAngleList ParseDynamicGuideAngles(const QvoString& text);
