// The on-screen feedback of a snap: a marker at the snapped point, or a line
// or box, and the tip that names what was snapped to. Markers keep their
// size in device pixels at every zoom.
#pragma once

#include "Strings/QvoString.h"
#include "TransientDraw/PenStyle.h"
#include "Win32/Types.h"

namespace Transient {
class ISurface;
}

class CSnapTip {
public:
    // Half the side of the point marker, in device pixels.
    static constexpr int kMarkerHalfSize = 4;
    // Device pixels between the marker and its tip text (below and right of it).
    static constexpr int kTipGap = 3;

    // The tip's text and the GUID of its image.
    void SetData(const QvoString& text, const QvoString& imageGuid);
    // Whether the text shows beside the marker, and where (1: after the marker).
    void SetOption(bool showTip, int position);
    const QvoString& GetText() const noexcept { return m_text; }
    const QvoString& GetImageGuid() const noexcept { return m_imageGuid; }
    bool IsTipShown() const noexcept { return m_showTip; }
    int GetTipPosition() const noexcept { return m_position; }

    // Nothing on a null surface.
    void DrawPointFeedback(Transient::ISurface* surface, POINT point) const;
    void DrawLineFeedback(Transient::ISurface* surface, POINT from, POINT to) const;
    void DrawBoxFeedback(Transient::ISurface* surface, const RECT& box) const;

private:
    QvoString m_text;
    QvoString m_imageGuid;
    bool m_showTip = false;
    int m_position = 0;
};
