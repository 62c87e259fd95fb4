// The automation class "PointRange"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZPointRange : public coQZDispatchObject<coQZPointRange> {};
