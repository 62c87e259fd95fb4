/*
 * Runs the properties dialog of a numeric box and hands the new value back to the box. DoModal
 * creates the window and its children, fills them from the box, then lets the runner, or the
 * framework's question when none is set, drive it. NumboxPropDlgProc finds the dialog object
 * through the window's user data and turns messages into the focus check, OK or Cancel. Those two
 * only leave their answer in m_result; DoModal reads it, destroys the window and returns.
 */
#include "AppFrameWork/Numbox/NumboxPropDlg.h"

#include <algorithm>
#include <string>

#include "AppFrameWork/Numbox/Numbox.h"
#include "AppFrameWork/Numbox/NumboxEdit.h"
#include "CommonUtil/Units.h"
#include "Framework/MessageBox.h"
#include "Help/HelpUtils.h"
#include "ResourceLib/Resources.h"
#include "Win32/Messages.h"
#include "Win32/Windows.h"

LRESULT NumboxPropDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

constexpr const wchar_t* kDialogClass = L"QZNumboxPropDlg";
constexpr const wchar_t* kTextClass = L"QZNumboxPropText";
constexpr const wchar_t* kTitleText = L"95589295-73e6-40a8-a410-f6643bad0701";
constexpr UINT WM_COMMANDHELP = 0x0365;
constexpr WPARAM IDHELP = 9;
constexpr WPARAM kHelpCommand = 43148;

WNumboxPropDlg::Runner& TheRunner() {
    static WNumboxPropDlg::Runner runner;
    return runner;
}

bool RegisterClasses() {
    WNDCLASSW existing;
    for (const wchar_t* name : {kDialogClass, kTextClass}) {
        // A class that is already registered is skipped, so every Create can call this.
        if (GetClassInfoW(nullptr, name, &existing)) continue;
        WNDCLASSW wc;
        // This compares pointers, not text, which works because the loop runs over the constants
        // themselves.
        wc.lpfnWndProc = name == kDialogClass ? &NumboxPropDlgProc : &DefWindowProcW;
        wc.lpszClassName = name;
        if (!RegisterClassW(&wc)) return false;
    }
    return RegisterNumboxEditClass();
}

HWND Child(HWND parent, const wchar_t* className, int id) {
    return CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, parent,
                           reinterpret_cast<void*>(static_cast<intptr_t>(id)), nullptr, nullptr);
}

WNumboxPropDlg* DialogOf(HWND hwnd) { return reinterpret_cast<WNumboxPropDlg*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)); }

}  // namespace

bool WProdDialog::HandleHelp(UINT message, WPARAM wParam) const {
    // A command is matched on the whole wParam, so the notification code in its high word must be
    // 0, as it is for a button click.
    const bool help = message == WM_HELP || message == WM_COMMANDHELP ||
                      (message == WM_COMMAND && (wParam == IDHELP || wParam == kHelpCommand));
    if (help) UTLShowHelp(m_helpTopic);
    return help;
}

void WNumboxPropDlg::SetRunner(Runner runner) { TheRunner() = std::move(runner); }

WNumboxPropDlg::WNumboxPropDlg(WNumbox& box) : WProdDialog(kHelpTopicName), m_box(box) {}

WNumboxPropDlg::~WNumboxPropDlg() {
    // Create can fail after the window exists, and DoModal then returns without destroying it;
    // that window ends here.
    if (IsWindow(m_hwnd)) DestroyWindow(m_hwnd);
}

HWND WNumboxPropDlg::Control(int id) const { return GetDlgItem(m_hwnd, id); }

QvoString WNumboxPropDlg::TitleFor(const QvoString& caption) {
    // Only the first "&" and the first ":" are removed, then the trailing spaces: "&Width: "
    // becomes "Width: ", "Width " and at last "Width".
    std::wstring text(caption.c_str());
    for (wchar_t mark : {L'&', L':'})
        if (const auto at = text.find(mark); at != std::wstring::npos) text.erase(at, 1);
    while (!text.empty() && text.back() == L' ') text.pop_back();
    return QvoString(text.c_str()) + L" " + Framework::Resources::GetString(kTitleText);
}

bool WNumboxPropDlg::Create() {
    if (!RegisterClasses()) return false;
    m_hwnd = CreateWindowExW(0, kDialogClass, L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, m_box.Window(), nullptr,
                             nullptr, nullptr);
    if (!m_hwnd) return false;
    // Set only once the window exists, so messages sent during its creation find no dialog and go
    // to DefWindowProcW.
    SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    for (int id : {kIncrementText, kMinimumText, kMaximumText, kUnitNames[0], kUnitNames[1], kUnitNames[2], kUnitNames[3]})
        Child(m_hwnd, kTextClass, id);
    HWND edit = Child(m_hwnd, kNumboxEditClassName, kValueEdit);
    NumboxEditState* state = NumboxEditOf(edit);
    if (!state) return false;
    // Its text is parsed in the box's unit and scale.
    state->owner = &m_box;
    return true;
}

// Reads m_unit, so OnInitDialog must set that before the first call. The scale factor is applied
// before the unit conversion: with NBX_SCALED and a factor of 0.5, a stored 200 is formatted as
// 100.
QvoString WNumboxPropDlg::Format(double baseUnits, bool asBoxShows) const {
    unsigned precision = m_box.Precision();
    if (m_unit == UNIT_PIXELS && (m_box.Flags() & NBX_PIXELSONEDECIMAL) && precision != UNIT_PRECISION_WHOLE)
        precision = 1;
    double shown = baseUnits;
    if ((m_box.Flags() & NBX_SCALED) && m_box.ScaleFactor() != 1.0) shown *= m_box.ScaleFactor();
    if (asBoxShows || m_unit == 0) return m_box.FormatPlain(shown, precision);
    return UNITConvToUnitAndString(shown, static_cast<int>(m_unit), m_box.ConversionParameter(),
                                   static_cast<int>(precision));
}

void WNumboxPropDlg::OnInitDialog() {
    SetWindowTextW(m_hwnd, TitleFor(m_box.CaptionWindow() ? GetWindowText(m_box.CaptionWindow()) : QvoString()).c_str());
    HWND edit = Control(kValueEdit);
    // A negative limit would become a huge count in the cast to WPARAM, so it is raised to 0
    // first.
    SendMessageW(edit, EM_LIMITTEXT, static_cast<WPARAM>(std::max(m_box.TextLimit(), 0)), 0);
    m_value = m_box.GetValue();
    m_increment = m_box.GetIncrement(kNumboxBaseUnit);
    m_unit = m_box.Unit();
    // For units 22 and 23 the four unit texts stay empty.
    if (m_unit != 22 && m_unit != 23) {
        const QvoString name = UNITGetUnitAsString(static_cast<int>(m_unit), 4);
        for (int id : kUnitNames) SetWindowTextW(Control(id), name.c_str());
    }
    SetWindowTextW(Control(kMaximumText), Format(m_box.Maximum(), false).c_str());
    SetWindowTextW(Control(kMinimumText), Format(m_box.Minimum(), false).c_str());
    SetWindowTextW(Control(kIncrementText), Format(m_increment, false).c_str());
    SetWindowTextW(edit, m_box.GetEditText().c_str());
}

void WNumboxPropDlg::OnValueKillFocus() {
    HWND edit = Control(kValueEdit);
    const double parsed = m_box.ParseText(GetWindowText(edit), true);
    // With a range of 0 to 100, a typed 150 gives 100, and the edit is rewritten because the value
    // changed. A value within the range leaves the text as typed. Should the minimum exceed the
    // maximum, the maximum wins.
    m_value = std::min(std::max(parsed, m_box.Minimum()), m_box.Maximum());
    if (m_value != parsed) SetWindowTextW(edit, Format(m_value, true).c_str());
}

void WNumboxPropDlg::OnOK() {
    // Parses the edit's text afresh instead of using m_value. The box gets its value before the
    // parent is notified, so a parent that reads the box in response finds the new one.
    m_box.SetValue(m_box.ParseText(GetWindowText(Control(kValueEdit)), true));
    m_box.NotifyParent(NBXN_COMMITTED);
    m_result = IDOK;
}

void WNumboxPropDlg::OnCancel() { m_result = IDCANCEL; }

int WNumboxPropDlg::DoModal() {
    if (!Create()) return IDCANCEL;
    OnInitDialog();
    // Zero means not answered yet; the window procedure accepts OK or Cancel only in that state.
    m_result = 0;
    if (TheRunner()) {
        // The runner's own return value is ignored. It has to send IDOK or IDCANCEL to the window,
        // and a run that ends without either counts as Cancel.
        TheRunner()(*this);
    } else {
        // Sent, not posted, so m_result is set before the next line reads it. The lParam of 0
        // leads to the button branch of the window procedure.
        SendMessageW(m_hwnd, WM_COMMAND, Framework::ModalDialog::Run(kHelpTopicName) ? IDOK : IDCANCEL, 0);
    }
    const int result = m_result == IDOK ? IDOK : IDCANCEL;
    DestroyWindow(m_hwnd);
    m_hwnd = nullptr;
    return result;
}

LRESULT NumboxPropDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WNumboxPropDlg* dialog = DialogOf(hwnd);
    if (!dialog) return DefWindowProcW(hwnd, message, wParam, lParam);
    // Help comes first, so its command ids never reach the switch below.
    if (dialog->HandleHelp(message, wParam)) return 1;
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == EN_KILLFOCUS && LOWORD(wParam) == WNumboxPropDlg::kValueEdit) {
            dialog->OnValueKillFocus();
        } else if (lParam == 0 || reinterpret_cast<HWND>(lParam) != dialog->Control(WNumboxPropDlg::kValueEdit)) {
            // The buttons end the dialog once.
            if (dialog->m_result == 0 && LOWORD(wParam) == IDOK) dialog->OnOK();
            else if (dialog->m_result == 0 && LOWORD(wParam) == IDCANCEL) dialog->OnCancel();
        }
        return 0;
    case WM_LBUTTONDOWN:
        // Taking the focus runs the value edit's range check.
        SetFocus(hwnd);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    // Messages that arrive after this one, such as WM_NCDESTROY, must no longer reach the dialog
    // object.
    case WM_DESTROY: SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0); return 0;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}
