// The automation class "StructCreateOptions"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZStructCreateOptions : public coQZDispatchObject<coQZStructCreateOptions> {};
