// The workspace manager's mutex, which guards the preferences files.
#pragma once

#include "Utilities/InterProcessMutex.h"

// The one "WSManagerMutex" of the process: the workspace manager's own.
QvoUtils::InterProcessMutex& WSManagerMutex();
