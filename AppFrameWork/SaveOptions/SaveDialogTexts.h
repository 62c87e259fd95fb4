// Texts of the save dialog kept per option key (85 to 89); empty until the
// save dialog code fills them.
#pragma once

#include <map>
#include <utility>

#include "Strings/QvoString.h"

std::map<int, std::pair<QvoString, QvoString>>& SaveDialogTexts();
