/*
 * One process-wide flag decides which of two fixed colours counts as primary. The pen and brush
 * getters build a new style from it on each call, so a style obtained before a toggle keeps its
 * old colour.
 */
#include "TransientDraw/PenStyle.h"

#include <atomic>

namespace Transient {
namespace {
std::atomic<bool> g_secondaryActive{false};
constexpr COLORREF kBlue = RGB(0, 102, 255);
constexpr COLORREF kMagenta = RGB(230, 0, 160);
}  // namespace

COLORREF GetPrimaryColor() { return g_secondaryActive ? kMagenta : kBlue; }
// Mirrors GetPrimaryColor: magenta at start, blue after the first toggle.
COLORREF GetSecondaryColor() { return g_secondaryActive ? kBlue : kMagenta; }
void ToggleActiveNodeColor() { g_secondaryActive = !g_secondaryActive; }
bool GetActiveNodeColorState() { return g_secondaryActive; }

CPenStyle GetPrimaryColorPen() { return CPenStyle(GetPrimaryColor()); }
CPenStyle GetPrimaryColorDottedPen() { return CPenStyle(GetPrimaryColor(), CPenStyle::kDotted); }
CPenStyle GetPrimaryColorSmallDottedPen() { return CPenStyle(GetPrimaryColor(), CPenStyle::kSmallDashed); }
CPenStyle GetSecondaryColorDottedPen() { return CPenStyle(GetSecondaryColor(), CPenStyle::kDotted); }
CBrushStyle GetPrimaryColorBrush() { return CBrushStyle(GetPrimaryColor()); }

}  // namespace Transient
