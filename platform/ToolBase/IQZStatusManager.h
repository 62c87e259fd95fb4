// The status manager: how the tools, the interactive states and the
// commands describe the operation in progress in the status bar. The
// application implements it; the tools reach it through their application
// services (IStateMachineApp::GetStatusManager). Each Show operation with an
// out text returns its text there instead of writing the status bar; all
// return 1 when they made a text and 0 otherwise.
#pragma once

#include "Strings/QvoString.h"
#include "ToolBase/IDrawViewComponent.h"
#include "ToolBase/StatusRecords.h"

class CDrawlibDoc;

class IQZStatusManager {
public:
    virtual ~IQZStatusManager() = default;

    // The tool geometry the readouts describe (internal units): the points
    // where the operation started and where it is now, and its box (y1 the
    // top edge). The values stay until a tool sets them again.
    virtual void SetFirstReferencePoint(int x, int y) = 0;
    virtual void SetSecondReferencePoint(int x, int y) = 0;
    virtual void SetReferenceRectangle(int x1, int y1, int x2, int y2) = 0;

    // Category 0: the pointer's place (document coordinates) in the user's coordinates.
    virtual int ShowCursorPosition(IDrawViewComponent* view, DocumentPoint point) = 0;
    // Categories 3 and 2 (and the swatches): the texts of the selected nodes.
    virtual int ShowSelectionStatus(const WDSMSelect& selection) = 0;
    // Category 4: the selection's or the snapping description.
    virtual int ShowSelectionDescription(IDrawViewComponent* view) = 0;
    // The selection texts of the active view's document.
    virtual void RefreshSelectionStatus() = 0;
    // Empties categories 3 and 2 (the active document's when null).
    virtual void ClearOperationStatus(CDrawlibDoc* document) = 0;

    virtual int ShowMoveStatus(const WDSMMoveInfo& move, QvoString* out) = 0;
    virtual int ShowSizeStatus(const WDSMSizeInfo& size, QvoString* out) = 0;
    virtual int ShowStretchStatus(const WDSMStretchInfo& stretch, QvoString* out) = 0;
    virtual int ShowRotateSkewStatus(const WDSMRotateInfo& rotation, QvoString* out) = 0;
    virtual int ShowGuidelineRotateStatus(const WDSMGuidelineRotateInfo& rotation, QvoString* out) = 0;
    // The selected nodes of the curve being edited: the one node's kind and
    // place, or how many nodes on how many subpaths.
    virtual int ShowNodeEditStatus(const WDSMBaseCurveNodeEdit& edit, QvoString* out) = 0;

    // The drawing and shaping tools' readouts (category 3; a count or a
    // rounding with its point mode shows the tool's second point in category 2).
    virtual int ShowCurveSegmentStatus(const WDSMCurveSegmentInfo& segment, QvoString* out) = 0;
    virtual int ShowShapeCountStatus(const WDSMShapeCountInfo& count, QvoString* out) = 0;
    // An ellipse's arc from `start` to `end` (millionths of a degree).
    virtual int ShowArcStatus(IDrawViewComponent* view, int start, int end, bool roundingOff, QvoString* out) = 0;
    virtual int ShowRoundnessStatus(bool roundingOff, bool pointMode, QvoString* out) = 0;
    // Manual kerning's values, kinds 40 to 43; other kinds are reported as an error.
    virtual int ShowKerningStatus(int kind, int value, QvoString* out) = 0;
    // From the first reference point to `end`.
    virtual int ShowLineStatus(IDrawViewComponent* view, DocumentPoint end, QvoString* out) = 0;
    virtual int ShowTwoPointStatus(IDrawViewComponent* view, DocumentPoint first, DocumentPoint second,
                                   QvoString* out) = 0;
    virtual int ShowExtrudeStatus(IDrawViewComponent* view, bool depthOnly, int angle, int depth, QvoString* out) = 0;
    virtual int ShowLengthStatus(IDrawViewComponent* view, int value, QvoString* out) = 0;
    virtual int ShowDistancePairStatus(IDrawViewComponent* view, int x, int y, QvoString* out) = 0;

    // Category 3: what a drawing tool is about to make and the active layer
    // it goes on ("Rectangle on Layer 1"), or that the layer takes nothing.
    virtual int ShowLayerHintWithText(const QvoString& kindName, QvoString* out) = 0;
    // The same with the kind named by its object type (rectangle, ellipse, curve, polygon).
    virtual int ShowLayerHintForType(int objectType, QvoString* out) = 0;
    // Category 3: the drawing tools' prompt kinds 30 to 37 on the active layer.
    virtual int ShowToolPrompt(int kind, QvoString* out) = 0;

    // Category 3: the hint of a tool's mode (0 to 3) and the fixed hint.
    virtual int ShowModeStatus(int mode, QvoString* out) = 0;
    virtual int ShowFixedHintStatus(QvoString* out) = 0;

    // During a long operation: discards the typed keys and lets the status
    // bar repaint; true when Escape was among the keys.
    virtual bool PumpStatusBarMessages() = 0;
    // Any category, with no document; nothing without a status bar.
    virtual void SetCategoryText(const QvoString& text, int category) = 0;
    // A value of the view's horizontal or vertical ruler, in its unit.
    virtual void FormatXCoordinate(QvoString& out, IDrawViewComponent* view, int value) = 0;
    virtual void FormatYCoordinate(QvoString& out, IDrawViewComponent* view, int value) = 0;
    virtual void GetListSeparator(QvoString& out) = 0;
};
