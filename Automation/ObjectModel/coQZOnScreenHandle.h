// The automation class "OnScreenHandle"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZOnScreenHandle : public coQZDispatchObject<coQZOnScreenHandle> {};
