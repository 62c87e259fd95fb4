// The automation class "Comments"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZComments : public coQZDispatchObject<coQZComments> {};
