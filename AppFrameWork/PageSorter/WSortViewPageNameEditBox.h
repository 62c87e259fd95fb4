// The in-place editor of a page's name in the page sorter: a small edit box
// over the page's label that holds the name selected, grows with the text
// up to its cell, renames the page when it loses the focus with changed
// text, and closes without renaming on Esc.
#pragma once

#include <string>

#include "MFC/Wnd.h"

class CPageThumbImg;
class WPageImageMgr;

// The edit control's messages the box answers.
inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT EM_SCROLLCARET = 0x00B7;
inline constexpr UINT EM_GETMODIFY = 0x00B8;
inline constexpr UINT EM_LIMITTEXT = 0x00C5;

class WSortViewPageNameEditBox : public CWnd {
public:
    static constexpr UINT kControlId = 1000;
    static constexpr int kTextLimit = 32;
    // Names are read up to this many characters.
    static constexpr int kReadLimit = 65;

    // `manager` null: the box ignores keys and never renames.
    WSortViewPageNameEditBox(WPageImageMgr* manager, CPageThumbImg* record, const RECT& maximum);
    ~WSortViewPageNameEditBox() override;

    // Creates the window over `rect` (client pixels of `parent`; no parent
    // makes a top-level window), with `text` selected, and takes the focus.
    bool Open(HWND parent, const RECT& rect, const QvoString& text);

    QvoString GetText() const { return QvoString(m_text.c_str()); }
    bool IsModified() const noexcept { return m_modified; }
    CPageThumbImg* GetRecord() const noexcept { return m_record; }
    const RECT& GetMaximumRect() const noexcept { return m_maximum; }
    // The rectangle the box takes for its text (client pixels of the parent).
    RECT FitRect() const;
    RECT GetBoxRect() const { return m_boxRect; }
    // Forgets the manager: the box is closing.
    void Detach() noexcept { m_manager = nullptr; }

    // CWnd
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    void OnKillFocus(CWnd* newWnd) override;
    UINT OnGetDlgCode() override;
    void OnDestroy() override;

private:
    void ReplaceSelection(const std::wstring& text);
    void FitToText();

    WPageImageMgr* m_manager;
    CPageThumbImg* m_record;
    RECT m_maximum;
    RECT m_boxRect{};
    std::wstring m_text;
    size_t m_selStart = 0, m_selEnd = 0;
    size_t m_limit = kTextLimit;
    bool m_modified = false;
    bool m_cancelled = false;
    bool m_shortcutsOff = false;
};
