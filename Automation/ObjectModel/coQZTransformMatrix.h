// The automation class "TransformMatrix"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZTransformMatrix : public coQZDispatchObject<coQZTransformMatrix> {};
