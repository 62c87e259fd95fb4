// The automation class "StructAlignProperties"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZStructAlignProperties : public coQZDispatchObject<coQZStructAlignProperties> {};
