// The drawing primitives of the rulers: one set of calls that draws on a
// drawing context holding a raster canvas or a device context. On a canvas
// the ruler window's draw state keeps what a device context would (pen,
// colours, background mode, current point); with both, lines and fills go
// to the canvas and text to the device context.
#pragma once

#include <cstdint>

#include "Framework/Frames/RulerData.h"
#include "Strings/QvoString.h"
#include "Raster/CgiDC.h"
#include "Win32/ImageList.h"

namespace Framework::RulerDraw {

struct Pen {
    HPEN handle = nullptr;  // device contexts only
    uint32_t colour = 0;    // 0xAARRGGBB
    int style = 0;          // 0 solid, 2 dotted
    double width = 1;
    bool valid = false;
};

inline constexpr int kTransparent = 1;  // background modes as on a device context
inline constexpr int kOpaque = 2;

bool CanDraw(const __CGIDC* dc);
Pen SolidPen(__CGIDC* dc, uint32_t argb);
Pen DottedPen(__CGIDC* dc, uint32_t argb);
// Makes the pen current; the previous one (a default pen when none was
// valid). An invalid result on a device context: the pen was not selected.
Pen SelectPen(__CGIDC* dc, RulerDrawState& state, const Pen& pen);
void DeletePen(Pen& pen);
uint32_t SetBackgroundColour(__CGIDC* dc, RulerDrawState& state, uint32_t argb);
uint32_t SetTextColour(__CGIDC* dc, RulerDrawState& state, uint32_t argb);
// -1 for a context with neither a canvas nor a device context.
int SetBackgroundMode(__CGIDC* dc, RulerDrawState& state, int mode);
void MoveTo(__CGIDC* dc, RulerDrawState& state, int x, int y);
// From the current point, which then moves to the end; on a canvas a dotted
// pen draws 5 pixels on, 3 off.
void LineTo(__CGIDC* dc, RulerDrawState& state, int x, int y);
void Line(__CGIDC* dc, RulerDrawState& state, int x0, int y0, int x1, int y1);
void SetPixelAt(__CGIDC* dc, int x, int y, uint32_t argb);
// The size of the text in the font; for vertical text width and height are
// exchanged.
SIZE TextExtent(__CGIDC* dc, HFONT font, const QvoString& text, bool vertical);
// Writes the text with its top-left at (x, y), or turned a quarter to the
// left reading upwards from (x, y) (its top towards x), in the state's text
// colour. Without a device context the text's ink is copied onto the canvas.
void TextOut(__CGIDC* dc, RulerDrawState& state, HFONT font, int x, int y, const QvoString& text, bool upward);
// An image drawn transparently after the list's background colour is set.
bool DrawImage(__CGIDC* dc, HIMAGELIST list, int index, int x, int y, uint32_t backgroundArgb);

// Creates a pen, selects it, and puts the previous one back when it goes.
class ScopedPen {
public:
    ScopedPen(__CGIDC* dc, RulerDrawState& state, Pen pen);
    ~ScopedPen();
    ScopedPen(const ScopedPen&) = delete;
    ScopedPen& operator=(const ScopedPen&) = delete;
    // False when the pen could not be selected: draw nothing with it.
    bool Selected() const { return m_selected; }

private:
    __CGIDC* m_dc;
    RulerDrawState& m_state;
    Pen m_pen, m_previous;
    bool m_selected;
};

}  // namespace Framework::RulerDraw
