// The automation class "SegmentRange"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZSegmentRange : public coQZDispatchObject<coQZSegmentRange> {};
