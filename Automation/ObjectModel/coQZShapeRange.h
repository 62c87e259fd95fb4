// The automation class "ShapeRange"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZShapeRange : public coQZDispatchObject<coQZShapeRange> {};
