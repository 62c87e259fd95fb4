#include "Graphics/GraphicsEngines.h"

#include "Math/Units.h"
#include "Utilities/CallJournal.h"

namespace Graphics {
struct BitmapEngine {
    void* resources = nullptr;
};
}  // namespace Graphics

namespace {
// Records the step; false when a test armed the failure point of that name.
bool Step(const char* name) {
    QvoUtils::JournalStep(name);
    return !QvoUtils::FailurePoint(name);
}

int g_rasterDpi = kScreenDpi;
int g_binResource = 0;
ColorSystem::ColorContext g_defaultContext;
ColorSystem::ColorContext* g_serializationContext = nullptr;
}  // namespace

bool CgiInitialize() { return Step("CgiInitialize"); }
void CgiShutdown() { Step("CgiShutdown"); }
int InitGAPI(int) { return Step("InitGAPI") ? 1 : 0; }
void GAPIInitialize(int) { Step("GAPIInitialize"); }

bool UDIInitialize(int) { return Step("UDIInitialize"); }
void UDIShutdown() { Step("UDIShutdown"); }
void UDISetRasterDPI(int dpi) {
    Step("UDISetRasterDPI");
    if (dpi > 0) g_rasterDpi = dpi;
}
int UDIGetRasterDPI() { return g_rasterDpi; }

void* DRAWGetBinResourceHandle() { return &g_binResource; }
Graphics::BitmapEngine* BMBInit(void* binResourceHandle) {
    if (!Step("BMBInit")) return nullptr;
    auto* engine = new Graphics::BitmapEngine;
    engine->resources = binResourceHandle;
    return engine;
}
void BMBShutdown(Graphics::BitmapEngine* engine) {
    Step("BMBShutdown");
    delete engine;
}

bool TMPStartupTmpFileMgr() { return Step("TMPStartupTmpFileMgr"); }
void TMPShutdownTmpFileMgr() { Step("TMPShutdownTmpFileMgr"); }
bool FOMInitialize(int, int) { return Step("FOMInitialize"); }
void FOMShutdown() { Step("FOMShutdown"); }
bool UFNStartupPSUserFnMan() { return Step("UFNStartupPSUserFnMan"); }
void UFNShutdownPSUserFnMan() { Step("UFNShutdownPSUserFnMan"); }
bool FOMUIInitialize(void*, Graphics::DisplayRecord*, void*) { return Step("FOMUIInitialize"); }
void FOMUIShutdown() { Step("FOMUIShutdown"); }

const void* GetCGECallbackFunctions() {
    static const int table[4] = {};
    return table;
}
const KBNCallbackTable& GetKBNCallbackFunctions() {
    static const KBNCallbackTable table;
    return table;
}

void DWrite_Shutdown() { Step("DWrite_Shutdown"); }
void PxaOpenCL::OpenCLCleanUpAll() { Step("OpenCLCleanUpAll"); }

ColorSystem::ColorContext* ColorSystem::ColorContext::GetApplicationDefaultColorContext() { return &g_defaultContext; }
void FOMSerialization::SetColorContext(ColorSystem::ColorContext* context) { g_serializationContext = context; }
ColorSystem::ColorContext* FOMSerialization::GetColorContext() { return g_serializationContext; }
