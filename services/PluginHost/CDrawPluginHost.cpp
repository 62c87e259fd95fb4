#include "services/PluginHost/CDrawPluginHost.h"

namespace {
CDrawPluginHost s_pluginHost;
}  // namespace

CDrawPluginHost& CDrawPluginHost::GetInstance() { return s_pluginHost; }
