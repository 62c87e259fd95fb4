// Which add-on folders may be loaded.
#pragma once

#include "Strings/QvoString.h"

namespace AddOns {
// True when the add-on in that folder may be loaded: every folder that
// exists (the installation decides nothing else here).
bool ShouldLoadAddOn(const QvoString& folder, const void* reserved = nullptr);
}  // namespace AddOns
