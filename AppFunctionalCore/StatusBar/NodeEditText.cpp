/*
 * Describes the node editor's selection. One node gives its segment and node kind, read from
 * separate bits of the type value, followed by its position; several nodes give counts only.
 */
#include "AppFunctionalCore/StatusBar/NodeEditText.h"

#include "AppFunctionalCore/StatusBar/StatusFormat.h"
#include "AppFunctionalCore/StatusBar/StatusTexts.h"

namespace {

QvoString SegmentFormat(int nodeType) {
    // Bits 6 and 7 mark the ends of a subpath, and bit 3 is looked at only when both are clear.
    // 0x48 reads "First Node of a Subpath; Cusp Node", 0x18 "Line Segment; Smooth Node".
    switch ((nodeType >> 6) & 3) {
        case 1: return StatusLegacy(28922, L"First Node of a Subpath; %s");
        case 2: return StatusLegacy(28923, L"Last Node of a Subpath; %s");
        case 3: return StatusLegacy(0, L"");
        default:
            return nodeType & 0x08 ? StatusLegacy(28920, L"Line Segment; %s")
                                   : StatusLegacy(28921, L"Curve Segment; %s");
    }
}

QvoString NodeKind(int nodeType) {
    // Bits 4 and 5; the values 2 and 3 both count as symmetrical.
    switch ((nodeType >> 4) & 3) {
        case 0: return StatusLegacy(28926, L"Cusp Node");
        case 1: return StatusLegacy(28925, L"Smooth Node");
        default: return StatusLegacy(28924, L"Symmetrical Node");
    }
}

}  // namespace

QvoString FormatNodeTypeText(int nodeType) { return ComposeStatusText(SegmentFormat(nodeType), {NodeKind(nodeType)}); }

QvoString FormatNodeEditText(const WQZDoc& document, const WDSMBaseCurveNodeEdit& edit) {
    if (edit.selectedNodes <= 0) return QvoString();
    const QvoString count = QvoString::Format(L"%d", edit.selectedNodes);
    if (edit.selectedNodes > 1) {
        // A subpath count of 0 or 1 is left out of the text.
        if (edit.subpaths < 2)
            return ComposeStatusText(StatusResource(L"7eb74085-b56a-48ff-8a7c-97c65e4de224", L"%d Selected Nodes"),
                                     {count});
        return ComposeStatusText(
            StatusResource(L"25691305-2747-4430-9779-df2e94b9854b", L"%d Selected Nodes on %d Subpaths"),
            {count, QvoString::Format(L"%d", edit.subpaths)});
    }
    // Has to come before FormatToolPointText, which is given no point and reads the shared tool
    // geometry. The previous second point is lost.
    StatusTool().point2x = edit.pointX, StatusTool().point2y = edit.pointY;
    const QvoString point = FormatToolPointText(document);
    const QvoString kind = FormatNodeTypeText(edit.nodeType);
    return point.IsEmpty() ? kind : kind + L" " + point;
}
