// The automation class "OutlineStyle"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZOutlineStyle : public coQZDispatchObject<coQZOutlineStyle> {};
