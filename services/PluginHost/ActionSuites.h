// The host's action suites over the descriptor store.
#pragma once

#include "FilterPluginApi/ActionSuites.h"

namespace ActionSuites {

// Hands out function tables, one for each suite, built on first request and kept until the program
// ends. Callers find a function by its slot position and must cast it back to the signature that
// slot expects.
const FilterPluginApi::SuiteProcs<FilterPluginApi::kActionDescriptorSlots>& DescriptorSuite();
const FilterPluginApi::SuiteProcs<FilterPluginApi::kActionReferenceSlots>& ReferenceSuite();
const FilterPluginApi::SuiteProcs<FilterPluginApi::kActionListSlots>& ListSuite();
const FilterPluginApi::SuiteProcs<FilterPluginApi::kActionControlSlots>& ActionControlSuite();
const FilterPluginApi::SuiteProcs<FilterPluginApi::kBasicActionControlSlots>& BasicActionControlSuite();
const FilterPluginApi::SuiteProcs<FilterPluginApi::kDescriptorRegistrySlots>& DescriptorRegistrySuite();

}  // namespace ActionSuites
