// The automation class "Curve"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZCurve : public coQZDispatchObject<coQZCurve> {};
