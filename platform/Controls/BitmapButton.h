// A push button that shows a small image named by the resource library's
// "guid://" key (the window skin draws it; a key no image answers leaves the
// button plain) and tells its parent of a click with WM_COMMAND.
#pragma once

#include "MFC/Wnd.h"
#include "Strings/QvoString.h"

class WBitmapButton : public CWnd {
public:
    // Binds the button to the parent's control of that identifier (when it
    // is not bound yet) and takes the image of the GUID at the given size.
    BOOL AutoLoad(UINT id, CWnd* parent, const QvoString& imageGuid, int width, int height, int, int);
    // "guid://<guid>"; empty until an image is loaded.
    const QvoString& GetImageKey() const noexcept { return m_imageKey; }
    SIZE GetImageSize() const noexcept { return m_imageSize; }

protected:
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

private:
    QvoString m_imageKey;
    SIZE m_imageSize{0, 0};
    bool m_pressed = false;
};
