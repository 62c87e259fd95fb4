// The pen of on-screen feedback lines (the transient drawing layer's class).
#pragma once

#include "TransientDraw/PenStyle.h"
