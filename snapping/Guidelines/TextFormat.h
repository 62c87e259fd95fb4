// Texts filled into a format text that comes from the resources. The format
// is checked before use: it may hold exactly as many "%ls" (or "%s") as
// there are texts, and any number of "%%"; any other format is returned as
// it stands, unfilled, so a changed resource can never read past its values.
#pragma once

#include <vector>

#include "Strings/QvoString.h"

QvoString FormatWithTexts(const QvoString& format, const std::vector<QvoString>& texts);
