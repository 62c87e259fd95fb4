// Start and stop of the graphics engines the application brings up at
// initialisation. Each start reports success; each records its step in the
// call journal so start-up and shutdown orders can be checked.
#pragma once

namespace Graphics {
// An opaque handle the bitmap engine hands out and takes back.
struct BitmapEngine;
// The display record of the application (colours the display engine uses).
struct DisplayRecord {
    unsigned long colours[8] = {};
};
}  // namespace Graphics

// Graphics interface.
bool CgiInitialize();
void CgiShutdown();
// Returns 0 on failure.
int InitGAPI(int flags);
void GAPIInitialize(int prototypeFlag);

// Display engine.
bool UDIInitialize(int mode);
void UDIShutdown();
void UDISetRasterDPI(int dpi);
int UDIGetRasterDPI();

// Bitmap engine; null on failure.
void* DRAWGetBinResourceHandle();
Graphics::BitmapEngine* BMBInit(void* binResourceHandle);
void BMBShutdown(Graphics::BitmapEngine* engine);

// Temporary files, fill/outline model, PostScript user functions.
bool TMPStartupTmpFileMgr();
void TMPShutdownTmpFileMgr();
bool FOMInitialize(int first, int second);
void FOMShutdown();
bool UFNStartupPSUserFnMan();
void UFNShutdownPSUserFnMan();
bool FOMUIInitialize(void* resourceLibrary, Graphics::DisplayRecord* display, void* reserved);
void FOMUIShutdown();

// The drawing engine's callback table handed to the print instance.
const void* GetCGECallbackFunctions();
// The graphics engine's callback table: three 16-byte entries.
struct KBNCallbackTable {
    unsigned char entries[3][16] = {};
};
const KBNCallbackTable& GetKBNCallbackFunctions();

void DWrite_Shutdown();

namespace PxaOpenCL {
void OpenCLCleanUpAll();
}

namespace ColorSystem {
class ColorContext {
public:
    static ColorContext* GetApplicationDefaultColorContext();
};
}  // namespace ColorSystem

namespace FOMSerialization {
void SetColorContext(ColorSystem::ColorContext* context);
ColorSystem::ColorContext* GetColorContext();
}  // namespace FOMSerialization
