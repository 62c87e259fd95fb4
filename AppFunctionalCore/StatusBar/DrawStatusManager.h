// The application's status manager: the tools' records become the status
// texts of AppFunctionalCore/StatusBar, written into the status bar or
// handed back to the caller.
#pragma once

#include "ToolBase/IQZStatusManager.h"

// Gives the tools one object to report to through the IQZStatusManager interface, and turns their
// reports into status texts. It has no data members: reference points and rectangle live in
// geometry shared through StatusTool(), so every instance sees the values set last. Set them
// first, then call the Show method that uses them. Those methods return 1 once a text is published
// and 0 when there is nothing to show.
class CDrawStatusManager : public IQZStatusManager {
public:
    void SetFirstReferencePoint(int x, int y) override;
    void SetSecondReferencePoint(int x, int y) override;
    void SetReferenceRectangle(int x1, int y1, int x2, int y2) override;

    int ShowCursorPosition(IDrawViewComponent* view, DocumentPoint point) override;
    int ShowSelectionStatus(const WDSMSelect& selection) override;
    int ShowSelectionDescription(IDrawViewComponent* view) override;
    void RefreshSelectionStatus() override;
    void ClearOperationStatus(CDrawlibDoc* document) override;

    // Here and in the later methods that take `out`, a null pointer sends the text to the status
    // bar. With a pointer the status bar is not written by Publish, and a result of 0 leaves the
    // string as it was.
    int ShowMoveStatus(const WDSMMoveInfo& move, QvoString* out) override;
    int ShowSizeStatus(const WDSMSizeInfo& size, QvoString* out) override;
    int ShowStretchStatus(const WDSMStretchInfo& stretch, QvoString* out) override;
    int ShowRotateSkewStatus(const WDSMRotateInfo& rotation, QvoString* out) override;
    int ShowGuidelineRotateStatus(const WDSMGuidelineRotateInfo& rotation, QvoString* out) override;
    int ShowNodeEditStatus(const WDSMBaseCurveNodeEdit& edit, QvoString* out) override;

    int ShowCurveSegmentStatus(const WDSMCurveSegmentInfo& segment, QvoString* out) override;
    int ShowShapeCountStatus(const WDSMShapeCountInfo& count, QvoString* out) override;
    int ShowArcStatus(IDrawViewComponent* view, int start, int end, bool roundingOff, QvoString* out) override;
    int ShowRoundnessStatus(bool roundingOff, bool pointMode, QvoString* out) override;
    int ShowKerningStatus(int kind, int value, QvoString* out) override;
    int ShowLineStatus(IDrawViewComponent* view, DocumentPoint end, QvoString* out) override;
    int ShowTwoPointStatus(IDrawViewComponent* view, DocumentPoint first, DocumentPoint second,
                           QvoString* out) override;
    int ShowExtrudeStatus(IDrawViewComponent* view, bool depthOnly, int angle, int depth, QvoString* out) override;
    int ShowLengthStatus(IDrawViewComponent* view, int value, QvoString* out) override;
    int ShowDistancePairStatus(IDrawViewComponent* view, int x, int y, QvoString* out) override;

    // `kindName` is expected to be already worded for display, as it goes into the prompt
    // unchanged.
    int ShowLayerHintWithText(const QvoString& kindName, QvoString* out) override;
    int ShowLayerHintForType(int objectType, QvoString* out) override;
    int ShowToolPrompt(int kind, QvoString* out) override;

    int ShowModeStatus(int mode, QvoString* out) override;
    int ShowFixedHintStatus(QvoString* out) override;

    bool PumpStatusBarMessages() override;
    void SetCategoryText(const QvoString& text, int category) override;
    // Both coordinate methods overwrite `out` and take a document coordinate, which passes through
    // the document's user matrix before it is formatted.
    void FormatXCoordinate(QvoString& out, IDrawViewComponent* view, int value) override;
    void FormatYCoordinate(QvoString& out, IDrawViewComponent* view, int value) override;
    void GetListSeparator(QvoString& out) override;
};
