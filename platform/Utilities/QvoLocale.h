// The user's locale as the program asks for it: country and measurement
// system, read from the environment's locale settings without touching the
// process-wide locale.
#pragma once

#include "Strings/QvoString.h"

namespace QvoLocale {
// The ISO 3166 code of the user's country ("US" of "en_US.UTF-8"); empty
// when the locale names none.
QvoString GetCurrentCountryISOCode();
// True when the user's locale measures in inches (US system).
bool UserMeasuresImperial();
}  // namespace QvoLocale
