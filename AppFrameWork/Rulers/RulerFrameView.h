// The program's view behind a frame, for the ruler code, without the
// drawing layer's headers (they clash with the document engine's).
#pragma once

#include "Win32/Types.h"

class WQZView;
namespace Framework {
class IAppDesktopPageView;
}

namespace QZRulers {

// The program's view shown in a frame; null when the frame shows none.
WQZView* ViewOfFrame(const Framework::IAppDesktopPageView* frame);
// Whether the point (view client pixels) lies in the view window's client area.
bool InViewClientArea(const WQZView& view, POINT point);

}  // namespace QZRulers
