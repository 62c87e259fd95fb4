/*
 * Turns the records and values that the drawing tools report into status bar texts. A typical
 * method finds the document, from the given view or from the active one, gives up with 0 if there
 * is none, lets a formatter build the text and passes it to Publish, which fills the caller's
 * string or a status bar category. The reference points and the rectangle are kept in the shared
 * StatusTool() geometry, not in the manager. A tool therefore has to set them before it asks for a
 * text that reads them, such as the line form of the move status or the size status.
 */
#include "AppFunctionalCore/StatusBar/DrawStatusManager.h"

#include <cmath>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/StatusBar/NodeEditText.h"
#include "AppFunctionalCore/StatusBar/SelectionDescription.h"
#include "AppFunctionalCore/StatusBar/ShapeStatusTexts.h"
#include "AppFunctionalCore/StatusBar/StatusFormat.h"
#include "AppFunctionalCore/StatusBar/StatusPrompts.h"
#include "AppFunctionalCore/StatusBar/StatusPump.h"
#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibView.h"
#include "DocEngine/DrawModel.h"

namespace {

// Null stands both for a missing view and for a document that is not a WQZDoc, so callers need a
// single test.
WQZDoc* DocumentOf(IDrawViewComponent* view) {
    return view ? dynamic_cast<WQZDoc*>(view->GetDrawlibDocument()) : nullptr;
}

WQZDoc* ActiveDocument() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    CDrawlibView* view = app ? app->GetActiveView() : nullptr;
    // An active view decides alone: the application's active document is asked for only when there
    // is no view, not when the view's document is of another type.
    return dynamic_cast<WQZDoc*>(view ? view->GetDocument() : app ? app->GetActiveDocument() : nullptr);
}

// The text goes to the caller when it asked for it, else into the category.
int Publish(const QvoString& text, int category, QvoString* out) {
    if (out)
        *out = text;
    else
        SetStatusBarCategoryText(text, category);
    // An empty text is published like any other and also counts as 1. Methods that want to keep
    // the previous text have to return 0 before they get here.
    return 1;
}

}  // namespace

// This point is the "From" end of the line form in ShowMoveStatus, in document coordinates before
// the user matrix.
void CDrawStatusManager::SetFirstReferencePoint(int x, int y) { StatusTool().point1x = x, StatusTool().point1y = y; }

// Not reserved for this setter: FormatNodeEditText overwrites the same point when a single node is
// selected.
void CDrawStatusManager::SetSecondReferencePoint(int x, int y) { StatusTool().point2x = x, StatusTool().point2y = y; }

// The corners are stored as given, without sorting. ShowSizeStatus takes x2 - x1 and y1 - y2 as
// the box size, so (10, 90) and (40, 50) give 30 by 40, while swapped corners give negative
// numbers.
void CDrawStatusManager::SetReferenceRectangle(int x1, int y1, int x2, int y2) {
    StatusToolGeometry& tool = StatusTool();
    tool.x1 = x1, tool.y1 = y1, tool.x2 = x2, tool.y2 = y2;
}

int CDrawStatusManager::ShowCursorPosition(IDrawViewComponent* view, DocumentPoint point) {
    return ShowCursorPositionStatus(DocumentOf(view), point.x, point.y);
}

int CDrawStatusManager::ShowSelectionStatus(const WDSMSelect& selection) {
    return SetSelectionStatusText(DocumentOf(selection.GetView()), selection);
}

// The text goes straight to the status bar, as there is no string to hand it back in; 1 means that
// the view has a WQZDoc.
int CDrawStatusManager::ShowSelectionDescription(IDrawViewComponent* view) {
    WQZDoc* document = DocumentOf(view);
    if (!document) return 0;
    ShowSelectionDescriptionStatus(document);
    return 1;
}

void CDrawStatusManager::RefreshSelectionStatus() { RefreshSelectionStatusText(); }

// The document is ignored: the object text is cleared whichever document the call is for.
void CDrawStatusManager::ClearOperationStatus(CDrawlibDoc*) { ClearObjectStatusText(); }

int CDrawStatusManager::ShowMoveStatus(const WDSMMoveInfo& move, QvoString* out) {
    WQZDoc* document = DocumentOf(move.view);
    if (!document) return 0;
    if (move.lineMode) {
        // The line form exists for kind 26 alone; other kinds leave the status bar and the
        // caller's string as they were.
        if (move.kind != 26) return 0;
        const StatusToolGeometry& tool = StatusTool();
        const MATRIX user = GetDocumentUserMatrix(document);
        const double ax = user.ApplyX(tool.point1x, tool.point1y), ay = user.ApplyY(tool.point1x, tool.point1y);
        const double scale = document->GetDocPrefs().GetDrawingScale();
        // Only the start point goes through the user matrix; the displacement is multiplied by the
        // drawing scale and added afterwards. A start that maps to (100, 50) with scale 2 and a
        // move of (10, -5) ends at (120, 40).
        const double bx = ax + scale * move.dx, by = ay + scale * move.dy;
        static const QvoString format =
            StatusResource(L"28843951-d615-4112-9d9b-e04c626f0e75", L"From: (%s%s %s) To: (%s%s %s)");
        return Publish(
            ComposeStatusText(
                format, {FormatHorizontalValue(document, ax), ::GetListSeparator(), FormatVerticalValue(document, ay),
                         FormatHorizontalValue(document, bx), ::GetListSeparator(), FormatVerticalValue(document, by)}),
            STATUSBAR_DETAILS, out);
    }
    const QvoString text = FormatMoveText(*document, move.kind, move.dx, move.dy);
    // An empty text means there is nothing to say of this kind of move, so the earlier text stays
    // in place.
    return text.IsEmpty() ? 0 : Publish(text, STATUSBAR_OBJECT, out);
}

int CDrawStatusManager::ShowSizeStatus(const WDSMSizeInfo& size, QvoString* out) {
    WQZDoc* document = DocumentOf(size.view);
    if (!document) return 0;
    const StatusToolGeometry& tool = StatusTool();
    // The plain box size is taken from the differences of the stored corners, without the user
    // matrix; y1 is expected to be the larger y.
    if (!size.cornerMode)
        return Publish(FormatBoxSizeText(*document, tool.x2 - tool.x1, tool.y1 - tool.y2), STATUSBAR_OBJECT, out);
    const MATRIX user = GetDocumentUserMatrix(document);
    const double x1 = user.ApplyX(tool.x1, tool.y1), y1 = user.ApplyY(tool.x1, tool.y1);
    const double x2 = user.ApplyX(tool.x2, tool.y2), y2 = user.ApplyY(tool.x2, tool.y2);
    const QvoString separator = ::GetListSeparator();
    static const QvoString format =
        StatusResource(L"aad0a8ac-08f8-44b0-bf03-8db08b259bd6", L"(%s%s %s) to (%s%s %s) Center: (%s%s %s)");
    // Each printed point pairs the x of one stored corner with the y of the other. With a user
    // matrix that changes nothing, corners (0, 100) and (60, 20) read as (0, 20) to (60, 100) with
    // center (30, 60).
    return Publish(
        ComposeStatusText(format, {FormatHorizontalValue(document, x1), separator, FormatVerticalValue(document, y2),
                                   FormatHorizontalValue(document, x2), separator, FormatVerticalValue(document, y1),
                                   FormatHorizontalValue(document, (x1 + x2) * 0.5), separator,
                                   FormatVerticalValue(document, (y1 + y2) * 0.5)}),
        STATUSBAR_DETAILS, out);
}

int CDrawStatusManager::ShowStretchStatus(const WDSMStretchInfo& stretch, QvoString* out) {
    WQZDoc* document = DocumentOf(stretch.view);
    if (!document) return 0;
    // Without object mode the handle and the two scales are enough, and the selection is not
    // looked at.
    if (!stretch.objectMode)
        return Publish(FormatStretchText(stretch.handle, stretch.scaleX, stretch.scaleY), STATUSBAR_OBJECT, out);
    const CDrawModel& model = *document->GetDrawModel();
    const std::vector<WNodeHandle> selection = model.GetSelection();
    if (selection.empty()) return 0;
    const NodeData* data = model.GetData(selection.front());
    QvoString text;
    // Several objects, a page, a layer or a node without data skip the switch with an empty text,
    // which is still published and so replaces the details. This differs from the default case
    // below, which returns 0 and leaves them alone.
    if (selection.size() == 1 && data && data->treeType != TREE_PAGE && data->treeType != TREE_LAYER) {
        switch (static_cast<int>(data->objectType)) {
            case OBJ_RECTANGLE:
            case OBJ_ELLIPSE:
            case OBJ_BITMAP_IMAGE:
            case OBJ_PARAGRAPH_TEXT:
            case OBJ_OLE:
            case 11:
            case OBJ_POLYGON:
            case OBJ_MESH: text = FormatToolBoxText(*document, stretch.scaleX, stretch.scaleY); break;
            // These types publish an empty text on purpose of the break: the details are replaced
            // rather than kept.
            case OBJ_CURVE:
            case 27: break;
            // An artistic text's stretched point size needs the text engine's distortion; not shown.
            default: return 0;
        }
    }
    return Publish(text, STATUSBAR_DETAILS, out);
}

// Kinds that are not rotations, such as a skew, show their angle unchanged; rotations go through
// RotationShownAngle first. The active document is only required to exist, the text does not
// depend on it.
int CDrawStatusManager::ShowRotateSkewStatus(const WDSMRotateInfo& rotation, QvoString* out) {
    if (!ActiveDocument()) return 0;
    // The flat drawing plane adds no angle of its own to a rotation.
    const int shown = IsRotationKind(rotation.kind) ? RotationShownAngle(rotation.angle, 0) : rotation.angle;
    return Publish(FormatRotationText(shown), STATUSBAR_DETAILS, out);
}

int CDrawStatusManager::ShowGuidelineRotateStatus(const WDSMGuidelineRotateInfo& rotation, QvoString* out) {
    if (!ActiveDocument()) return 0;
    // A guideline turns as a rotation does; the flat drawing plane adds no angle.
    return Publish(FormatRotationText(RotationShownAngle(rotation.angle, 0)), STATUSBAR_DETAILS, out);
}

// With no node selected the formatter returns an empty text, and that is published as well. The
// sign of `detail` picks the category only; the wording is the same in both.
int CDrawStatusManager::ShowNodeEditStatus(const WDSMBaseCurveNodeEdit& edit, QvoString* out) {
    WQZDoc* document = DocumentOf(edit.view);
    if (!document) return 0;
    return Publish(FormatNodeEditText(*document, edit), edit.detail > 0 ? STATUSBAR_DETAILS : STATUSBAR_OBJECT, out);
}

int CDrawStatusManager::ShowCurveSegmentStatus(const WDSMCurveSegmentInfo& segment, QvoString* out) {
    WQZDoc* document = DocumentOf(segment.view);
    if (!document) return 0;
    return Publish(FormatCurveSegmentText(*document, segment), STATUSBAR_OBJECT, out);
}

int CDrawStatusManager::ShowShapeCountStatus(const WDSMShapeCountInfo& count, QvoString* out) {
    WQZDoc* document = DocumentOf(count.view);
    if (!document) return 0;
    // Point mode ignores the counts and shows the tool's stored point, so the point has to be set
    // before this call.
    if (count.pointMode) return Publish(FormatToolPointText(*document), STATUSBAR_DETAILS, out);
    const QvoString text = FormatShapeCountText(count);
    // Kind 31 may publish an empty text and so replace the previous one; for the other kinds empty
    // means nothing to show.
    if (count.kind != 31 && text.IsEmpty()) return 0;
    return Publish(text, STATUSBAR_OBJECT, out);
}

// The view serves only to make sure that a document is there; the angles are formatted without it.
int CDrawStatusManager::ShowArcStatus(IDrawViewComponent* view, int start, int end, bool roundingOff, QvoString* out) {
    if (!DocumentOf(view)) return 0;
    return Publish(FormatArcText(start, end, roundingOff), STATUSBAR_OBJECT, out);
}

// In point mode the rounding flag has no effect, and the text goes to the details instead of the
// object category.
int CDrawStatusManager::ShowRoundnessStatus(bool roundingOff, bool pointMode, QvoString* out) {
    WQZDoc* document = ActiveDocument();
    if (!document) return 0;
    if (pointMode) return Publish(FormatToolPointText(*document), STATUSBAR_DETAILS, out);
    return Publish(FormatRoundnessText(roundingOff), STATUSBAR_OBJECT, out);
}

int CDrawStatusManager::ShowKerningStatus(int kind, int value, QvoString* out) {
    if (!ActiveDocument()) return 0;
    const QvoString text = FormatKerningText(kind, value);
    // An empty kerning text is treated as an error, not as silence: it is reported with code 5002
    // if the application object exists, and the previous text stays.
    if (text.IsEmpty()) {
        if (WQZApp* app = WQZApp::Get()) app->ReportError(5002, L"AppFunctionalCore/StatusBar", __LINE__);
        return 0;
    }
    return Publish(text, STATUSBAR_OBJECT, out);
}

int CDrawStatusManager::ShowLineStatus(IDrawViewComponent* view, DocumentPoint end, QvoString* out) {
    WQZDoc* document = DocumentOf(view);
    if (!document) return 0;
    return Publish(FormatLineText(*document, end.x, end.y), STATUSBAR_OBJECT, out);
}

// Both points come from the caller; the stored reference points are neither read nor changed here.
int CDrawStatusManager::ShowTwoPointStatus(IDrawViewComponent* view, DocumentPoint first, DocumentPoint second,
                                           QvoString* out) {
    WQZDoc* document = DocumentOf(view);
    if (!document) return 0;
    return Publish(FormatTwoPointText(*document, first.x, first.y, second.x, second.y), STATUSBAR_OBJECT, out);
}

int CDrawStatusManager::ShowExtrudeStatus(IDrawViewComponent* view, bool depthOnly, int angle, int depth,
                                          QvoString* out) {
    WQZDoc* document = DocumentOf(view);
    if (!document) return 0;
    return Publish(FormatExtrudeText(*document, depthOnly, angle, depth), STATUSBAR_OBJECT, out);
}

int CDrawStatusManager::ShowLengthStatus(IDrawViewComponent* view, int value, QvoString* out) {
    WQZDoc* document = DocumentOf(view);
    if (!document) return 0;
    return Publish(FormatLengthText(*document, value), STATUSBAR_OBJECT, out);
}

int CDrawStatusManager::ShowDistancePairStatus(IDrawViewComponent* view, int x, int y, QvoString* out) {
    WQZDoc* document = DocumentOf(view);
    if (!document) return 0;
    return Publish(FormatDistancePairText(*document, x, y), STATUSBAR_OBJECT, out);
}

int CDrawStatusManager::ShowLayerHintWithText(const QvoString& kindName, QvoString* out) {
    WQZDoc* document = ActiveDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    // The conditional above folds a missing document into a missing model, so this one test also
    // covers it. The active layer must have data, since the prompt is about drawing on it.
    if (!model || !model->GetData(model->GetActiveLayer())) return 0;
    return Publish(FormatLayerPrompt(*document, kindName), STATUSBAR_OBJECT, out);
}

int CDrawStatusManager::ShowToolPrompt(int kind, QvoString* out) {
    WQZDoc* document = ActiveDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    // The same condition as for the layer hints: without an active layer there is no prompt,
    // whatever the kind.
    if (!model || !model->GetData(model->GetActiveLayer())) return 0;
    return Publish(FormatToolPrompt(*document, kind), STATUSBAR_OBJECT, out);
}

// Only picks the word for the type and leaves the document and layer checks to
// ShowLayerHintWithText. Type 11 shares the rectangle's word, and types without a case of their
// own are called "Object".
int CDrawStatusManager::ShowLayerHintForType(int objectType, QvoString* out) {
    switch (objectType) {
        case OBJ_RECTANGLE:
        case 11:
            return ShowLayerHintWithText(StatusResource(L"21d7a719-7e1d-41aa-9933-1f27634c52b7", L"Rectangle"), out);
        case OBJ_ELLIPSE:
            return ShowLayerHintWithText(StatusResource(L"d7b0f3a3-7a93-444b-ba17-e189f95d0d97", L"Ellipse"), out);
        case OBJ_CURVE:
            return ShowLayerHintWithText(StatusResource(L"612fae42-a096-401b-8d67-2797699ce034", L"Curve"), out);
        case OBJ_POLYGON:
            return ShowLayerHintWithText(StatusResource(L"c372d0d6-88a8-4f51-b910-5449b281b374", L"Polygon"), out);
        default: return ShowLayerHintWithText(StatusResource(L"3ad9ce00-3d03-4103-ba62-15c719794588", L"Object"), out);
    }
}

// The mode text needs nothing from the document; the check merely keeps it from showing while no
// document is active.
int CDrawStatusManager::ShowModeStatus(int mode, QvoString* out) {
    if (!ActiveDocument()) return 0;
    return Publish(FormatModeText(mode), STATUSBAR_OBJECT, out);
}

int CDrawStatusManager::ShowFixedHintStatus(QvoString* out) {
    if (!ActiveDocument()) return 0;
    return Publish(FormatFixedHintText(), STATUSBAR_OBJECT, out);
}

// The leading :: reaches the free function; without it the method would call itself without end.
bool CDrawStatusManager::PumpStatusBarMessages() { return ::PumpStatusBarMessages(); }

// Writes at once, with no check for a document and no way to hand the text back.
void CDrawStatusManager::SetCategoryText(const QvoString& text, int category) {
    SetStatusBarCategoryText(text, category);
}

// The value is taken as the point (value, 0), because the user matrix maps whole points; if it
// mixes the axes, the result holds for y = 0. The document is passed on without a null test.
void CDrawStatusManager::FormatXCoordinate(QvoString& out, IDrawViewComponent* view, int value) {
    WQZDoc* document = DocumentOf(view);
    out = FormatHorizontalValue(document, GetDocumentUserMatrix(document).ApplyX(value, 0));
}

// The counterpart for y, taken as the point (0, value).
void CDrawStatusManager::FormatYCoordinate(QvoString& out, IDrawViewComponent* view, int value) {
    WQZDoc* document = DocumentOf(view);
    out = FormatVerticalValue(document, GetDocumentUserMatrix(document).ApplyY(0, value));
}

// The :: is needed here too: the member of the same name hides the free function and takes an
// argument.
void CDrawStatusManager::GetListSeparator(QvoString& out) { out = ::GetListSeparator(); }
