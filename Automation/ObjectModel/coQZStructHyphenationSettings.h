// The automation class "StructHyphenationSettings"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZStructHyphenationSettings : public coQZDispatchObject<coQZStructHyphenationSettings> {};
