#include "Graphics/DrawingPort.h"

#include "Colour/ColorConverter.h"
#include "Raster/RIPDraw.h"

void FillInDefaultKBNStruct(KBN_GRAPHICSTATE& state, const KBN_GRAPHICSTATE* source) {
    state = source ? *source : KBN_GRAPHICSTATE();
}

std::unique_ptr<UDIPort> UDICreatePort(int kind, const KBN_GRAPHICSTATE* state, const ColorContext& colourContext) {
    auto port = std::make_unique<UDIPort>();
    port->kind = kind;
    port->state = state;
    port->colourContext = colourContext;
    return port;
}

void UDISetDrawMode(UDIPort& port, int mode) { port.drawMode = mode; }

bool UDIFillRect(UDIPort& port, const RECT& rect, const KBN_FILL& fill) {
    if (!port.target) return false;
    const std::optional<COLORREF> colour = ColorConverter(port.colourContext).ToDisplayColor(fill.colour);
    if (!colour) return false;
    RIPFastSolidRect(port.target, RIPRectFromDeviceRect(rect, RIPGetHeight(port.target)), *colour);
    return true;
}
