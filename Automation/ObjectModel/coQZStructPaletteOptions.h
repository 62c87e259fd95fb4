// The automation class "StructPaletteOptions"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZStructPaletteOptions : public coQZDispatchObject<coQZStructPaletteOptions> {};
