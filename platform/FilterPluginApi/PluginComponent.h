// Messages of the plug-in component architecture that automation plug-ins receive.
#pragma once

#include <cstdint>

#include "FilterPluginApi/PluginTypes.h"

namespace FilterPluginApi {

struct SPBasicSuite;

// The mark of a valid message ("SPCk").
inline constexpr uint32_t kSPValidSPMessageData = FourCC("SPCk");

struct SPMessageData {
    int32_t SPCheck = 0;
    void* self = nullptr;
    void* globals = nullptr;
    SPBasicSuite* basic = nullptr;
};
static_assert(sizeof(SPMessageData) == 8 + 3 * sizeof(void*));

inline constexpr const char* kSPInterfaceCaller = "SP Interface";
inline constexpr const char* kSPAccessCaller = "SP Access";
inline constexpr const char* kSPInterfaceStartupSelector = "Startup";
inline constexpr const char* kSPInterfaceShutdownSelector = "Shutdown";
inline constexpr const char* kSPAccessReloadSelector = "Reload";
inline constexpr const char* kSPAccessUnloadSelector = "Unload";

// The entry of an automation plug-in: (caller, selector, message) -> error code.
using SPAutomationEntry = int32_t (*)(const char* caller, const char* selector, void* message);
// The entry of the other kinds: (selector, parameter block, data word, result).
using PluginEntry = void (*)(int16_t selector, void* parameters, intptr_t* data, int16_t* result);

}  // namespace FilterPluginApi
