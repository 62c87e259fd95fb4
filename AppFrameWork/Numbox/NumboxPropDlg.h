// The numeric box's properties dialog: the field's minimum, maximum and
// increment in its unit, and an edit for a new value that is kept within
// the range when it loses the focus and given to the box on OK.
#pragma once

#include <functional>

#include "Strings/QvoString.h"
#include "Win32/Types.h"

class WNumbox;

// Help of a dialog: F1, WM_HELP, the Help button (IDHELP) and command 43148
// show its topic.
class WProdDialog {
public:
    explicit WProdDialog(const wchar_t* helpTopic) : m_helpTopic(helpTopic) {}
    const wchar_t* HelpTopic() const { return m_helpTopic; }
    // True when the message was a help request (the topic is shown).
    bool HandleHelp(UINT message, WPARAM wParam) const;

private:
    const wchar_t* m_helpTopic;
};

class WNumboxPropDlg : public WProdDialog {
public:
    // Controls of the dialog.
    static constexpr int kIncrementText = 1001;
    static constexpr int kValueEdit = 1002;
    static constexpr int kMinimumText = 1003;
    static constexpr int kMaximumText = 1004;
    static constexpr int kUnitNames[4] = {1005, 1006, 1008, 1007};
    static constexpr const wchar_t* kHelpTopicName = L"IDDH_NBXPROPDLG";

    // Runs the modal loop of a shown dialog (a test, a host) and answers
    // IDOK or IDCANCEL; without one the framework's modal question decides.
    using Runner = std::function<int(WNumboxPropDlg& dialog)>;
    static void SetRunner(Runner runner);

    explicit WNumboxPropDlg(WNumbox& box);
    ~WNumboxPropDlg();
    WNumboxPropDlg(const WNumboxPropDlg&) = delete;
    WNumboxPropDlg& operator=(const WNumboxPropDlg&) = delete;

    // Shows the dialog until OK or Cancel; IDOK or IDCANCEL.
    int DoModal();
    HWND Window() const { return m_hwnd; }
    HWND Control(int id) const;
    // The value in base units, as the range check last left it.
    double Value() const { return m_value; }

    // The title: the caption's text without its access key and colon, then
    // a space and the dialog's name.
    static QvoString TitleFor(const QvoString& caption);

private:
    friend LRESULT NumboxPropDlgProc(HWND, UINT, WPARAM, LPARAM);
    bool Create();
    void OnInitDialog();
    void OnValueKillFocus();
    void OnOK();
    void OnCancel();
    // A value in the box's unit and scale with the dialog's precision: the
    // number alone, or as the box shows it (with the unit's name).
    QvoString Format(double baseUnits, bool asBoxShows) const;

    WNumbox& m_box;
    HWND m_hwnd = nullptr;
    double m_value = 0;
    double m_increment = 0;
    unsigned m_unit = 0;
    int m_result = 0;
};
