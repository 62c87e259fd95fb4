// The text engine's questions about text objects and their frames.
#pragma once

#include "DocEngine/WNodeHandle.h"

// The node property that marks web-compatible text.
inline constexpr const wchar_t* kWebTextProperty = L"WebText";

// True for a text object marked web-compatible (`flags` kept for callers).
bool TUSRIsHTMLText(const WNodeHandle& node, int flags);
// True for web-compatible text that lies on its page's web-text layer.
bool TUSRIsValidHTMLTextNode(const WNodeHandle& node);
// Marks the text object web-compatible; inside an open transaction.
bool TUSRMakeHTMLText(const WNodeHandle& node);

// The frames of a text's chain. A text object is its own single frame: the
// first frame of a text is the text itself, of anything else null.
WNodeHandle TUSRGetFirstTextFrame(const WNodeHandle& node);
WNodeHandle TUSRGetNextTextFrame(const WNodeHandle& frame);
