// The automation class "StructFontProperties"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZStructFontProperties : public coQZDispatchObject<coQZStructFontProperties> {};
