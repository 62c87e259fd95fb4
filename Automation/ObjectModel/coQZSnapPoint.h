// The automation class "SnapPoint"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZSnapPoint : public coQZDispatchObject<coQZSnapPoint> {};
