// What the snapping manager and its snap kinds need of the view they serve
// and of its document and application. The program's view answers it; tests
// give their own.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Strings/QvoString.h"
#include "DocEngine/DrawTypes.h"
#include "DocEngine/WNodeHandle.h"
#include "Win32/Types.h"

class CDrawModel;
class CDrawlibDoc;
class IDrawViewComponent;
class IObjectSnap;
class WAppPrefs;
class ICmnUI_ModifierKeyMgr;
namespace Transient {
class IObjectMgr;
class IPenStyleOverride;
}  // namespace Transient

// The document preferences snapping reads.
struct SnapDocumentPrefs {
    bool snapToGrid = false;
    bool baselineGridSnap = false;
    int baselineGridSpacing = 0;  // internal units
    int baselineGridOffset = 0;   // from the page top
    double resolutionX = 0;       // the engine's resolution values
    double resolutionY = 0;
    bool snapToPixels = false;
    bool outlinePreview = false;
    bool snapToGuidelines = false;
};

// An outline as pixel snapping weighs it.
struct SnapOutline {
    int width = 0;          // internal units
    int kind = 0;           // the engine's kind; low four bits 1: no outline
    int justification = 0;  // 0: centred on the path
};

class ISnapView {
public:
    virtual ~ISnapView() = default;

    // ---- the application ----
    // Null while there is no application.
    virtual WAppPrefs* GetAppPrefs() = 0;
    virtual ICmnUI_ModifierKeyMgr* GetModifierKeyMgr() = 0;

    // ---- the view ----
    // The device context of the zoom manager; false without one.
    virtual bool AcquireCurrentDC() = 0;
    virtual void ReleaseCurrentDC() = 0;
    virtual POINT LogicalToDevice(POINT point) = 0;
    // Device pixels to document units at the current zoom (a length).
    virtual double DeviceToLogicalLength(double pixels) = 0;
    virtual double LogicalToDeviceLength(double units) = 0;
    // The document rectangle `size` device pixels around the device point.
    virtual RECT ComputePickRect(int deviceX, int deviceY, int size) = 0;
    // Made on first request; null when the view cannot show feedback.
    virtual Transient::IObjectMgr* GetTransientObjectMgr() = 0;
    virtual Transient::IPenStyleOverride* GetPenStyleOverride() = 0;
    // The status bar's description of the selection.
    virtual void ShowSelectionDescription() = 0;

    // ---- the document ----
    virtual bool HasDocument() = 0;
    // False without document preferences.
    virtual bool GetDocumentPrefs(SnapDocumentPrefs& prefs) = 0;
    // The active page's total rectangle; false without one.
    virtual bool GetActivePageRect(RECT& rect) = 0;
    // Moves the point to the nearest intersection of the document's grid in
    // the view's drawing plane; false when the document has no grid.
    virtual bool SnapToGrid(POINT& point) = 0;

    // ---- pixel snapping ----
    virtual bool CanSnapToPixels() = 0;
    virtual bool IsZoomedToPixelGridThreshold() = 0;
    // The outline of new objects, and whether the active drawing state
    // draws open lines.
    virtual bool GetDefaultOutline(SnapOutline& outline, bool& openPath) = 0;
    // The outline of the first selected object (below its groups), and
    // whether that object is a curve whose last subpath is open; false
    // without a selection.
    virtual bool GetSelectionOutline(SnapOutline& outline, bool& openPath) = 0;

    // ---- object snapping ----
    // The document's drawing, whose active page the object snap searches;
    // null without a document.
    virtual const CDrawModel* GetDrawModel() { return nullptr; }
    // Lets each state of the view's state machine that has snap points of
    // its own (IPluginSnap) add them to the search.
    virtual void AddStateSnapPoints(IObjectSnap* /*snap*/) {}
    // The objects that a drag under way in the view carries (a state's
    // IDragSnapObjects): they are left out of the search.
    virtual std::vector<WNodeHandle> GetObjectsInDrag() { return {}; }

    // ---- dynamic guides ----
    // The application's angle list (degrees, enabled); null without one.
    virtual const std::vector<std::pair<double, bool>>* GetDynamicGuideAngles() { return nullptr; }
    // An angle (radians) of the flat drawing space as the view's drawing
    // plane shows it, and back.
    virtual double PlaneAngle(double radians) { return radians; }
    virtual double FlatAngle(double radians) { return radians; }
    // A length in internal units as the document writes it, with its unit
    // ("1.5 inches"); empty without a document.
    virtual QvoString FormatDocumentLength(double units) {
        (void)units;
        return {};
    }
    // ---- alignment guides ----
    // The document whose margins alignment guides keep; null: the defaults.
    virtual CDrawlibDoc* GetDrawlibDocument() { return nullptr; }
    // The view that size, angle and spacing guides measure in; may be null.
    virtual IDrawViewComponent* GetViewComponent() { return nullptr; }
    // The document rectangle shown in the view; false: all of the drawing.
    virtual bool GetVisibleArea(RECT& /*area*/) { return false; }
    // The view's drawing plane, to the document; false: the flat plane.
    virtual bool GetDrawingPlane(MATRIX& /*plane*/) { return false; }
};
