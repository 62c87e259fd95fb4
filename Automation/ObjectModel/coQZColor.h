// The automation class "Color"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZColor : public coQZDispatchObject<coQZColor> {};
