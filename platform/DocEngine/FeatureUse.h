// The application's feature-use reports ("PageSize(A4)_[NewDoc]",
// "Toolbox[Rectangle]"). Nothing leaves the process: each report is a step
// of the call journal, "TrackFeature <text>", which tests read.
#pragma once

#include "Strings/QvoString.h"

void TrackFeature(const QvoString& feature);

// One use of a file's format in a context ("Import"): the filter's name
// (empty when none knows the file) and whether it was used with success.
void RegisterFileFormatUse(const QvoString& usage, const QvoString& path, const QvoString& filterName,
                           const QvoString& detail, bool success);
