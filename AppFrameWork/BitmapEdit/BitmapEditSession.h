// One image on its way to the external bitmap editor: it is recorded in the
// filter manager's clip data, written to the clip-data file by the editor
// filter, and the file goes when the hand-off failed.
#pragma once

#include <memory>

#include "Filter/BitmapCodec.h"
#include "Raster/RIPImage.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;
class WDrawFilterManager;

class BitmapEditSession {
public:
    // Takes the clip-data file of the manager; without one (or without a
    // manager) the hand-off has failed from the start.
    BitmapEditSession(CDrawlibDoc* document, WDrawFilterManager* filters, unsigned options);
    // Ends the export; deletes the file unless the hand-off succeeded.
    ~BitmapEditSession();
    BitmapEditSession(const BitmapEditSession&) = delete;
    BitmapEditSession& operator=(const BitmapEditSession&) = delete;

    // Records the image (a raster's plain colours, or a bitmap's own pixels).
    void SetImage(const RIPImage* image, const QvoString& name);
    void SetImage(DecodedBitmap pixels);
    // Writes the recorded image to the file with the editor filter.
    void PrepareImage();
    bool Succeeded() const noexcept { return m_success; }

private:
    WDrawFilterManager* m_filters;
    QvoString m_file;
    bool m_success = false;
    bool m_hasImage = false;
};
