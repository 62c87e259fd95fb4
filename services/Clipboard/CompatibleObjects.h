// The object class identifiers the application accepts as its own.
#pragma once

#include <memory>

#include "Win32/Guid.h"

// A new array of the application's compatible class identifiers and their
// count; 0 and null without an application or when allocation fails.
std::unique_ptr<GUID[]> GetCompatibleObjectClsids(int& count);
