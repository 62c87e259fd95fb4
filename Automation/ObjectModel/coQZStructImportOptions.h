// The automation class "StructImportOptions"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZStructImportOptions : public coQZDispatchObject<coQZStructImportOptions> {};
