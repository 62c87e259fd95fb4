/*
 * Holds one process-wide flag; calls do not nest, so the last one wins.
 */
#include "ToolBase/ToolDataSourceBase.h"

namespace {
bool g_inPickingMode = false;
}

void WToolDataSourceBase::SetInPickingMode(bool on) noexcept { g_inPickingMode = on; }
bool WToolDataSourceBase::IsInPickingMode() noexcept { return g_inPickingMode; }
