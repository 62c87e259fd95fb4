// The automation class "StructPasteOptions"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZStructPasteOptions : public coQZDispatchObject<coQZStructPasteOptions> {};
