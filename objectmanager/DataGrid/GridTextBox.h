// A bordered line of text above the grid's cells: the cell-name box (right
// aligned; it passes the focus on to the frame) or the edit line, which
// shows the text of the current cell or of the edit under way.
#pragma once

#include "MFC/Wnd.h"

class CGridTextBox final : public CWnd {
public:
    explicit CGridTextBox(bool rightAligned) : m_rightAligned(rightAligned) {}
    // Shows the text (repainting only when it changed).
    void SetText(const QvoString& text);
    void SetFont(HFONT font);

protected:
    void OnPaint() override;
    void OnSetFocus(CWnd* oldWnd) override;

private:
    bool m_rightAligned;
    HFONT m_font = nullptr;
};
