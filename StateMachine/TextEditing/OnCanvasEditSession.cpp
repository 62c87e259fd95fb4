#include "StateMachine/TextEditing/OnCanvasEditSession.h"

// TODO: the edit session's frame once on-canvas text editing exists.
bool IsCurrentEditTextFrame(const CDrawlibDoc*, const WNodeHandle*) { return false; }
WNodeHandle GetCurrentEditTextFrame(const CDrawlibDoc*) { return WNodeHandle(); }
