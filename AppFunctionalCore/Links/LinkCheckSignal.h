// The signal between the link checker's worker thread and the user interface.
#pragma once

#include "Utilities/StickyEvent.h"

QvoUtils::StickyEvent& LinkCheckSignal();
