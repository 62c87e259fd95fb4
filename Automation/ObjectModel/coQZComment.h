// The automation class "Comment"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZComment : public coQZDispatchObject<coQZComment> {};
