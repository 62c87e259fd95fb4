/*
 * Tells running code which module's instance and resource handles apply, from a per-thread pointer
 * that falls back to one state for the process. AFX_MAINTAIN_STATE2 swaps that pointer for a
 * scope. OLE start-up and application locks are plain counters, and extension libraries sit in a
 * process-wide chain behind a mutex.
 */
#include "MFC/ModuleState.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "Utilities/CallJournal.h"
#include "Win32/Modules.h"

namespace {

AFX_MODULE_STATE& ProcessState() {
    static AFX_MODULE_STATE state{GetModuleHandleW(nullptr), GetModuleHandleW(nullptr), false};
    return state;
}

// Null, as on each new thread, means the process state applies.
thread_local AFX_MODULE_STATE* t_current = nullptr;

struct OleState {
    int initCount = 0;
    int appLocks = 0;
    bool userControl = true;
};
OleState& Ole() {
    static OleState state;
    return state;
}

// Built on first use, so library objects constructed during static initialisation already find the
// lock and the chain.
std::mutex& ChainLock() {
    static std::mutex lock;
    return lock;
}
std::vector<CDynLinkLibrary*>& Chain() {
    static std::vector<CDynLinkLibrary*> chain;
    return chain;
}

// An address inside this module, so the module's own handle can be found.
void ModuleAnchor() {}

}  // namespace

AFX_MODULE_STATE* AfxGetModuleState() { return t_current ? t_current : &ProcessState(); }

AFX_MODULE_STATE* AfxGetStaticModuleState() {
    static AFX_MODULE_STATE state = [] {
        AFX_MODULE_STATE s;
        HMODULE self = nullptr;
        // The flag leaves the module's reference count alone, so there is no handle to release
        // afterwards.
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCWSTR>(&ModuleAnchor), &self);
        s.m_hCurrentInstanceHandle = self;
        s.m_hCurrentResourceHandle = self;
        s.m_bDLL = true;
        return s;
    }();
    return &state;
}

HINSTANCE AfxGetInstanceHandle() { return AfxGetModuleState()->m_hCurrentInstanceHandle; }
HINSTANCE AfxGetResourceHandle() { return AfxGetModuleState()->m_hCurrentResourceHandle; }
// Changes whichever state is current, and the change stays in that state after its scope ends.
void AfxSetResourceHandle(HINSTANCE resources) { AfxGetModuleState()->m_hCurrentResourceHandle = resources; }

// Scopes nest and must end in reverse order on the same thread: with A entered, then B, leaving B
// restores A. The state is not owned and must outlive the scope.
AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state) : m_previous(t_current) {
    QvoUtils::JournalStep("AFX_MAINTAIN_STATE2.Enter");
    t_current = state;
}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2() {
    t_current = m_previous;
    QvoUtils::JournalStep("AFX_MAINTAIN_STATE2.Leave");
}

BOOL AfxOleInit() {
    QvoUtils::JournalStep("AfxOleInit");
    // Tested before counting, so a failed start needs no AfxOleTerm.
    if (QvoUtils::FailurePoint("AfxOleInit")) return FALSE;
    ++Ole().initCount;
    return TRUE;
}

void AfxOleTerm(BOOL) {
    QvoUtils::JournalStep("AfxOleTerm");
    // A surplus call changes nothing, since the count stops at zero.
    if (Ole().initCount > 0) --Ole().initCount;
}

bool AfxOleIsInitialized() { return Ole().initCount > 0; }
void AfxOleSetUserCtrl(BOOL userControl) { Ole().userControl = userControl != FALSE; }
BOOL AfxOleGetUserCtrl() { return Ole().userControl ? TRUE : FALSE; }
void AfxEnableControlContainer(void*) { QvoUtils::JournalStep("AfxEnableControlContainer"); }

void AfxOleLockApp() {
    QvoUtils::JournalStep("AfxOleLockApp");
    ++Ole().appLocks;
}

void AfxOleUnlockApp() {
    QvoUtils::JournalStep("AfxOleUnlockApp");
    if (Ole().appLocks > 0) --Ole().appLocks;
}

BOOL AfxOleCanExitApp() { return Ole().appLocks == 0 ? TRUE : FALSE; }

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& module, HMODULE instance) {
    QvoUtils::JournalStep("AfxInitExtensionModule");
    if (QvoUtils::FailurePoint("AfxInitExtensionModule")) return FALSE;
    module.hModule = instance;
    module.hResource = instance;
    module.bInitialized = true;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module, BOOL) {
    QvoUtils::JournalStep("AfxTermExtensionModule");
    std::lock_guard guard(ChainLock());
    // The library objects stay in the chain until destroyed; they only lose the module handle.
    for (CDynLinkLibrary* library : Chain())
        if (library->m_hModule == module.hModule) library->m_hModule = nullptr;
    module.bInitialized = false;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& module, BOOL)
    : m_hModule(module.hModule), m_hResource(module.hResource) {
    std::lock_guard guard(ChainLock());
    Chain().insert(Chain().begin(), this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
    std::lock_guard guard(ChainLock());
    std::erase(Chain(), this);
}

size_t CDynLinkLibrary::ChainLength() {
    std::lock_guard guard(ChainLock());
    return Chain().size();
}
