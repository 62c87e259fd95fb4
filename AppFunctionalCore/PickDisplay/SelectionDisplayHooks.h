// What the application is told when a view shows its selection box: the
// selection-box extension (box changes and its own vectors) and the
// selection-display listener. The defaults draw nothing and record their
// calls in the call journal.
#pragma once

#include "Win32/GdiTypes.h"

class WQZDoc;
class WQZView;

// True while a macro runs with display optimisation: the selection is not drawn.
bool MacrosOptimiseDisplay();

class ISelectionBoxExtension {
public:
    virtual ~ISelectionBoxExtension() = default;
    // The document's selection box changed; `result` is the extension's answer.
    virtual void OnSelectionBoxChange(int* result, WQZDoc* document);
    virtual void DrawVectors(WQZView* view, HDC dc, bool show, bool refresh);
};

class ISelectionDisplayListener {
public:
    virtual ~ISelectionDisplayListener() = default;
    // The view shows its selection while the pick state is active.
    virtual void OnShownInPickState(WQZView* view);
    // The view shows its selection in another state.
    virtual void OnShownInOtherState(WQZView* view);
    virtual void OnHidden(WQZView* view);
};
