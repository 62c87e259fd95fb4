// What the drawing state machine and its states need of a view, and of the
// view's document. The view implements it; the defaults suit a view that has
// no document yet.
#pragma once

#include <cstdint>
#include <vector>

#include "Strings/QvoString.h"

class CDrawlibDoc;
class IDrawStateMachine;
class IDrawViewComponent;
class ISnappingManager;

// A point in document coordinates.
struct DocumentPoint {
    double x = 0, y = 0;
};

// The view's interactive placement of imported files.
class IImportPlaceState {
public:
    virtual ~IImportPlaceState() = default;
    virtual void OnMessage(IDrawViewComponent* view, uint32_t message, uint64_t wParam, int64_t lParam) = 0;
};

class IDrawViewComponent {
public:
    virtual ~IDrawViewComponent() = default;

    // The number that "StateChange" carries.
    virtual uint32_t GetViewNumber() const = 0;
    virtual IDrawStateMachine* GetDrawStateMachine() = 0;
    // Made on first request and kept by the view.
    virtual IImportPlaceState* GetImportPlaceState() { return nullptr; }
    virtual void HideTextCaret() {}

    // --- the view's document ---
    virtual bool HasDocument() const { return false; }
    // The document engine's state word; hints are shown only while it is 0.
    virtual int GetDocumentState() const { return 0; }
    // Names of the default styles that apply to the selection and tool.
    virtual std::vector<QvoString> GetDefaultStyleNames() const { return {}; }
    virtual void MarkSelectionForReanalysis() {}
    // True while the document's transaction manager has a transaction open.
    virtual bool IsTransactionOpen() const { return false; }
    // Tells the smart-duplicate manager that the selection is gone.
    virtual void OnSmartDupUnselect() {}
    virtual bool HasFirstSelectedNode() const { return false; }

    // --- what the tools need ---
    // The engine document the view shows; null without one.
    virtual CDrawlibDoc* GetDrawlibDocument() const { return nullptr; }
    // Maps a point in the view's device pixels to document coordinates.
    virtual DocumentPoint DeviceToDocument(int x, int y) const { return {double(x), double(y)}; }
    // Asks the view to redraw its whole area.
    virtual void InvalidateView() {}
    // Shows the cursor named by a resource key at once (empty: the default cursor).
    virtual void SetCursorKey(const QvoString& key) { (void)key; }
    // The view's snapping manager; null for a view that does not snap.
    virtual ISnappingManager* GetSnappingManager() { return nullptr; }
};
