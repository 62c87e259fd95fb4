// The automation class "Rect"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZRect : public coQZDispatchObject<coQZRect> {};
