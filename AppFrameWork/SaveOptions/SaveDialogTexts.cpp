/*
 * Holds one table for the whole process; callers get a reference and change the entries in place.
 */
#include "AppFrameWork/SaveOptions/SaveDialogTexts.h"

namespace {
std::map<int, std::pair<QvoString, QvoString>> s_saveDialogTexts = {
    {85, {}}, {86, {}}, {87, {}}, {88, {}}, {89, {}},
};
}  // namespace

std::map<int, std::pair<QvoString, QvoString>>& SaveDialogTexts() { return s_saveDialogTexts; }
