// The action suites a plug-in reaches through the basic suite: descriptors,
// references, lists, action control and the descriptor registry. A suite is
// a table of function slots; slots are numbered from 1 as the interface does.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "FilterPluginApi/DescriptorRecords.h"

namespace FilterPluginApi {

using SPErr = int32_t;
using GenericProc = void (*)();
using PIActionDescriptor = intptr_t;
using PIActionReference = intptr_t;
using PIActionList = intptr_t;
using PIDescriptorHandle = Handle;

template <size_t N>
using SuiteProcs = std::array<GenericProc, N>;

// The slot of a suite as the function type it is called with.
template <typename F, size_t N>
F SuiteSlot(const SuiteProcs<N>& suite, size_t slot) {
    return reinterpret_cast<F>(suite.at(slot - 1));
}

inline constexpr const char* kActionDescriptorSuite = "df135115-c769-11d0-8079-00c04fd7ec47";
inline constexpr const char* kActionListSuite = "df135116-c769-11d0-8079-00c04fd7ec47";
inline constexpr const char* kActionReferenceSuite = "df135117-c769-11d0-8079-00c04fd7ec47";
inline constexpr const char* kActionControlSuite = "bc1e4d70-f953-11d0-8d9f-00c04fd5f7ee";
inline constexpr const char* kBasicActionControlSuite = "3eb7c480-8797-11d1-8da7-00c04fd5f7ee";
inline constexpr const char* kDescriptorRegistrySuite = "61e608b0-40fd-11d1-8da3-00c04fd5f7ee";

inline constexpr size_t kActionDescriptorSlots = 53;
inline constexpr size_t kActionReferenceSlots = 21;
inline constexpr size_t kActionListSlots = 42;
inline constexpr size_t kActionControlSlots = 15;
inline constexpr size_t kBasicActionControlSlots = 6;
inline constexpr size_t kDescriptorRegistrySlots = 3;

// The 16-bit failure value these suites answer as a 32-bit number.
inline constexpr SPErr kSuiteFailure16 = 65535;

}  // namespace FilterPluginApi
