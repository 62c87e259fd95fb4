// The automation class "NodeRange"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZNodeRange : public coQZDispatchObject<coQZNodeRange> {};
