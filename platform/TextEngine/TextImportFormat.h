// The import settings of formatted text (rich text) being pasted or
// imported: how much of its formatting to keep, whether black becomes CMYK
// black, and whether tables become text with which column delimiter.
#pragma once

#include "Strings/QvoString.h"

class WTXTImpFormatData {
public:
    enum TXTFormatType : int { kKeepAll = 0, kKeepNone = 1, kKeepFormatting = 2 };

    int GetTxtFomattingAmount() const noexcept { return m_amount; }
    void SetTxtFomattingAmount(int amount) noexcept { m_amount = amount; }
    int GetTxtCMYKBlackSetting() const noexcept { return m_cmykBlack ? 1 : 0; }
    void SetTxtCMYKBlackSetting(bool on) noexcept { m_cmykBlack = on; }
    bool GetConvertTableToText() const noexcept { return m_tablesToText; }
    void SetConvertTableToText(bool on) noexcept { m_tablesToText = on; }
    const QvoString& GetColumnDelimeter() const noexcept { return m_delimiter; }
    void SetColumnDelimeter(const QvoString& delimiter) { m_delimiter = delimiter; }

private:
    int m_amount = kKeepAll;
    bool m_cmykBlack = false;
    bool m_tablesToText = false;
    QvoString m_delimiter = L",";
};
