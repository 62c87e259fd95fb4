// The effect tools' on-screen vectors over the selection box: the handles
// that fountain fills, transparencies, distortions, contours and shadows
// show on the selected objects, each drawn through the view's device
// context, and the extension interface that may draw before them.
#pragma once

#include "Win32/GdiTypes.h"
#include "Win32/Guid.h"

class IDrawViewComponent;

// What a selection-box drawer is told.
struct WDrawSelBoxData {
    bool show = false;
    bool refresh = false;
    HDC dc = nullptr;
};

// {577A434B-03EE-4B1A-9D90-B8C57B0D39AA}: the core component that extends
// the selection box.
inline constexpr GUID CLSID_SelectionBoxExtensionService{
    0x577A434B, 0x03EE, 0x4B1A, {0x9D, 0x90, 0xB8, 0xC5, 0x7B, 0x0D, 0x39, 0xAA}};
// {ED1B8D81-DACF-11D5-A7AA-0090271B2AE3}: its drawing interface.
inline constexpr GUID IID_ISelBoxVectorDrawer{
    0xED1B8D81, 0xDACF, 0x11D5, {0xA7, 0xAA, 0x00, 0x90, 0x27, 0x1B, 0x2A, 0xE3}};

class ISelBoxVectorDrawer {
public:
    virtual void DrawSelBoxVectors(IDrawViewComponent* view, const WDrawSelBoxData& data) = 0;

protected:
    ~ISelBoxVectorDrawer() = default;
};

// The effect tools' vectors, in the order the selection box draws them.
// Documents carry none of these effects yet: each records its step and draws nothing.
void OSFFShowVectorUsingDC(IDrawViewComponent* view, HDC dc, bool show);     // fountain fill
void TRNCYShowVectorUsingDC(IDrawViewComponent* view, HDC dc, bool show);    // transparency
void OSDSTShowVectorUsingDC(IDrawViewComponent* view, HDC dc, bool show);    // distortion
void OSCTRShowVectorUsingDC(IDrawViewComponent* view, HDC dc, bool show);    // contour
void SHDShowVectorUsingDC(IDrawViewComponent* view, HDC dc, bool show);      // drop shadow
void BLKSHDShowVectorUsingDC(IDrawViewComponent* view, HDC dc, bool show);   // block shadow
