// The ODBC driver manager and its drivers keep what they read of their ini
// files in memory they never free, some of it inside a driver unloaded again
// at the disconnect, where the leak checker cannot even name it: what is
// allocated while one of these is held is not counted as leaked.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

struct DriverManagerAllocations {
#if defined(__SANITIZE_ADDRESS__)
    DriverManagerAllocations() { __lsan_disable(); }
    ~DriverManagerAllocations() { __lsan_enable(); }
    DriverManagerAllocations(const DriverManagerAllocations&) = delete;
    DriverManagerAllocations& operator=(const DriverManagerAllocations&) = delete;
#endif
};
