// The automation class "OnScreenText"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZOnScreenText : public coQZDispatchObject<coQZOnScreenText> {};
