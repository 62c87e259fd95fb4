// The automation class "DocumentMarkup"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZDocumentMarkup : public coQZDispatchObject<coQZDocumentMarkup> {};
