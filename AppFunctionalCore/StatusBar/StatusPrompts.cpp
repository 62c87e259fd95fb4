/*
 * Builds the wording of tool prompts and drag readouts as strings and leaves showing them to the
 * caller. Prompts look at the active layer first: without one the text is empty, and a locked or
 * hidden layer replaces the action with a refusal. Readouts bring internal units to the drawing
 * scale and hand them to the shared number formatting. Texts held in function statics are fetched
 * on first use and kept until the program ends.
 */
#include "AppFunctionalCore/StatusBar/StatusPrompts.h"

#include <cmath>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Rulers/DocumentRulerOrigin.h"
#include "AppFunctionalCore/StatusBar/StatusFormat.h"
#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "DocEngine/DrawModel.h"

namespace {

constexpr int kFullTurn = 360000000, kHalfTurn = 180000000;

double Scale(const WQZDoc& document) { return document.GetDocPrefs().GetDrawingScale(); }

// Kind 32 is answered before this is reached and 34 has no case, so an empty text tells the caller
// that there is nothing to prompt.
QvoString ActionOfKind(int kind) {
    switch (kind) {
        case 30: return StatusResource(L"271451d9-9b7a-4c1d-8abe-760d996a6cc9", L"Click to place");
        case 31: return StatusResource(L"dce9253c-f594-4603-87ca-29318fad2713", L"Drag to draw");
        case 33: return StatusResource(L"187d44df-eaa4-4db5-89e4-58b2e286ac47", L"Click to start a line");
        case 35: return StatusResource(L"f93e0f3a-f8b5-4fef-aa95-a937a502496b", L"Drag to draw a shape");
        case 36: return StatusResource(L"a99b584c-7c5a-4ea5-b410-9d9cadfddc83", L"Drag to draw a table");
        case 37: return StatusResource(L"c6b0d633-9f7b-4dec-9961-28482e166d63", L"Click to add text");
        default: return QvoString();
    }
}

const NodeData* ActiveLayer(const WQZDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    return model ? model->GetData(model->GetActiveLayer()) : nullptr;
}

bool TakesObjects(const NodeData& layer) { return !(layer.flags & (NODE_LOCKED | NODE_HIDDEN)); }

// The limit is tested after the conversion, so drawing scale and ruler origin count towards it.
// One coordinate beyond it, in either direction, replaces the whole pair; a value exactly on the
// limit is still shown.
QvoString UserPointText(const WQZDoc& document, double x, double y) {
    const MATRIX user = GetDocumentUserMatrix(&document);
    const double ux = user.ApplyX(x, y), uy = user.ApplyY(x, y);
    if (std::fabs(ux) > kLargestShownCoordinate || std::fabs(uy) > kLargestShownCoordinate) {
        static const QvoString outOfRange = StatusResource(L"bc97af07-2197-470d-a9b1-9018037d6084", L"(out of range)");
        return outOfRange;
    }
    return FormatHorizontalValue(&document, ux) + L", " + FormatVerticalValue(&document, uy);
}

}  // namespace

QvoString FormatLayerPrompt(const WQZDoc& document, const QvoString& action) {
    const NodeData* layer = ActiveLayer(document);
    if (!layer) return QvoString();
    const QvoString name(layer->name.view().substr(0, 127));
    if (!TakesObjects(*layer))
        return ComposeStatusText(
            StatusResource(L"1276216f-e2fb-4de7-a769-56b08f8929c3", L"The layer %s cannot be edited%s"),
            {name, QvoString()});
    // ComposeStatusText leaves a placeholder without an argument in the text, so the empty last
    // argument is needed to remove the final %s.
    return ComposeStatusText(StatusResource(L"7a4e3609-aa99-4c23-9fcc-ed076a2b27b5", L"%s on %s%s"),
                             {action, name, QvoString()});
}

QvoString FormatToolPrompt(const WQZDoc& document, int kind) {
    const NodeData* layer = ActiveLayer(document);
    if (!layer) return QvoString();
    // Tested before the kind, so a locked or hidden layer gives its refusal even for kinds that
    // have no prompt. The empty action is not used on that path.
    if (!TakesObjects(*layer)) return FormatLayerPrompt(document, QvoString());
    if (kind == 32) return StatusResource(L"c8893782-9055-45fb-adb2-102e90fba5b0", L"Click an object to select it");
    const QvoString action = ActionOfKind(kind);
    return action.IsEmpty() ? QvoString() : FormatLayerPrompt(document, action);
}

QvoString FormatModeText(int mode) {
    static const wchar_t* const kModes[] = {L"Freehand", L"Straight Lines", L"Curves", L"Polyline"};
    const bool known = mode >= 0 && mode <= 3;
    static const QvoString format = StatusResource(L"dbc288f3-2d73-4f99-b54b-ef1a66bb6af5", L"Mode: %s");
    // Mode 2 reads string 28940 with Curves as its fallback. The conditional evaluates just one
    // branch, so an unknown mode does not index the table.
    return ComposeStatusText(format, {known ? StatusLegacy(28938 + mode, kModes[mode]) : StatusLegacy(0, L"")});
}

QvoString FormatFixedHintText() {
    return StatusResource(L"a3c1dc02-254e-4165-928b-e27852bfd745",
                          L"Hold Ctrl to constrain, Shift to work from the center");
}

QvoString FormatTwoPointText(const WQZDoc& document, double x1, double y1, double x2, double y2) {
    static const QvoString format = StatusResource(L"146e3118-e5bb-477f-afd1-84d8afc1c8e3", L"From (%s) to (%s) %s");
    return ComposeStatusText(
        format, {UserPointText(document, x1, y1), UserPointText(document, x2, y2), StatusUnitName(&document)});
}

// The remainder keeps the sign of the input and lies within one turn, so a single correction is
// enough. 270000000 becomes -90000000 and -270000000 becomes 90000000; exactly half a turn becomes
// -180000000, because the upper end is excluded.
int NormalizeExtrudeAngle(int angleMillionths) {
    long long angle = angleMillionths % kFullTurn;
    if (angle < -kHalfTurn) angle += kFullTurn;
    if (angle >= kHalfTurn) angle -= kFullTurn;
    return static_cast<int>(angle);
}

QvoString FormatExtrudeText(const WQZDoc& document, bool depthOnly, int angleMillionths, int depth) {
    const QvoString depthText = FormatHorizontalValue(&document, depth * Scale(document));
    if (depthOnly) {
        static const QvoString format = StatusResource(L"929f5157-1728-4e84-90ca-9deab5340ac4", L"Depth: %s %s");
        return ComposeStatusText(format, {depthText, StatusUnitName(&document)});
    }
    static const QvoString format = StatusResource(L"2b3ef804-76ab-4d74-b06d-e6153bec088d", L"Depth: %s %s Angle: %s");
    // The angle is normalized while still a whole number and only then divided into degrees:
    // 270000000 is shown as -90.
    return ComposeStatusText(format, {depthText, StatusUnitName(&document),
                                      FormatAngleValue(NormalizeExtrudeAngle(angleMillionths) / 1000000.0)});
}

QvoString FormatLengthText(const WQZDoc& document, int value) {
    static const QvoString format = StatusResource(L"c8e9411b-e679-4c0a-871b-e0c6ec36149d", L"Length: %s %s");
    return ComposeStatusText(format,
                             {FormatHorizontalValue(&document, value * Scale(document)), StatusUnitName(&document)});
}

// The two values are differences, so they take the drawing scale but not the ruler origin;
// GetDocumentUserMatrix would shift them.
QvoString FormatDistancePairText(const WQZDoc& document, int x, int y) {
    static const QvoString format = StatusResource(L"b6809512-4093-4271-a534-07e480344573", L"dx: %s dy: %s %s");
    return ComposeStatusText(format, {FormatHorizontalValue(&document, x * Scale(document)),
                                      FormatVerticalValue(&document, y * Scale(document)), StatusUnitName(&document)});
}
