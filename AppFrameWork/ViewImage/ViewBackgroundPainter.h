// The view image manager's background operations: what it supplies through
// IViewBackgroundSource, and the drawing that follows from it.
#pragma once

#include "AppFrameWork/ViewImage/ViewImageBackgrounds.h"

namespace ViewImage {

class IViewBackgroundSource {
public:
    virtual ~IViewBackgroundSource() = default;
    // The canvas colour of the current window scheme.
    virtual COLORREF DesktopColour() const = 0;
    virtual PaperColourModel PaperModel() const = 0;
    // The view preferences ask for a black page shadow.
    virtual bool BlackShadowPreferred() const = 0;
    // The display converter of the active proof settings; empty without proofing.
    virtual ProofConverter ActiveProofConverter() const = 0;
    // The pages in device pixels relative to the view's client rectangle.
    virtual PageBackgroundLayout PageLayout() const = 0;
    // The off-screen raster once the image is of type 1; null when the image
    // has no raster or cannot be converted.
    virtual RIPImage* RasterOfImageType1() = 0;
    // Marks the interrupted-display record's desktop as filled.
    virtual void NoteDesktopFilled() = 0;
};

class ViewBackgroundPainter {
public:
    explicit ViewBackgroundPainter(IViewBackgroundSource& source) : source_(source) {}

    bool FillDesktopDirect(__CGIDC* dc) const;
    // The whole image; sets the desktop-filled flag after it.
    bool FillImageWithDesktop() const;
    // A device rectangle of the image, clamped to it.
    bool FillImageRectWithDesktop(const RECT& deviceRect) const;
    bool DrawBackgroundDirect(__CGIDC* dc) const;
    // The pages into the raster, limited to the device rectangle (and the
    // raster's own clip); the clip is as before afterwards.
    void DrawPageBackgroundIntoImage(RIPImage* raster, const RECT& deviceRect) const;

private:
    BackgroundColours Colours() const;
    IViewBackgroundSource& source_;
};

}  // namespace ViewImage
