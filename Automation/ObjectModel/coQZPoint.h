// The automation class "Point"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZPoint : public coQZDispatchObject<coQZPoint> {};
