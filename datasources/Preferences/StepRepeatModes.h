// Step-and-repeat settings of the document engine, stored as their numbers.
#pragma once

#include "DocEngine/StepRepeat.h"
