// The automation class "Vector"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZVector : public coQZDispatchObject<coQZVector> {};
