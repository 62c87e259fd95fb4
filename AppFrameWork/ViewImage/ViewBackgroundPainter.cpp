/*
 * Draws a view's desktop and pages, directly onto a drawing context or into the off-screen raster.
 * Colours, page layout and, for the desktop fills, the raster are fetched from the source on each
 * call and nothing is cached here, so each draw uses what the source reports at that moment.
 * Without a raster the image operations draw nothing.
 */
#include "AppFrameWork/ViewImage/ViewBackgroundPainter.h"

namespace ViewImage {

BackgroundColours ViewBackgroundPainter::Colours() const {
    return MakeBackgroundColours(source_.DesktopColour(), source_.PaperModel(), source_.BlackShadowPreferred(),
                                 source_.ActiveProofConverter());
}

bool ViewBackgroundPainter::FillDesktopDirect(__CGIDC* dc) const {
    return ViewImage::FillDesktopDirect(dc, Colours().desktop);
}

bool ViewBackgroundPainter::FillImageWithDesktop() const {
    RIPImage* raster = source_.RasterOfImageType1();
    if (!raster) return false;
    FillRasterWithDesktop(raster, Colours().desktop);
    source_.NoteDesktopFilled();
    return true;
}

bool ViewBackgroundPainter::FillImageRectWithDesktop(const RECT& deviceRect) const {
    RIPImage* raster = source_.RasterOfImageType1();
    return raster && FillRasterRectWithDesktop(raster, deviceRect, Colours().desktop);
}

bool ViewBackgroundPainter::DrawBackgroundDirect(__CGIDC* dc) const {
    return ViewImage::DrawBackgroundDirect(dc, source_.PageLayout(), Colours());
}

void ViewBackgroundPainter::DrawPageBackgroundIntoImage(RIPImage* raster, const RECT& deviceRect) const {
    if (!raster) return;
    RIPRect previous;
    const bool clipped = RIPGetClipRect(raster, &previous);
    // The area is cut to the raster and to the clip already in force, so the pages cannot spill
    // past either. If nothing is left, the return comes before the clip is touched.
    RIPRect area = RIPIntersect(RIPRectFromDeviceRect(deviceRect, RIPGetHeight(raster)), RIPGetBounds(raster));
    if (clipped) area = RIPIntersect(area, previous);
    if (area.IsEmpty()) return;
    RIPSetClipRect(raster, area);
    DrawPageBackgroundIntoRaster(raster, source_.PageLayout(), Colours());
    if (clipped)
        RIPSetClipRect(raster, previous);
    else
        RIPRemoveClip(raster);
}

}  // namespace ViewImage
