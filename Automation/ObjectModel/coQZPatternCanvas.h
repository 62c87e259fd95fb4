// The automation class "PatternCanvas"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZPatternCanvas : public coQZDispatchObject<coQZPatternCanvas> {};
