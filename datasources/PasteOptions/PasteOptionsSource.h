// The options of a paste or import of formatted text: how much formatting to
// keep, CMYK black, tables as tables or as text with a column separator, and
// whether the dialog is shown again. One source lives for one question, in a
// data context of its own.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "TextEngine/TextImportFormat.h"
#include "datasources/PropertyValueTypes.h"

class WPasteDS : public DataSource<WPasteDS> {
public:
    static constexpr const wchar_t* kDialog = L"3cbaa36f-9ce0-ea87-43ee-7079820aebd8";

    WPasteDS();

    // Fills the dialog from the settings and shows it; when the user confirms,
    // writes the choices back and keeps the warning `warningName` enabled
    // unless the dialog is to be suppressed. True when confirmed (otherwise
    // the settings and the warning are untouched).
    bool LoadFromImportFormat(const QvoString& warningName, WTXTImpFormatData& settings);

    QvoString GetTxtFormattingAmount();
    void SetTxtFormattingAmount(const QvoString& name);
    int GetForceCMYK() { return m_forceCmykBlack ? 1 : 0; }
    void SetForceCMYK(const int& on);
    int GetForceCMYKEnabled() { return m_amount != WTXTImpFormatData::kKeepNone ? 1 : 0; }
    QvoString GetSeparatorType();
    void SetSeparatorType(const QvoString& name);
    int GetSeparatorsEnabled() { return m_tablesToText ? 1 : 0; }
    QvoString GetCustomSeparator() { return GetCustomSeparatorEnabled() ? m_customSeparator : QvoString(); }
    void SetCustomSeparator(const QvoString& separator);
    int GetCustomSeparatorEnabled() { return m_tablesToText && m_separator == kUserDefined ? 1 : 0; }
    WCmnUI_List GetImportTablesAsList() { return m_tableHandling; }
    WCmnUI_ListItem GetImportTablesAs();
    void SetImportTablesAs(const WCmnUI_ListItem& item);
    int GetSuppressDialog() { return m_suppressDialog ? 1 : 0; }
    void SetSuppressDialog(const int& on);

    void OnRTFPasteOk();
    void OnRTFPasteHelp();

private:
    enum Separator : int { kComma = 0, kTab = 1, kParagraph = 2, kUserDefined = 3 };
    void BuildTable();

    bool m_confirmed = false;
    int m_amount = WTXTImpFormatData::kKeepAll;
    bool m_forceCmykBlack = false;
    WCmnUI_List m_tableHandling;
    bool m_tablesToText = false;
    int m_separator = kComma;
    QvoString m_customSeparator;
    bool m_suppressDialog = false;
};

// The application's text-paste options: asks through a WPasteDS in a data
// context made for the question under `parent`; 1 when confirmed, 2 when
// cancelled or the source could not be made.
int AskTextPasteOptions(IDataContext* parent, const QvoString& warningName, WTXTImpFormatData& settings);
