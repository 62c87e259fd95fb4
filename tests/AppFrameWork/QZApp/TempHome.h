// A fresh QZCORE_HOME for one test (one helper serves every test folder).
#pragma once

#include "../../platform/Utilities/TempHome.h"
