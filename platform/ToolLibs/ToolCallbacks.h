// The tool libraries' callback registrations and the drag-and-drop handler.
#pragma once

void InitializeBaseToolCoreCallbacks();
void InitializeBezierFreehandToolCoreCallbacks();
void InitializeEYEDROPPERToolCoreCallbacks();
void InitializeFILLToolCoreCallbacks();
void InitializeNODEEDITToolCoreCallbacks();
void InitializePICKToolCoreCallbacks();

void ShutdownBaseToolCoreCallbacks();
void ShutdownBezierFreehandToolCoreCallbacks();
void ShutdownEYEDROPPERToolCoreCallbacks();
void ShutdownFILLToolCoreCallbacks();
void ShutdownNODEEDITToolCoreCallbacks();
void ShutdownPICKToolCoreCallbacks();

class IDragDropHandler {
public:
    virtual ~IDragDropHandler() = default;
};
// Null on failure; the caller owns the handler.
IDragDropHandler* CreateDragDropHandler();
