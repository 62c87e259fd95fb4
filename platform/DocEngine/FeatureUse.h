// The application's feature-use reports ("PageSize(A4)_[NewDoc]",
// "Toolbox[Rectangle]"). Nothing leaves the process: each report is a step
// of the call journal, "TrackFeature <text>", which tests read.
#pragma once

#include "Strings/QvoString.h"

void TrackFeature(const QvoString& feature);
