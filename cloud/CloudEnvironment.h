// The environment of the online document service that the cloud client
// talks to, chosen by the hidden "Cloud/Ryx" setting.
#pragma once

#include <cstdint>

#include "Strings/QvoString.h"

// 0 for "Trunk", 1 for "Staging" and "RC", 2 for "Beta", 3 for anything else
// (the default "PROD" and an empty value included). Exact, case-sensitive names.
std::int64_t CloudEnvironmentIndexOf(const QvoString& name);
// The index for the setting's current value, read afresh on each call.
std::int64_t GetCloudEnvironmentIndex();
