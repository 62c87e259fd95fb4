// The interactive fill tool's colour handler, reached through the
// application's core components: while that tool edits the colours of one
// object's fill on the canvas (a mesh node, a fountain stop), a colour the
// docker applies goes to the tool instead of replacing the whole fill.
#pragma once

#include "Colour/ColorSpec.h"
#include "Win32/Guid.h"

class CDrawlibDoc;
class IDrawCoreComponentManager;

// {14E3C1DD-207B-47F9-A117-D43C9AE2FAC4}: the component that owns the handler.
inline constexpr GUID CLSID_InteractiveColorComponent{
    0x14E3C1DD, 0x207B, 0x47F9, {0xA1, 0x17, 0xD4, 0x3C, 0x9A, 0xE2, 0xFA, 0xC4}};
// {9FFB2D7C-73A9-49D9-9932-7DB15806209A}: its interface giving a document's handler.
inline constexpr GUID IID_IInteractiveColorSource{
    0x9FFB2D7C, 0x73A9, 0x49D9, {0x99, 0x32, 0x7D, 0xB1, 0x58, 0x06, 0x20, 0x9A}};

class IInteractiveColorHandler {
public:
    // True while the tool has something on the canvas that takes a colour.
    virtual bool IsActive() = 0;
    virtual void SetColor(const CLR_COLORSPEC& colour, int flags) = 0;

protected:
    ~IInteractiveColorHandler() = default;
};

class IInteractiveColorSource {
public:
    // The document's handler; null when the tool has none for it.
    virtual IInteractiveColorHandler* GetColorHandler(CDrawlibDoc* document) = 0;

protected:
    ~IInteractiveColorSource() = default;
};

// The handler of the component registered with these core components for
// the document; null when the component is not there or gives none.
IInteractiveColorHandler* FindInteractiveColorHandler(IDrawCoreComponentManager* components, CDrawlibDoc* document);
// The same through the application's core components.
IInteractiveColorHandler* FindAppInteractiveColorHandler(CDrawlibDoc* document);
