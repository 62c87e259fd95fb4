// The workspace manager's mutex, which guards the preferences files.
#pragma once

#include "Utilities/InterProcessMutex.h"

// INTEGRATE: the workspace manager (CommonUtil) owns this mutex; once it
// exposes it, return that object here. Until then this named lock is the same
// lock between processes, but a second object of the same name inside this
// process would exclude this one.
QvoUtils::InterProcessMutex& WSManagerMutex();
