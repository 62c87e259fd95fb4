// The automation class "StructOpenOptions"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZStructOpenOptions : public coQZDispatchObject<coQZStructOpenOptions> {};
