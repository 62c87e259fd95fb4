// The view's zoom is its zoom and scroll manager; this name stays for the
// code that included it first.
#pragma once

#include "AppFrameWork/QZView/WQZZoomManager.h"
