// The full-screen preview: the active view's page on a borderless top-most
// window over the whole screen (or its work area). Page Up/Down, the arrows,
// Home and End move between pages; any other key or a click closes it.
#pragma once

#include "MFC/Wnd.h"
#include "Win32/Types.h"

class WQZView;
class WQZDoc;

class CDrawPreviewWindow : public CWnd {
public:
    static constexpr const wchar_t* kClassName = L"MavikGraphicsPreviewWindow";
    static constexpr const wchar_t* kPaintingProperty = L"MavikGraphicsPainting";

    explicit CDrawPreviewWindow(WQZView* view) : m_view(view) {}
    // Makes the window over the screen, or the work area when the
    // application's preferences ask for it; false when it cannot.
    bool CreatePreview(bool workAreaOnly);
    WQZView* GetView() const noexcept { return m_view; }

    // Whether a key closes the preview; page keys move to another page.
    enum class KeyAction { Ignore, Previous, Next, First, Last, Close };
    static KeyAction ActionOfKey(UINT key);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int OnCreate(CREATESTRUCTW* create) override;
    void OnPaint() override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    void ClosePreview();
    void MoveToPage(int code);

    WQZView* m_view;
};

// The command object the engine's preview command drives.
class CDrawPrevWnd {
public:
    // Opens the preview of the view (none while one shows).
    static bool Open(WQZView* view);
    // Asks the preview to close itself.
    static void Close();
    // Redraws part of the preview (the view's image is marked dirty).
    static void Invalidate(const RECT* rect, int flags);
    // The preview window while one shows, else null.
    static CDrawPreviewWindow* GetWindow();
};

// Moves the document's active page: -1 first, -2 last, -3 previous, -4
// next. False when there is no such page (already there).
bool GoToPageByCode(WQZDoc* document, int code);
