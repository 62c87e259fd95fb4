// Module state: which module's instance and resources the current code runs
// for, and the OLE start-up of the user-interface thread.
#pragma once

#include <cstddef>

#include "Win32/Types.h"

struct AFX_MODULE_STATE {
    HINSTANCE m_hCurrentInstanceHandle = nullptr;
    HINSTANCE m_hCurrentResourceHandle = nullptr;
    // Set for a module that is a dynamic library of its own.
    bool m_bDLL = true;
};

// The module state in force on this thread (the process's own by default).
AFX_MODULE_STATE* AfxGetModuleState();
// The state of the module that holds the calling code: this core's.
AFX_MODULE_STATE* AfxGetStaticModuleState();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resources);

// Makes a module state current for its lifetime and restores the previous one.
class AFX_MAINTAIN_STATE2 {
public:
    explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state);
    ~AFX_MAINTAIN_STATE2();
    AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
    AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

private:
    AFX_MODULE_STATE* m_previous;
};

// OLE start-up and end of the thread ("AfxOleInit" failure point: false).
BOOL AfxOleInit();
void AfxOleTerm(BOOL justRevoke = FALSE);
bool AfxOleIsInitialized();
// Whether the user controls the application (not started for automation).
void AfxOleSetUserCtrl(BOOL userControl);
BOOL AfxOleGetUserCtrl();
void AfxEnableControlContainer(void* occManager = nullptr);
// Keeps the application alive for OLE clients while locks are held.
void AfxOleLockApp();
void AfxOleUnlockApp();
BOOL AfxOleCanExitApp();

// The record of an extension module and the library object that links its
// resources into the chain of the process.
struct AFX_EXTENSION_MODULE {
    bool bInitialized = false;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& module, HMODULE instance);
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module, BOOL all = FALSE);

class CDynLinkLibrary {
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& module, BOOL system = FALSE);
    virtual ~CDynLinkLibrary();
    HMODULE m_hModule;
    HMODULE m_hResource;
    // Libraries linked into the chain, newest first (tests).
    static size_t ChainLength();
};
