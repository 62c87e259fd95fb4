// The automation class "StructSpaceProperties"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZStructSpaceProperties : public coQZDispatchObject<coQZStructSpaceProperties> {};
