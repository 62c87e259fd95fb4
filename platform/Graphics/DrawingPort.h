// The display engine's drawing ports: what text and shapes are drawn
// through onto a device. A port has a kind, the graphic state drawing
// starts from, the colour context its colours are read in, a draw mode and
// the pixels it draws on.
#pragma once

#include <memory>

#include "Colour/ColorContext.h"
#include "Colour/ColorSpec.h"
#include "Win32/Types.h"

struct RIPImage;

// A fill of one solid colour.
struct KBN_FILL {
    CLR_COLORSPEC colour = MakeRgbColorSpec(0, 0, 0);
};

// The graphic state drawing starts from: the fill and the outline.
struct KBN_GRAPHICSTATE {
    KBN_FILL fill;
    CLR_COLORSPEC outlineColour = MakeRgbColorSpec(0, 0, 0);
    double outlineWidth = 0;  // document units; 0: no outline
};

// Fills `state` with the defaults of `source`, or with the engine's own
// (black fill, no outline) without one.
void FillInDefaultKBNStruct(KBN_GRAPHICSTATE& state, const KBN_GRAPHICSTATE* source);

// Port kinds: drawing from a state shared by all such ports, or from a
// state of the caller's own.
inline constexpr int UDI_PORT_SHARED_STATE = 1;
inline constexpr int UDI_PORT_OWN_STATE = 9;
// Draw modes: what is drawn covers what lies beneath.
inline constexpr int UDI_DRAWMODE_COVER = 3;

struct UDIPort {
    int kind = 0;
    const KBN_GRAPHICSTATE* state = nullptr;  // not owned
    ColorContext colourContext;
    int drawMode = 0;
    RIPImage* target = nullptr;  // the pixels drawn on (not owned); null: none yet
};

std::unique_ptr<UDIPort> UDICreatePort(int kind, const KBN_GRAPHICSTATE* state, const ColorContext& colourContext);
void UDISetDrawMode(UDIPort& port, int mode);
// Fills a device rectangle of the port's pixels (within their clip); false
// without pixels or for a colour the display cannot show.
bool UDIFillRect(UDIPort& port, const RECT& rect, const KBN_FILL& fill);
