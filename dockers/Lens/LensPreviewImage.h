// The lens docker's effect preview: the selection rendered through the
// lens when a preview raster exists; else the kind's icon (no lens,
// fish-eye, magnify) or a swatch of grey bands seen through a circle of
// the lens (the tint kinds) or of its wireframe colours.
#pragma once

#include "Framework/ImageList.h"

class WLensDS;
struct RIPImage;

class WLensEffectPreviewImage : public Framework::FlexibleImage {
public:
    explicit WLensEffectPreviewImage(WLensDS* lens) : m_lens(lens) {}
    void Draw(HDC dc, const RECT& rect) override;

    // The preview drawn into a new raster (the caller destroys it); null
    // for a size that is not positive.
    static RIPImage* Render(WLensDS& lens, int width, int height);

private:
    WLensDS* m_lens;
};
