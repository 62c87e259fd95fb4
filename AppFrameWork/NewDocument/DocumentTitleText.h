// Text the document naming code puts between parts of a title: a no-break
// space followed by three spaces.
#pragma once

#include "Strings/QvoString.h"

namespace DocumentTitleText {
inline const QvoString Separator(L"\u00A0   ");
}
