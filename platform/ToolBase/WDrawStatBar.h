// The status bar at the foot of the main frame: numbered areas of text
// (cursor position, the operation's two texts, the selection's description)
// and the fill and outline swatches of the selection, painted through the
// GDI layer so snapshots show it.
#pragma once

#include <array>

#include "MFC/Wnd.h"
#include "Strings/QvoString.h"
#include "Win32/GdiTypes.h"

class IDrawDocComponent;

enum STATUSBAR_CATEGORY : int {
    STATUSBAR_CURSOR = 0,       // the cursor position
    STATUSBAR_TOOL = 1,         // reserved for the tools' own area
    STATUSBAR_DETAILS = 2,      // the operation's or selection's second text
    STATUSBAR_OBJECT = 3,       // the operation's or selection's first text
    STATUSBAR_DESCRIPTION = 4,  // the selection or snapping description
    STATUSBAR_CATEGORIES = 5,
};

// One swatch: its colour and its text ("none" swatches are not drawn).
struct StatusSwatch {
    bool present = false;
    COLORREF colour = 0;
    QvoString text;
    friend bool operator==(const StatusSwatch&, const StatusSwatch&) = default;
};

class WDrawStatBar : public CWnd {
public:
    static constexpr const wchar_t* kClassName = L"QZDrawStatusBar";
    static constexpr int kHeight = 40;

    // A child window at the foot of `parent`'s client area.
    bool CreateIn(HWND parent);
    // Keeps the bar at the foot of its parent, the parent's full width.
    void FollowParent();

    // Other categories are ignored. The document the text belongs to is kept
    // for the writers that clear a document's texts.
    void SetCustomCategoryText(const QvoString& text, int category, IDrawDocComponent* document);
    QvoString GetCategoryText(int category) const;
    void SetSwatches(const StatusSwatch& fill, const StatusSwatch& outline);
    const StatusSwatch& GetFillSwatch() const noexcept { return m_fill; }
    const StatusSwatch& GetOutlineSwatch() const noexcept { return m_outline; }

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(HDC) override { return TRUE; }

private:
    void Repaint();
    std::array<QvoString, STATUSBAR_CATEGORIES> m_texts;
    StatusSwatch m_fill, m_outline;
};
