// The automation class "PageMarkup"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZPageMarkup : public coQZDispatchObject<coQZPageMarkup> {};
