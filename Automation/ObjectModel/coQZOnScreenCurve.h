// The automation class "OnScreenCurve"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZOnScreenCurve : public coQZDispatchObject<coQZOnScreenCurve> {};
