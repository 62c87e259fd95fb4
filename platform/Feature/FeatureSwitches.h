// Named feature switches, read each time they matter. A switch nobody set is on.
#pragma once

#include "Strings/QvoString.h"

namespace FeatureLib {

bool IsFeatureEnabled(const QvoString& name);
void SetFeatureEnabled(const QvoString& name, bool enabled);

}  // namespace FeatureLib
