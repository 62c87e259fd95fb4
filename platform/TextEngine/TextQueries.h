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

// The frames of a paragraph text's chain, linked by the object identifiers
// of the frames before and after (TextContent::previousFrame, nextFrame):
// the first frame, the next (null after the last) and the previous (null
// before the first). Links that come round make a chain that begins at the
// frame with the smallest identifier; anything but paragraph text has no frames.
WNodeHandle TUSRGetFirstTextFrame(const WNodeHandle& node);
WNodeHandle TUSRGetNextTextFrame(const WNodeHandle& frame);
WNodeHandle TUSRGetPrevTextFrame(const WNodeHandle& frame);
