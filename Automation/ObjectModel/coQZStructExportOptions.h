// The automation class "StructExportOptions"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZStructExportOptions : public coQZDispatchObject<coQZStructExportOptions> {};
