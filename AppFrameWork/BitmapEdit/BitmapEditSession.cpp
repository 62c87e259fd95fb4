/*
 * Carries one image through the filter manager into the clip-data file. The order is SetImage,
 * PrepareImage, then Succeeded, which must be read before the session ends, because the destructor
 * ends the export and deletes the file of a failed session. Success is assumed from the start when
 * there is a file; a failing step clears it and no later step restores it.
 */
#include "AppFrameWork/BitmapEdit/BitmapEditSession.h"

#include "DocEngine/TmpFiles.h"
#include "Filter/WDrawFilterManager.h"
#include "Raster/RIPImageData.h"
#include "Skia/SkBitmap.h"

namespace {

DecodedBitmap PlainPixels(const RIPImage& image) {
    const SkBitmap& raster = image.pixels;
    DecodedBitmap plain{raster.width(), raster.height(), {}};
    plain.pixels.reserve(size_t(raster.width()) * size_t(raster.height()));
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x) {
            const SkColor c = raster.getColor(x, y);  // 0xAARRGGBB
            // Alpha moves from the top byte to the bottom one: 0x80112233 becomes 0x11223380.
            plain.pixels.push_back((c << 8) | SkColorGetA(c));
        }
    return plain;
}

}  // namespace

BitmapEditSession::BitmapEditSession(CDrawlibDoc*, WDrawFilterManager* filters, unsigned)
    : m_filters(filters), m_file(filters ? filters->GetClipData().fileName : QvoString()) {
    m_success = !m_file.IsEmpty();
}

BitmapEditSession::~BitmapEditSession() {
    if (m_filters) m_filters->EndExport();
    if (!m_success && !m_file.IsEmpty()) TMPDeleteTmpFile(m_file);
}

void BitmapEditSession::SetImage(const RIPImage* image, const QvoString&) {
    if (!image || image->pixels.isNull()) {
        m_success = false;
        return;
    }
    SetImage(PlainPixels(*image));
}

void BitmapEditSession::SetImage(DecodedBitmap pixels) {
    if (!m_filters) return;
    m_filters->SetClipDataImage(std::make_shared<const DecodedBitmap>(std::move(pixels)));
    m_hasImage = true;
}

void BitmapEditSession::PrepareImage() {
    if (!m_success) return;
    m_success = m_hasImage && m_filters->Export() == 0;
}
