/*
 * Journals each library start-up and shutdown call by name and lets a chosen one report failure.
 * The init and shutdown functions pass their own name to Step; those returning bool or int hand
 * its outcome to the caller, while the void ones give the caller no sign of it. The drag handler
 * made here keeps one drag record with a running flag and a consumed mark, and expects begin,
 * mark, end and then the question whether the drop was consumed.
 */
#include "ToolLibs/Managers.h"
#include "ToolLibs/ModuleInit.h"
#include "ToolLibs/ToolCallbacks.h"
#include "Tools/ToolStateRegistration.h"

#include <memory>

#include "Utilities/CallJournal.h"

namespace {
// The name is journalled before the failure point is asked, so a step that fails still appears in
// the journal.
bool Step(const char* name) {
    QvoUtils::JournalStep(name);
    return !QvoUtils::FailurePoint(name);
}

class DragDropHandler final : public IDragDropHandler {
public:
    void BeginObjectDrag(const ObjectDragRecord& record) override {
        // The record is copied, but its view stays a plain pointer that the handler does not own.
        // Beginning while a drag still runs replaces that drag.
        m_drag = record;
        m_running = true;
        // Clears the mark of the previous drag, which would otherwise answer for this one.
        m_consumed = false;
    }
    // Points into the handler itself, so the next BeginObjectDrag overwrites what an earlier
    // caller still holds.
    const ObjectDragRecord* CurrentObjectDrag() const override { return m_running ? &m_drag : nullptr; }
    void MarkDropConsumed() override { m_consumed = true; }
    bool WasDropConsumed() const override { return m_consumed; }
    // Only the flag drops; m_drag keeps its old values, which CurrentObjectDrag no longer gives
    // out.
    void EndObjectDrag() override { m_running = false; }

private:
    ObjectDragRecord m_drag;
    bool m_running = false;
    bool m_consumed = false;
};
}  // namespace

bool QVOUTLInitModule() { return Step("QVOUTLInitModule"); }
// 1 means success and 0 failure, unlike a process exit code.
int QVOUTLShutdownModule() { return Step("QVOUTLShutdownModule") ? 1 : 0; }

bool BASETOOLCOREInitModule() { return Step("BASETOOLCOREInitModule"); }
bool PXACOREInitModule() { return Step("PXACOREInitModule"); }
bool PXATRAInitModule() { return Step("PXATRAInitModule"); }
bool QVOCTLInitModule() { return Step("QVOCTLInitModule"); }
bool CMNUIInitFrameworkModule() { return Step("CMNUIInitFrameworkModule"); }
bool InitFrameworkObjectModelModule() { return Step("InitFrameworkObjectModelModule"); }
bool InitCustomizeUIModule() { return Step("InitCustomizeUIModule"); }
bool PxaIUIInitModule() { return Step("PxaIUIInitModule"); }
bool FltUIInitModule() { return Step("FltUIInitModule"); }
bool PxaPrnUIInitModule() { return Step("PxaPrnUIInitModule"); }
bool QVOFOMInitModule() { return Step("QVOFOMInitModule"); }
bool QVOFOMUIInitModule() { return Step("QVOFOMUIInitModule"); }
bool PXATXTInitModule() { return Step("PXATXTInitModule"); }
bool PXATXTUIInitModule() { return Step("PXATXTUIInitModule"); }
bool QvoGenericUIInitModule() { return Step("QvoGenericUIInitModule"); }
bool UTLInitialize() { return Step("UTLInitialize"); }
void UTLUninitialize() { Step("UTLUninitialize"); }
bool PxaPdfInitModule() { return Step("PxaPdfInitModule"); }
bool PxaPdfUIInitModule() { return Step("PxaPdfUIInitModule"); }

void UNITInitialize() { Step("UNITInitialize"); }
void UNITCustomInitialize() { Step("UNITCustomInitialize"); }
void UNITCustomUnInitialize() { Step("UNITCustomUnInitialize"); }
int INIInitCommonIniFile() { return Step("INIInitCommonIniFile") ? 1 : 0; }
void TXTFLTMShutDownFilterManager() { Step("TXTFLTMShutDownFilterManager"); }


void InitializeBaseToolCoreCallbacks() { Step("InitializeBaseToolCoreCallbacks"); }
void InitializeBezierFreehandToolCoreCallbacks() { Step("InitializeBezierFreehandToolCoreCallbacks"); }
void InitializeEYEDROPPERToolCoreCallbacks() { Step("InitializeEYEDROPPERToolCoreCallbacks"); }
void InitializeFILLToolCoreCallbacks() { Step("InitializeFILLToolCoreCallbacks"); }
void InitializeNODEEDITToolCoreCallbacks() { Step("InitializeNODEEDITToolCoreCallbacks"); }
// The pick tool library brings the pick, rectangle and ellipse states.
void InitializePICKToolCoreCallbacks() {
    // The states are registered only when the step succeeds; after a failure the caller, getting
    // no result, is not told that they are absent.
    if (Step("InitializePICKToolCoreCallbacks")) RegisterToolStates();
}
void ShutdownBaseToolCoreCallbacks() { Step("ShutdownBaseToolCoreCallbacks"); }
void ShutdownBezierFreehandToolCoreCallbacks() { Step("ShutdownBezierFreehandToolCoreCallbacks"); }
void ShutdownEYEDROPPERToolCoreCallbacks() { Step("ShutdownEYEDROPPERToolCoreCallbacks"); }
void ShutdownFILLToolCoreCallbacks() { Step("ShutdownFILLToolCoreCallbacks"); }
void ShutdownNODEEDITToolCoreCallbacks() { Step("ShutdownNODEEDITToolCoreCallbacks"); }
void ShutdownPICKToolCoreCallbacks() { Step("ShutdownPICKToolCoreCallbacks"); }

IDragDropHandler* CreateDragDropHandler() {
    // Asked before the allocation, so a failure leaves nothing to free.
    if (!Step("CreateDragDropHandler")) return nullptr;
    return new DragDropHandler;
}

IPasmSystem& IPasmSystem::GetPasmSystem() {
    // Built on the first call; later calls return the same object.
    static IPasmSystem system;
    return system;
}

void IPasmSystem::Shutdown(int final) {
    // `final` changes only the journalled name; both kinds of shutdown set the same flag.
    Step(final ? "IPasmSystem::Shutdown(final)" : "IPasmSystem::Shutdown");
    m_shutDown = true;
}

QvoML::MLManager* QvoML::GetMLManager() {
    static MLManager manager;
    // The result is ignored, so the manager is returned even when this step fails.
    Step("QvoML::GetMLManager");
    return &manager;
}
