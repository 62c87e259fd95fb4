/*
 * Keeps the atomic, process-wide count of live COM objects.
 */
#include "COM/ComObject.h"

namespace ComObjectCount {
namespace {
std::atomic<long> g_live{0};
}
long Live() noexcept { return g_live.load(); }
void Add(long delta) noexcept { g_live += delta; }
}  // namespace ComObjectCount
