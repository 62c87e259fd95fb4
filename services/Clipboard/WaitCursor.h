// Shows the wait cursor for the life of the scope and gives back the cursor
// that was shown before.
#pragma once

#include "Framework/Cursor.h"

class WaitCursor {
public:
    WaitCursor()
        : m_previous(Framework::GetCursor()), m_window(Framework::GetCursorWindow()),
          m_wasHidden(Framework::IsEmptyCursor()) {
        Framework::SetCursor(L"IDC_WAIT", m_window);
    }
    ~WaitCursor() {
        if (m_wasHidden) Framework::SetEmptyCursor();
        else Framework::SetCursor(m_previous, m_window);
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QvoString m_previous;
    HWND m_window;
    bool m_wasHidden;
};
