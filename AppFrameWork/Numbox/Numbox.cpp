#include "AppFrameWork/Numbox/Numbox.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwctype>
#include <string>

#include "CommonUtil/Units.h"
#include "Framework/MessageBox.h"
#include "Win32/Environment.h"
#include "Win32/Messages.h"
#include "Win32/Paint.h"
#include "Win32/Timers.h"
#include "Win32/Windows.h"

LRESULT NumboxWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT NumboxEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

constexpr const wchar_t* kEditClassName = L"QZNumboxEdit";
// The spin button's width at 96 dots per inch.
constexpr int kSpinButtonWidth = 15;

struct EditState {
    WNumbox* owner = nullptr;
    bool modified = false;
    bool allSelected = false;
};

EditState* EditOf(HWND edit) { return reinterpret_cast<EditState*>(GetWindowLongPtrW(edit, GWLP_USERDATA)); }

void SelectAll(HWND edit) {
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

bool IsDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

QvoString Trimmed(const QvoString& text) {
    std::wstring s(text.c_str());
    const auto first = s.find_first_not_of(L" \t");
    if (first == std::wstring::npos) return QvoString();
    const auto last = s.find_last_not_of(L" \t");
    return QvoString(s.substr(first, last - first + 1).c_str());
}

// A number, optionally followed by a unit's short or long name: the number
// expressed in `unit`; nothing for anything else.
std::optional<double> ParseNumber(const QvoString& text, unsigned unit, double conversion) {
    std::wstring s(Trimmed(text).c_str());
    for (auto& c : s) c = static_cast<wchar_t>(std::towlower(c));
    if (s.empty()) return std::nullopt;
    wchar_t* end = nullptr;
    const double number = std::wcstod(s.c_str(), &end);
    if (end == s.c_str() || !std::isfinite(number)) return std::nullopt;
    const QvoString rest = Trimmed(QvoString(end));
    if (rest.IsEmpty() || unit == 0) return rest.IsEmpty() ? std::optional<double>(number) : std::nullopt;
    for (int u : UNITGetUnitArray(0)) {
        if (u < 0) break;
        const QvoString shortName = UNITGetUnitAsString(u, 1);
        const QvoString longName = UNITGetUnitAsString(u, 4);
        if (rest.CompareNoCase(shortName) == 0 || rest.CompareNoCase(longName) == 0) {
            if (static_cast<unsigned>(u) == unit) return number;
            return UNITConvertBaseToUnit(static_cast<int>(unit), conversion,
                                         UNITConvertUnitToBase(u, conversion, number));
        }
    }
    return std::nullopt;
}

}  // namespace

WNumbox* WNumbox::FromWindow(HWND hwnd) {
    if (!IsWindow(hwnd) || QvoWin32::WindowProcedure(hwnd) != &NumboxWindowProc) return nullptr;
    return reinterpret_cast<WNumbox*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

void WNumbox::SetRange(double minimum, double maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
}

QvoString WNumbox::FormatValue(double baseUnits) const {
    double shown = baseUnits;
    if ((m_flags & NBX_SCALED) && m_scale != 1.0) shown *= m_scale;
    if (m_unit == 0) return QvoString(std::to_wstring(static_cast<long long>(std::trunc(shown))).c_str());
    unsigned precision = m_precision;
    if (m_unit == UNIT_PIXELS && precision != UNIT_PRECISION_WHOLE) precision = 2;
    return UNITConvToUnitAndStringEx(shown, static_cast<int>(m_unit), m_conversion, static_cast<int>(precision),
                                     (m_flags & NBX_KEEPZEROS) == 0) +
           L" " + UNITGetUnitAsString(static_cast<int>(m_unit), 1);
}

int WNumbox::SetValue(double baseUnits) {
    m_value = baseUnits;
    if (!(m_flags & NBX_NOVALIDATE)) Validate();
    if (m_edit) {
        const QvoString text = FormatValue(m_value);
        if (!(GetWindowText(m_edit) == text)) {
            SetWindowTextW(m_edit, text.c_str());
            SendMessageW(m_edit, EM_SETMODIFY, 0, 0);
        }
    }
    return 1;
}

bool WNumbox::Validate() {
    double result = m_value;
    bool inRange;
    if (m_validator) {
        int parameter = 0;
        if (m_flags & NBX_SCALED) parameter = static_cast<int>(m_scale);
        else if (m_flags & 0x20) parameter = static_cast<int>(m_conversion);
        inRange = m_validator(result, m_unit, parameter);
    } else {
        result = std::min(std::max(result, m_minimum), m_maximum);
        inRange = result == m_value;
    }
    if (!(m_flags & NBX_NOVALIDATE)) m_value = result;
    return inRange;
}

double WNumbox::GetValue() {
    if (m_flags & NBX_NOVALIDATE) return m_value;
    m_value = std::min(std::max(ParseEditText(true), m_minimum), m_maximum);
    return m_value;
}

double WNumbox::ParseText(const QvoString& text, bool toBase) const {
    double result;
    if (const auto number = ParseNumber(text, m_unit, m_conversion)) {
        result = toBase && m_unit != 0 ? UNITConvertUnitToBase(static_cast<int>(m_unit), m_conversion, *number)
                                       : *number;
    } else {
        result = m_value;
        if ((m_flags & NBX_SCALED) && m_scale != 1.0) result *= m_scale;
        if (!toBase && m_unit != 0) result = UNITConvertBaseToUnit(static_cast<int>(m_unit), m_conversion, result);
    }
    if ((m_flags & NBX_SCALED) && m_scale != 1.0 && m_scale != 0.0) result /= m_scale;
    return result;
}

double WNumbox::ParseEditText(bool toBase) const { return ParseText(GetEditText(), toBase); }

QvoString WNumbox::GetEditText() const { return m_edit ? GetWindowText(m_edit) : QvoString(); }

double WNumbox::AutoIncrement(unsigned unit) const {
    // One of the unit itself: whole units, or one for a plain number.
    (void)unit;
    return 1.0;
}

double WNumbox::GetIncrement(unsigned unit) const {
    double result;
    if (unit == kNumboxBaseUnit) result = m_increment;
    else if (unit == m_unit)
        result = m_unit == 0 ? m_increment
                             : UNITConvertBaseToUnit(static_cast<int>(unit), m_conversion, m_increment);
    else result = AutoIncrement(unit);
    if (result == 0) {
        const double automatic = AutoIncrement(m_unit);
        if (m_unit == 0 || static_cast<int>(unit) == static_cast<int>(m_unit)) return automatic;
        const double base = UNITConvertUnitToBase(static_cast<int>(m_unit), m_conversion, automatic);
        return unit == kNumboxBaseUnit ? base : UNITConvertBaseToUnit(static_cast<int>(unit), m_conversion, base);
    }
    return result;
}

int WNumbox::SetUnitChecked(int unit) {
    if (!UNITIsKnownUnit(unit)) return 0;
    return SetUnit(static_cast<unsigned>(unit));
}

int WNumbox::SetUnit(unsigned unit) {
    const double step = GetIncrement(unit);
    const double base = unit == 0 ? step : UNITConvertUnitToBase(static_cast<int>(unit), m_conversion, step);
    m_increment = std::min(std::max(base, 0.0), std::max(m_maximum, 0.0));
    m_unit = unit;
    SetValue(m_value);
    return 1;
}

void WNumbox::NotifyParent(unsigned code) const {
    SendMessageW(GetParent(m_hwnd), WM_COMMAND,
                 static_cast<WPARAM>(MAKELPARAM(GetDlgCtrlID(m_hwnd), static_cast<int>(code))),
                 reinterpret_cast<LPARAM>(m_hwnd));
}

void WNumbox::Step(int multiplier) {
    const double current = ParseEditText(false);
    double size = m_unit == 0 ? m_increment
                              : UNITConvertBaseToUnit(static_cast<int>(m_unit), m_conversion, m_increment);
    if (size == 0) size = AutoIncrement(m_unit);
    int factor = multiplier;
    if (!m_dragging) factor = m_direction * (m_repeatTime >= kNumboxFastAfterMs ? 10 : 1);
    const double next = current + factor * size;
    SetValue(m_unit == 0 ? next : UNITConvertUnitToBase(static_cast<int>(m_unit), m_conversion, next));
    if (!m_dragging) NotifyParent(NBXN_STEPPED);
}

void WNumbox::StopSpin() {
    m_direction = 0;
    m_repeatTime = 0;
    if (GetCapture() == m_hwnd) ReleaseCapture();
    KillTimer(m_hwnd, kNumboxDelayTimer);
    KillTimer(m_hwnd, kNumboxRepeatTimer);
    InvalidateRect(m_hwnd, nullptr, TRUE);
    UpdateWindow(m_hwnd);
    NotifyParent(NBXN_COMMITTED);
    NotifyParent(NBXN_SPINENDED);
}

bool WNumbox::IsUnitCommand(unsigned id) const {
    if (id == kNumboxDefaultUnitCommand) return true;
    return std::find(m_unitList.begin(), m_unitList.end(), static_cast<int>(id)) != m_unitList.end();
}

void WNumbox::OnUnitCommand(unsigned id) {
    if (id == kNumboxDefaultUnitCommand) {
        m_useDefaultUnit = true;
        if (UNITIsKnownUnit(static_cast<int>(m_defaultUnit))) {
            SetUnit(m_defaultUnit);
            NotifyParent(NBXN_UNITCHANGED);
        }
    } else if (SetUnitChecked(static_cast<int>(id))) {
        m_useDefaultUnit = false;
        NotifyParent(NBXN_UNITCHANGED);
    }
    if (m_edit) SelectAll(m_edit);
}

void WNumbox::RecalcLayout() {
    GetClientRect(m_hwnd, &m_editRect);
    m_spin = m_editRect;
    m_editRect.right -= kSpinButtonWidth;
    m_spin.left = m_editRect.right;
    m_editRect.left += 1;
    m_editRect.top += 1;
    m_editRect.bottom -= 1;
}

bool WNumbox::CreateEdit() {
    if (m_edit) return false;
    WNDCLASSW existing;
    if (!GetClassInfoW(nullptr, kEditClassName, &existing)) {
        WNDCLASSW wc;
        wc.style = CS_GLOBALCLASS;
        wc.lpfnWndProc = &NumboxEditProc;
        wc.lpszClassName = kEditClassName;
        if (!RegisterClassW(&wc)) return false;
    }
    m_edit = CreateWindowExW(0, kEditClassName, L"", WS_CHILD | WS_VISIBLE, m_editRect.left, m_editRect.top,
                             m_editRect.right - m_editRect.left, m_editRect.bottom - m_editRect.top, m_hwnd,
                             reinterpret_cast<void*>(static_cast<intptr_t>(kNumboxEditId)), nullptr, nullptr);
    if (!m_edit) return false;
    EditOf(m_edit)->owner = this;
    return true;
}

int WNumbox::Mid() const { return m_spin.top + (m_spin.bottom - m_spin.top) / 2; }

bool WNumbox::OnGrip(POINT p) const {
    return p.x >= m_spin.left && p.x < m_spin.right && p.y >= Mid() - 1 && p.y < Mid() + 1;
}

bool WNumbox::InUpHalf(POINT p) const {
    const int mid = Mid();
    const int end = (m_spin.bottom - mid) > (mid - m_spin.top) ? mid + 1 : mid;
    return p.x >= m_spin.left && p.x < m_spin.right && p.y >= m_spin.top && p.y < end;
}

bool WNumbox::InDownHalf(POINT p) const {
    return p.x >= m_spin.left && p.x < m_spin.right && p.y >= Mid() && p.y < m_spin.bottom;
}

void WNumbox::OnLButtonDown(POINT p) {
    SetFocus(m_hwnd);
    if (!IsDown(VK_LBUTTON)) return;
    if (OnGrip(p)) {
        m_dragging = true;
        m_direction = 0;
        m_pressedPart = 3;
        m_dragAnchor = p;
    } else if (InUpHalf(p)) {
        m_direction = 1;
        m_pressedPart = 1;
    } else if (InDownHalf(p)) {
        m_direction = -1;
        m_pressedPart = 2;
    } else {
        return;
    }
    m_mouseSpinning = true;
    m_pointerOutside = false;
    Step(0);
    if (!m_dragging) SetTimer(m_hwnd, kNumboxDelayTimer, kNumboxDelayMs, nullptr);
    SetCapture(m_hwnd);
}

void WNumbox::OnLButtonUp() {
    if (m_mouseSpinning) {
        m_mouseSpinning = false;
        m_dragging = false;
        StopSpin();
    }
    m_pressedPart = 0;
    InvalidateRect(m_hwnd, nullptr, FALSE);
    UpdateWindow(m_hwnd);
}

void WNumbox::OnMouseMove(POINT p) {
    if (m_dragging) {
        const int h = std::max((m_spin.bottom - m_spin.top) / 2, 1);
        const int anchorBand = m_dragAnchor.y / h;
        const int pointerBand = p.y / h;
        if (anchorBand != pointerBand) {
            m_dragAnchor = p;
            Step(anchorBand - pointerBand);
        }
    } else if (m_mouseSpinning) {
        const bool inside = m_direction > 0 ? InUpHalf(p) : InDownHalf(p);
        m_pointerOutside = !inside;
        if (!inside) m_repeatTime = 0;
    }
}

void WNumbox::OnTimer(UINT_PTR id) {
    if (id == kNumboxDelayTimer) {
        KillTimer(m_hwnd, kNumboxDelayTimer);
        SetTimer(m_hwnd, kNumboxRepeatTimer, kNumboxRepeatMs, nullptr);
    } else if (id == kNumboxRepeatTimer) {
        m_repeatTime += kNumboxRepeatMs;
        if (!m_pointerOutside) Step(0);
    }
}

void WNumbox::StartKeySpin(int direction) {
    m_keySpinning = true;
    m_direction = direction;
    Step(0);
    SetTimer(m_hwnd, kNumboxDelayTimer, kNumboxDelayMs, nullptr);
}

void WNumbox::OnKeyDown(UINT key, LPARAM flags) {
    if ((key != VK_UP && key != VK_DOWN) || (m_flags & NBX_NOARROWKEYS)) return;
    // The keyboard's own repeat: our timers do the repeating.
    if (flags & 0x40000000) return;
    StartKeySpin(key == VK_UP ? 1 : -1);
}

void WNumbox::OnKeyUp(UINT key) {
    if ((key != VK_UP && key != VK_DOWN) || (m_flags & NBX_NOARROWKEYS)) return;
    m_keySpinning = false;
    StopSpin();
}

void WNumbox::OnEditKillFocus(HWND newFocus) {
    if (m_mouseSpinning || m_keySpinning) {
        m_mouseSpinning = m_keySpinning = m_dragging = false;
        StopSpin();
    }
    if (newFocus != m_hwnd) NotifyParent(NBXN_LOSTFOCUS);
}

void WNumbox::CommitEdit() {
    SetValue(ParseEditText(true));
    NotifyParent(NBXN_COMMITTED);
}

LRESULT WNumbox::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_SIZE:
        RecalcLayout();
        if (m_edit)
            SetWindowPos(m_edit, nullptr, m_editRect.left, m_editRect.top, m_editRect.right - m_editRect.left,
                         m_editRect.bottom - m_editRect.top, SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
        return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(p); return 0;
    case WM_LBUTTONUP: OnLButtonUp(); return 0;
    case WM_MOUSEMOVE: OnMouseMove(p); return 0;
    case WM_TIMER: OnTimer(wParam); return 0;
    case WM_KEYDOWN: OnKeyDown(static_cast<UINT>(wParam), lParam); return 0;
    case WM_KEYUP: OnKeyUp(static_cast<UINT>(wParam)); return 0;
    case WM_SETFOCUS:
        if (m_edit) {
            SetFocus(m_edit);
            SelectAll(m_edit);
        }
        return 0;
    case WM_ENABLE:
        if (m_edit) EnableWindow(m_edit, static_cast<BOOL>(wParam));
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    case WM_SHOWWINDOW:
        if (m_edit) ShowWindow(m_edit, wParam ? SW_SHOW : SW_HIDE);
        return 0;
    case WM_COMMAND:
        if (lParam == reinterpret_cast<LPARAM>(m_edit) && HIWORD(wParam) == EN_KILLFOCUS) {
            OnEditKillFocus(GetFocus());
            return 0;
        }
        if (lParam == 0 && IsUnitCommand(static_cast<unsigned>(wParam))) OnUnitCommand(static_cast<unsigned>(wParam));
        return 0;
    default: return DefWindowProcW(m_hwnd, message, wParam, lParam);
    }
}

LRESULT NumboxWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        auto* box = new WNumbox(hwnd);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(box));
        // The control draws its own frame.
        SetWindowLongPtrW(hwnd, GWL_STYLE,
                          (GetWindowLongPtrW(hwnd, GWL_STYLE) & ~LONG_PTR(WS_BORDER)) | WS_CLIPCHILDREN);
        box->RecalcLayout();
        box->CreateEdit();
        box->SetValue(0);
        return 0;
    }
    auto* box = reinterpret_cast<WNumbox*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!box) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_DESTROY) {
        KillTimer(hwnd, kNumboxDelayTimer);
        KillTimer(hwnd, kNumboxRepeatTimer);
        if (box->m_edit) SetWindowLongPtrW(box->m_edit, GWLP_USERDATA, 0);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        delete box;
        return 0;
    }
    return box->Handle(message, wParam, lParam);
}

// The edit of a numeric box: the text is the window text; the whole text is
// either selected (the next character replaces it) or the caret is at its end.
LRESULT NumboxEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new EditState));
        return 0;
    }
    EditState* state = EditOf(hwnd);
    if (!state) return DefWindowProcW(hwnd, message, wParam, lParam);
    WNumbox* box = state->owner;
    const HWND control = GetParent(hwnd);
    const HWND dialog = control ? GetParent(control) : nullptr;
    switch (message) {
    case WM_DESTROY:
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        delete state;
        return 0;
    case EM_SETSEL: state->allSelected = wParam == 0 && lParam == -1; return 0;
    case EM_SCROLLCARET: return 0;
    case EM_GETMODIFY: return state->modified ? 1 : 0;
    case EM_SETMODIFY: state->modified = wParam != 0; return 0;
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_WANTARROWS;
    case WM_CHAR: {
        const auto c = static_cast<wchar_t>(wParam);
        if (c == L'\t') return 0;
        if (c != L'\r' && c != 27) {
            std::wstring text = state->allSelected ? std::wstring() : std::wstring(GetWindowText(hwnd).c_str());
            if (c == L'\b') {
                if (!text.empty()) text.pop_back();
            } else {
                text.push_back(c);
            }
            state->allSelected = false;
            SetWindowTextW(hwnd, text.c_str());
            state->modified = true;
        }
        if (box) box->NotifyParent(NBXN_TYPED);
        return 0;
    }
    case WM_KEYDOWN:
        switch (wParam) {
        case 3:
        case VK_ESCAPE: SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0); return 0;
        case VK_TAB: SendMessageW(dialog, WM_NEXTDLGCTL, IsDown(VK_SHIFT) ? 1 : 0, 0); return 0;
        case VK_RETURN: {
            if (!box) return 0;
            box->CommitEdit();
            const LRESULT def = SendMessageW(dialog, DM_GETDEFID, 0, 0);
            const WORD id = HIWORD(static_cast<uintptr_t>(def)) == DC_HASDEFID ? LOWORD(static_cast<uintptr_t>(def)) : 0;
            SendMessageW(dialog, WM_COMMAND, id ? id : IDOK, 0);
            return 0;
        }
        case VK_UP:
        case VK_DOWN: return SendMessageW(control, WM_KEYDOWN, wParam, lParam);
        case VK_DELETE:
            if (state->allSelected) {
                SetWindowTextW(hwnd, L"");
                state->allSelected = false;
                state->modified = true;
            }
            [[fallthrough]];
        case VK_INSERT:
            if (box) box->NotifyParent(NBXN_TYPED);
            return 0;
        default: return 0;
        }
    case WM_KEYUP:
        if (wParam == VK_UP || wParam == VK_DOWN) return SendMessageW(control, WM_KEYUP, wParam, lParam);
        return 0;
    case WM_KILLFOCUS:
        SendMessageW(control, WM_COMMAND, static_cast<WPARAM>(MAKELPARAM(kNumboxEditId, EN_KILLFOCUS)),
                     reinterpret_cast<LPARAM>(hwnd));
        if (box && state->modified && IsWindow(hwnd)) {
            state->modified = false;
            box->CommitEdit();
        }
        return 0;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

bool RegisterNumboxClass() {
    WNDCLASSW existing;
    if (GetClassInfoW(nullptr, kNumboxClassName, &existing)) return true;
    WNDCLASSW wc;
    wc.style = CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &NumboxWindowProc;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kNumboxClassName;
    return RegisterClassW(&wc) != 0;
}
