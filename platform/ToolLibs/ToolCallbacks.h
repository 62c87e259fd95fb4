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

class IDrawViewComponent;

// A drag of the selection's objects out of a view, as its source tells the
// handler: a drop inside the program moves or copies them.
struct ObjectDragRecord {
    IDrawViewComponent* view = nullptr;
    bool rightButton = false;
    double x = 0, y = 0;  // where the drag started, in document coordinates
};

// Knows the drag that the program itself runs, so that its drop targets
// tell their own objects from outside data.
class IDragDropHandler {
public:
    virtual ~IDragDropHandler() = default;
    virtual void BeginObjectDrag(const ObjectDragRecord& record) = 0;
    // Null when no drag of objects runs.
    virtual const ObjectDragRecord* CurrentObjectDrag() const = 0;
    bool IsDragInProgress() const { return CurrentObjectDrag() != nullptr; }
    // A drop inside the program took the drag (asked once it has ended).
    virtual void MarkDropConsumed() = 0;
    virtual bool WasDropConsumed() const = 0;
    // Ends the drag; the consumed mark stays until the next drag begins.
    virtual void EndObjectDrag() = 0;
};
// Null on failure; the caller owns the handler.
IDragDropHandler* CreateDragDropHandler();
