// What lies under the pointer for the text tool: the text frame holding a
// point, and what an object would become with the text tool (text inside a
// closed shape, text on a path), which decides the text tool's cursor.
// Points are device points of the view.
#pragma once

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"
#include "AppFrameWork/QZView/WQZZoomManager.h"
#include "ToolBase/IDrawViewComponent.h"

class WQZView;
class CDrawlibDoc;

// The modes callers pass: the first selected object instead of the one under
// the point, and text inside the shape (the draw-text state with Alt held).
inline constexpr int kTextToolSelectedObject = 33660;
inline constexpr int kTextToolInsideShape = 32895;

enum TextToolTarget : int {
    kTextToolNothing = 0,
    kTextToolInside = 1,
    kTextToolOnPath = 2,
    kTextToolOnOutline = 3,
    kTextToolOwnBehaviour = 4,
};

// The edited text's frame under the point: null unless the view's document
// edits text on screen.
WNodeHandle FindTextFrameAtPoint(WQZView& view, DevicePoint point);
// The first frame of the text (in frame order) holding the point; null when none.
WNodeHandle HitTestTextFrames(WQZView& view, const WNodeHandle& text, DevicePoint point);
// Whether the point lies in the frame, with a tolerance of two device pixels;
// false for frames off the current page.
bool IsPointInTextFrame(WQZView& view, const WNodeHandle& frame, DevicePoint point);
// The column edges and gutters of a selected paragraph text: 0 (no paragraph
// text here).
int HitTestFrameColumnEdges(WQZView& view, DevicePoint point, int* partCode, int* column);
// The text tool's cursor identifier for the point.
QvoString GetTextToolCursor(WQZView& view, DevicePoint point, int mode);
// What the object under the point (or the first selected one) would become.
int ClassifyObjectForTextTool(WQZView& view, DevicePoint point, int mode, WNodeHandle* node);
// The edited text's answer for the point: false while no text is edited.
bool HitTestEditedTextAtPoint(CDrawlibDoc* document, WQZView& view, int x, int y);
bool ShowOpenTypeFeaturePromptAt(CDrawlibDoc* document, WQZView& view, int x, int y);
// Whether a handle of a paragraph text frame is a flow handle: 0 here.
int IsFrameFlowHandle(CDrawlibDoc* document, const WNodeHandle& node, int handle);
// The node's extension interface {43AB0011-BF2F-4E7C-8F9F-B2BBE5727DA7}:
// null while nodes offer no owner or core interfaces.
void* QueryNodeOwnerInterface(const WNodeHandle& node);
