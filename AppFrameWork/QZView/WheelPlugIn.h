// What the mouse wheel does in a drawing view: zoom, scroll up and down, or
// pan left and right, by the "Zoom Tool/MouseWheelBehavior" preference and
// two modifier keys (the first is Ctrl, the second Shift).
#pragma once

class WQZView;

namespace ViewWheel {

enum class Action { None, ZoomIn, ZoomOut, ScrollUp, ScrollDown, PanLeft, PanRight };

// Behaviour 0: the wheel scrolls, with the first modifier zooms; behaviour 1:
// the wheel zooms, with the first modifier scrolls; with the second modifier
// (and not the first) it pans. Any other behaviour does nothing. A positive
// delta zooms in, scrolls up or pans left; 0 counts as negative.
Action Decide(int behaviour, bool firstModifier, bool secondModifier, int delta);

// One wheel message on the view: nothing while the view holds the mouse
// capture. The action taken (None when nothing happened).
Action OnMouseWheel(WQZView& view, int delta, bool firstModifier, bool secondModifier);

}  // namespace ViewWheel
