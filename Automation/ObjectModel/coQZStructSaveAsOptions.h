// The automation class "StructSaveAsOptions"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZStructSaveAsOptions : public coQZDispatchObject<coQZStructSaveAsOptions> {};
