/*
 * Runs an entry box for a number with a unit: a child edit plus a spin strip at the right edge
 * that steps the number by click, held button, drag or arrow key. m_value holds the number in base
 * units, or as a plain number when the unit is 0, and the edit's text is a formatted copy that can
 * be parsed back. Mouse, key and timer messages pass through Handle to Step, typed text through
 * CommitEdit, and both end in SetValue, which validates and rewrites the text. The parent hears of
 * changes by WM_COMMAND. The window owns its WNumbox from WM_CREATE to WM_DESTROY, and the layout
 * has to be computed before the edit is created from it.
 */
#include "AppFrameWork/Numbox/Numbox.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwctype>
#include <string>

#include "AppFrameWork/Numbox/NumboxEdit.h"
#include "CommonUtil/Units.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/WAppPrefs.h"
#include "Component/MessageMgr.h"
#include "Framework/Cursor.h"
#include "Math/Rounding.h"
#include "ResourceLib/Resources.h"
#include "Framework/MessageBox.h"
#include "Win32/Environment.h"
#include "Win32/Messages.h"
#include "Win32/Paint.h"
#include "Win32/Timers.h"
#include "Win32/Windows.h"
#include "WindowSkin/WindowPainter.h"

LRESULT NumboxWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// The spin button's width at 96 dots per inch.
constexpr int kSpinButtonWidth = 15;
constexpr unsigned kPixels = UNIT_PIXELS;
constexpr const wchar_t* kGripCursor = L"9eeddd3b-2306-7c8c-4e83-c7e62eaeba23";
constexpr const wchar_t* kRangeWarning = L"798cee89-ce1a-4e4c-867e-5fcb607600b1";

// Strips spaces and tabs at both ends and leaves inner ones, so " 12 mm " becomes "12 mm". Text of
// nothing but blanks gives an empty string.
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
    // wcstod stops at the first character that cannot belong to the number, and what follows is
    // taken as the unit name. It also accepts words such as "inf" and "nan", hence the isfinite
    // test below.
    const double number = std::wcstod(s.c_str(), &end);
    if (end == s.c_str() || !std::isfinite(number)) return std::nullopt;
    const QvoString rest = Trimmed(QvoString(end));
    // A box without a unit takes bare numbers only; with a unit, a bare number is already in that
    // unit.
    if (rest.IsEmpty() || unit == 0) return rest.IsEmpty() ? std::optional<double>(number) : std::nullopt;
    // A foreign unit goes through base units: typed unit to base, then base to `unit`. A negative
    // entry ends the list, and a name that matches no unit makes the whole text invalid.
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

// The window procedure is compared first because the user data of another window class could be
// anything. The result is also null outside the time between WM_CREATE and WM_DESTROY, when the
// user data is 0.
WNumbox* WNumbox::FromWindow(HWND hwnd) {
    if (!IsWindow(hwnd) || QvoWin32::WindowProcedure(hwnd) != &NumboxWindowProc) return nullptr;
    return reinterpret_cast<WNumbox*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// Takes both bounds in base units. The present value is not clamped here; the new range takes
// effect at the next Validate or GetValue.
void WNumbox::SetRange(double minimum, double maximum) {
    // A bound that is not a number would let every value through the clamp.
    if (!std::isnan(minimum)) m_minimum = minimum;
    if (!std::isnan(maximum)) m_maximum = maximum;
}

// For pixels, every precision except whole is replaced by 2, so a box set to 5 formats with 2
// while its unit is pixels and with 5 again in another unit.
unsigned WNumbox::ShownPrecision(unsigned precision) const {
    return m_unit == kPixels && precision != UNIT_PRECISION_WHOLE ? 2 : precision;
}

// With a unit, `number` is in base units and the short unit name is appended. Without one it is
// cut to an integer, so 3.9 shows as "3".
QvoString WNumbox::FormatPlain(double number, unsigned precision) const {
    if (m_unit == 0) return QvoString(std::to_wstring(Math::TruncateToInt(number)).c_str());
    return UNITConvToUnitAndStringEx(number, static_cast<int>(m_unit), m_conversion, static_cast<int>(precision),
                                     (m_flags & NBX_KEEPZEROS) == 0) +
           L" " + UNITGetUnitAsString(static_cast<int>(m_unit), 1);
}

// The scale affects the text alone: with a scale of 2, a stored 10 is shown as 20, and ParseText
// divides by the scale to get 10 back.
QvoString WNumbox::FormatValue(double baseUnits) const {
    double shown = baseUnits;
    if ((m_flags & NBX_SCALED) && m_scale != 1.0) shown *= m_scale;
    return FormatPlain(shown, ShownPrecision(m_precision));
}

// Validation comes before formatting, so the text shows the corrected value. m_value keeps its
// full precision while the text may be rounded.
int WNumbox::SetValue(double baseUnits) {
    m_value = baseUnits;
    if (!(m_flags & NBX_NOVALIDATE)) Validate();
    if (m_edit) {
        const QvoString text = FormatValue(m_value);
        // Equal text is left untouched, since setting it again would reset the caret and
        // selection. After a rewrite the modified mark is cleared, because the text then mirrors
        // m_value and is not the user's typing.
        if (!(GetWindowText(m_edit) == text)) {
            SetWindowTextW(m_edit, text.c_str());
            SendMessageW(m_edit, EM_SETMODIFY, 0, 0);
        }
    }
    return 1;
}

// Checks m_value by the validator if there is one, otherwise by the range, and returns whether it
// passed. With a range of 1 to 100, a value of 150 becomes 100 and the result is false.
bool WNumbox::Validate() {
    double result = m_value;
    bool inRange;
    // A validator replaces the range test entirely. Its last argument is the scale or the
    // conversion as an integer, depending on the flags, with the scale taking precedence, or 0.
    if (m_validator) {
        int parameter = 0;
        if (m_flags & NBX_SCALED) parameter = Math::TruncateToInt(m_scale);
        else if (m_flags & NBX_CONVERSIONPARAMETER) parameter = Math::TruncateToInt(m_conversion);
        inRange = m_validator(result, m_unit, parameter);
    } else {
        // Not a number is out of range and becomes the minimum.
        result = std::isnan(result) ? m_minimum : std::min(std::max(result, m_minimum), m_maximum);
        inRange = result == m_value;
    }
    if (!(m_flags & NBX_NOVALIDATE)) m_value = result;
    // The flag keeps a second warning from opening if showing the first one leads back here.
    if (!inRange && !m_warningShown) {
        m_warningShown = true;
        ShowWarning();
        m_warningShown = false;
    }
    return inRange;
}

// Stays silent while spinning, so that running into a limit with the button or key held just stops
// there.
void WNumbox::ShowWarning() {
    if (!(m_flags & NBX_RANGEWARNING) || m_mouseSpinning || m_keySpinning) return;
    const unsigned precision = ShownPrecision(m_precision);
    const QvoString unit = UNITGetUnitAsString(static_cast<int>(m_unit), 1);
    // The texts carry their unit names apart.
    auto number = [&](double value) {
        return m_unit == 0 ? FormatPlain(value, precision)
                           : UNITConvToUnitAndStringEx(value, static_cast<int>(m_unit), m_conversion,
                                                       static_cast<int>(precision), (m_flags & NBX_KEEPZEROS) == 0);
    };
    // The argument order has to match the placeholders of the resource text: minimum, maximum,
    // unit, value, unit. Validate has normally stored the corrected value by now, so the value
    // named is the one that will be used, not the one typed.
    const QvoString text = QvoString::Format(Framework::Resources::GetString(kRangeWarning).c_str(),
                                             number(m_minimum).c_str(), number(m_maximum).c_str(), unit.c_str(),
                                             number(m_value).c_str(), unit.c_str());
    QvoComponent::MessageMgr::ShowWarning(text);
}

// Rereads the edit, so text typed but not yet committed counts. It clamps to the range without a
// warning and without rewriting the text. With NBX_NOVALIDATE the last stored value is returned
// and the text is ignored.
double WNumbox::GetValue() {
    if (m_flags & NBX_NOVALIDATE) return m_value;
    m_value = std::min(std::max(ParseEditText(true), m_minimum), m_maximum);
    return m_value;
}

// Turns text into an unscaled value, in base units if `toBase` is set and otherwise in the box's
// unit. Text that cannot be parsed stands for the stored value.
double WNumbox::ParseText(const QvoString& text, bool toBase) const {
    double result;
    if (const auto number = ParseNumber(text, m_unit, m_conversion)) {
        result = toBase && m_unit != 0 ? UNITConvertUnitToBase(static_cast<int>(m_unit), m_conversion, *number)
                                       : *number;
    } else {
        result = m_value;
        // The stored value is scaled up like shown text, because the common division at the end
        // takes the scale out again.
        if ((m_flags & NBX_SCALED) && m_scale != 1.0) result *= m_scale;
        if (!toBase && m_unit != 0) result = UNITConvertBaseToUnit(static_cast<int>(m_unit), m_conversion, result);
    }
    if ((m_flags & NBX_SCALED) && m_scale != 1.0 && m_scale != 0.0) result /= m_scale;
    return result;
}

double WNumbox::ParseEditText(bool toBase) const { return ParseText(GetEditText(), toBase); }

// Empty until the edit exists, which makes ParseText fall back on m_value.
QvoString WNumbox::GetEditText() const { return m_edit ? GetWindowText(m_edit) : QvoString(); }

double WNumbox::AutoIncrement(unsigned unit) const {
    // One of the unit itself: whole units, or one for a plain number.
    (void)unit;
    return 1.0;
}

// Returns the step expressed in `unit`. An entry in m_unitIncrements wins; next comes m_increment
// for base units or the current unit; any other unit gets the automatic step.
double WNumbox::GetIncrement(unsigned unit) const {
    if (const auto own = m_unitIncrements.find(unit); own != m_unitIncrements.end()) return own->second;
    double result;
    if (unit == kNumboxBaseUnit) result = m_increment;
    else if (unit == m_unit)
        result = m_unit == 0 ? m_increment
                             : UNITConvertBaseToUnit(static_cast<int>(unit), m_conversion, m_increment);
    else result = AutoIncrement(unit);
    // A zero increment stands for the automatic step: one of the box's current unit, converted to
    // the unit asked for.
    if (result == 0) {
        const double automatic = AutoIncrement(m_unit);
        if (m_unit == 0 || static_cast<int>(unit) == static_cast<int>(m_unit)) return automatic;
        const double base = UNITConvertUnitToBase(static_cast<int>(m_unit), m_conversion, automatic);
        return unit == kNumboxBaseUnit ? base : UNITConvertBaseToUnit(static_cast<int>(unit), m_conversion, base);
    }
    return result;
}

// Returns 0 and leaves the box unchanged when the unit is unknown.
int WNumbox::SetUnitChecked(int unit) {
    if (!UNITIsKnownUnit(unit)) return 0;
    return SetUnit(static_cast<unsigned>(unit));
}

int WNumbox::SetUnit(unsigned unit) {
    // Must be read before m_unit changes. For a unit other than the current one, without an entry
    // of its own, GetIncrement gives 1, so the step becomes one whole new unit; read afterwards,
    // it would be the old step converted.
    const double step = GetIncrement(unit);
    const double base = unit == 0 ? step : UNITConvertUnitToBase(static_cast<int>(unit), m_conversion, step);
    // m_increment is kept in base units, not negative and not above the maximum: a step of 12 with
    // a maximum of 5 becomes 5. With a maximum of 0 or less it becomes 0, which Step treats as
    // automatic.
    m_increment = std::min(std::max(base, 0.0), std::max(m_maximum, 0.0));
    m_unit = unit;
    // The base value does not depend on the unit, so setting it again just reformats the text.
    // Typing not yet committed is replaced.
    SetValue(m_value);
    if (m_unitLabel) SetWindowTextW(m_unitLabel, UNITGetUnitAsString(static_cast<int>(unit), m_flags & NBX_LONGUNITNAME ? 4 : 1).c_str());
    return 1;
}

// Packs the control id in the low word and the code in the high word, as WM_COMMAND expects.
// SendMessageW returns after the parent has handled it, so the value must be up to date before the
// call.
void WNumbox::NotifyParent(unsigned code) const {
    SendMessageW(GetParent(m_hwnd), WM_COMMAND,
                 static_cast<WPARAM>(MAKELPARAM(GetDlgCtrlID(m_hwnd), static_cast<int>(code))),
                 reinterpret_cast<LPARAM>(m_hwnd));
}

// Starts from the edit's text, so a number just typed is stepped without being committed first.
// The sum is made in the shown unit and converted back for SetValue.
void WNumbox::Step(int multiplier) {
    const double current = ParseEditText(false);
    double size = m_unit == 0 ? m_increment
                              : UNITConvertBaseToUnit(static_cast<int>(m_unit), m_conversion, m_increment);
    if (size == 0) size = AutoIncrement(m_unit);
    int factor = multiplier;
    // `multiplier` counts while dragging only; otherwise the direction decides, ten times as fast
    // once the repeat has run for kNumboxFastAfterMs. With a step of 1 going up, 12 becomes 13 at
    // first and 22 in the fast phase.
    if (!m_dragging) factor = m_direction * (m_repeatTime >= kNumboxFastAfterMs ? 10 : 1);
    const double next = current + factor * size;
    SetValue(m_unit == 0 ? next : UNITConvertUnitToBase(static_cast<int>(m_unit), m_conversion, next));
    // A drag sends no message for each step; the parent is told when StopSpin ends it.
    if (!m_dragging) NotifyParent(NBXN_STEPPED);
}

// Ends a spin of either kind. Callers clear their spinning flags first, so warnings are no longer
// held back while the parent handles these messages. Both timers are killed because the spin may
// end in the delay or in the repeat phase.
void WNumbox::StopSpin() {
    m_direction = 0;
    m_repeatTime = 0;
    if (GetCapture() == m_hwnd) ReleaseCapture();
    KillTimer(m_hwnd, kNumboxDelayTimer);
    KillTimer(m_hwnd, kNumboxRepeatTimer);
    InvalidateRect(m_hwnd, nullptr, TRUE);
    UpdateWindow(m_hwnd);
    if (m_numeric) NotifyParent(NBXN_COMMITTED);
    NotifyParent(NBXN_SPINENDED);
}

// Splits the client area into the edit and the spin strip. If kScreenDpi is 96, the strip is 15 *
// 144 / 96 = 22 pixels wide at 144 dots per inch. It keeps the full height, as only the edit is
// inset to leave room for the frame.
void WNumbox::RecalcLayout() {
    GetClientRect(m_hwnd, &m_editRect);
    m_spin = m_editRect;
    const int dpi = WindowPainter::MetricsOf(m_hwnd).DpiX();
    m_editRect.right -= std::max(kSpinButtonWidth * dpi / kScreenDpi, 1);
    m_spin.left = m_editRect.right;
    const int inset = std::max(dpi / kScreenDpi, 1);
    m_editRect.left += inset;
    m_editRect.top += inset;
    m_editRect.bottom -= inset;
}

// Needs m_editRect from RecalcLayout. Returns false if the edit already exists or cannot be made.
// The edit's `owner` points back without owning, and WM_DESTROY clears it.
bool WNumbox::CreateEdit() {
    if (m_edit || !RegisterNumboxEditClass()) return false;
    m_edit = CreateWindowExW(0, kNumboxEditClassName, L"", WS_CHILD | WS_VISIBLE, m_editRect.left, m_editRect.top,
                             m_editRect.right - m_editRect.left, m_editRect.bottom - m_editRect.top, m_hwnd,
                             reinterpret_cast<void*>(static_cast<intptr_t>(kNumboxEditId)), nullptr, nullptr);
    if (!m_edit) return false;
    NumboxEditState* edit = NumboxEditOf(m_edit);
    edit->owner = this;
    edit->boxEdit = true;
    return true;
}

// An odd pixel goes to the lower half: a strip from 0 to 21 has its middle at 10, leaving 10 rows
// above and 11 below.
int WNumbox::Mid() const { return m_spin.top + (m_spin.bottom - m_spin.top) / 2; }

// The grip is the two rows around the middle. They overlap both halves, so callers have to test
// the grip first.
bool WNumbox::OnGrip(POINT p) const {
    return p.x >= m_spin.left && p.x < m_spin.right && p.y >= Mid() - 1 && p.y < Mid() + 1;
}

bool WNumbox::InUpHalf(POINT p) const {
    const int mid = Mid();
    // When the lower half is larger, the middle row counts as up too: in a strip of 21 rows, up
    // covers 0 to 10 and down 10 to 20. Testing up before down settles row 10.
    const int end = (m_spin.bottom - mid) > (mid - m_spin.top) ? mid + 1 : mid;
    return p.x >= m_spin.left && p.x < m_spin.right && p.y >= m_spin.top && p.y < end;
}

bool WNumbox::InDownHalf(POINT p) const {
    return p.x >= m_spin.left && p.x < m_spin.right && p.y >= Mid() && p.y < m_spin.bottom;
}

void WNumbox::OnLButtonDown(POINT p) {
    SetFocus(m_hwnd);
    // Taking the focus lets other controls run their own focus handling, during which the button
    // may have been released. A spin started then would have no button-up to end it.
    if (!NumboxKeyIsDown(VK_LBUTTON)) return;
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
    // Set before the first Step, so that hitting a limit there does not raise a warning.
    m_mouseSpinning = true;
    m_pointerOutside = false;
    // On a half this makes the first step at once. On the grip the factor is 0, so it just takes
    // in the typed text before the drag begins.
    Step(0);
    if (!m_dragging) SetTimer(m_hwnd, kNumboxDelayTimer, kNumboxDelayMs, nullptr);
    // With the capture, moves and the button-up arrive even when the pointer has left the box.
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
        // A drag counts in bands half the strip high, and moving up is positive. With h = 10,
        // going from y = 25 to y = 5 is band 2 to band 0, so Step(2). The anchor then moves along,
        // so a crossing is not counted twice.
        const int h = std::max((m_spin.bottom - m_spin.top) / 2, 1);
        const int anchorBand = m_dragAnchor.y / h;
        const int pointerBand = p.y / h;
        if (anchorBand != pointerBand) {
            m_dragAnchor = p;
            Step(anchorBand - pointerBand);
        }
    } else if (m_mouseSpinning) {
        const bool inside = m_direction > 0 ? InUpHalf(p) : InDownHalf(p);
        // Outside the pressed half the timer keeps ticking without stepping. Moves out there also
        // reset the repeat time, which delays the fast phase after the pointer returns.
        m_pointerOutside = !inside;
        if (!inside) m_repeatTime = 0;
    }
}

void WNumbox::OnSetCursor() {
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(m_hwnd, &p);
    const unsigned hover = InUpHalf(p) ? 1 : InDownHalf(p) ? 2 : 0;
    if (hover != m_hoverPart) {
        m_hoverPart = hover;
        // While a part is pressed, a change of hover alone causes no repaint.
        if (m_pressedPart == 0) InvalidateRect(m_hwnd, nullptr, FALSE);
    }
    if (m_dragging || OnGrip(p)) Framework::SetCursor(kGripCursor, m_hwnd);
    else Framework::SetCursor(L"IDC_ARROW", m_hwnd);
}

void WNumbox::OnTimer(UINT_PTR id) {
    // The first timer is a single wait before repeating starts, and its time does not count
    // towards the fast phase.
    if (id == kNumboxDelayTimer) {
        KillTimer(m_hwnd, kNumboxDelayTimer);
        SetTimer(m_hwnd, kNumboxRepeatTimer, kNumboxRepeatMs, nullptr);
    } else if (id == kNumboxRepeatTimer) {
        m_repeatTime += kNumboxRepeatMs;
        if (!m_pointerOutside) Step(0);
    }
}

void WNumbox::StartKeySpin(int direction) {
    // Set before Step for the same reason as the mouse flag: no warning at a limit.
    m_keySpinning = true;
    m_direction = direction;
    Step(0);
    SetTimer(m_hwnd, kNumboxDelayTimer, kNumboxDelayMs, nullptr);
}

// Bit 30 of the key-down flags tells that the key was already down, which marks a repeat.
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

// Once the focus is gone, the key-up may go to another window, so a running spin has to be stopped
// here.
void WNumbox::OnEditKillFocus(HWND newFocus) {
    if (m_mouseSpinning || m_keySpinning) {
        m_mouseSpinning = m_keySpinning = m_dragging = false;
        StopSpin();
    }
    // Focus going to the box itself is no loss, as WM_SETFOCUS hands it straight back to the edit.
    if (newFocus != m_hwnd) NotifyParent(NBXN_LOSTFOCUS);
}

// Stores first and notifies afterwards, so a parent reading the value in its handler gets the
// committed one. Unreadable text is replaced by the previous value.
void WNumbox::CommitEdit() {
    SetValue(ParseEditText(true));
    NotifyParent(NBXN_COMMITTED);
}

// An empty edit is left empty unless m_numeric is set, in which case CommitEdit puts the stored
// value back.
void WNumbox::CommitTyped() {
    if (!m_numeric && GetEditText().IsEmpty()) return;
    CommitEdit();
}

LRESULT WNumbox::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // Meaningful for messages that carry a position; it is client-based for the mouse messages but
    // in screen coordinates for WM_CONTEXTMENU.
    const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_SIZE:
        RecalcLayout();
        if (m_edit)
            SetWindowPos(m_edit, nullptr, m_editRect.left, m_editRect.top, m_editRect.right - m_editRect.left,
                         m_editRect.bottom - m_editRect.top, SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
        return 0;
    case WM_PAINT: Paint(); return 0;
    case WM_SETCURSOR: OnSetCursor(); return 1;
    case kNumboxHoverLeave:
        m_hoverPart = 0;
        RedrawWindow(m_hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
        return 0;
    case WM_CONTEXTMENU: OnContextMenu(p); return 0;
    case WM_HELP: return OnHelp(wParam, reinterpret_cast<HELPINFO*>(lParam));
    case WM_LBUTTONDOWN: OnLButtonDown(p); return 0;
    case WM_LBUTTONUP: OnLButtonUp(); return 0;
    case WM_MOUSEMOVE: OnMouseMove(p); return 0;
    case WM_TIMER: OnTimer(wParam); return 0;
    case WM_KEYDOWN: OnKeyDown(static_cast<UINT>(wParam), lParam); return 0;
    case WM_KEYUP: OnKeyUp(static_cast<UINT>(wParam)); return 0;
    case WM_SETFOCUS:
        if (m_edit) {
            SetFocus(m_edit);
            NumboxSelectAll(m_edit);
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
        // Past this point lParam is 0, which marks a menu command and not a control's
        // notification.
        if (lParam != 0) return 0;
        if (wParam == kNumboxHelpCommand) SendHelp();
        else if (wParam == kNumboxPropertiesCommand) OnProperties();
        else if (IsUnitCommand(static_cast<unsigned>(wParam))) OnUnitCommand(static_cast<unsigned>(wParam));
        return 0;
    default: return DefWindowProcW(m_hwnd, message, wParam, lParam);
    }
}

// Creates the box on WM_CREATE and deletes it on WM_DESTROY. Messages before and after find no box
// and go to DefWindowProcW.
LRESULT NumboxWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        auto* box = new WNumbox(hwnd);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(box));
        // The control draws its own frame.
        SetWindowLongPtrW(hwnd, GWL_STYLE,
                          (GetWindowLongPtrW(hwnd, GWL_STYLE) & ~LONG_PTR(WS_BORDER)) | WS_CLIPCHILDREN);
        // The order matters: the edit is placed by the computed layout, and SetValue needs the
        // edit to show its first text.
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
        // The edit outlives the box by a moment: it must not reach it.
        if (NumboxEditState* edit = NumboxEditOf(box->m_edit)) edit->owner = nullptr;
        // Cleared before the delete, so that later messages to this window do not reach a dead
        // box.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        delete box;
        return 0;
    }
    return box->Handle(message, wParam, lParam);
}

// Returns true at once if the class exists, because registering the same name twice would fail.
bool RegisterNumboxClass() {
    WNDCLASSW existing;
    if (GetClassInfoW(nullptr, kNumboxClassName, &existing)) return true;
    WNDCLASSW wc;
    wc.style = CS_GLOBALCLASS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &NumboxWindowProc;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kNumboxClassName;
    return RegisterClassW(&wc) != 0;
}

// A precision of -1 takes the application's decimal places, or those of default preferences when
// there is no application. Zero becomes UNIT_PRECISION_WHOLE, and other negative numbers are
// passed on as 0. Does nothing if the control is not a numbox.
void SetNumboxPrecision(HWND dialog, int controlId, int precision) {
    WNumbox* box = WNumbox::FromWindow(GetDlgItem(dialog, controlId));
    if (!box) return;
    if (precision == -1) {
        CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
        precision = app ? app->GetAppPrefs().GetDecimalPlaces() : WAppPrefs().GetDecimalPlaces();
    }
    box->SetPrecision(precision == 0 ? UNIT_PRECISION_WHOLE : static_cast<unsigned>(std::max(precision, 0)));
    // Reformats from the stored value, not from the rounded text, so raising the precision brings
    // hidden digits back.
    box->SetValue(box->m_value);
}
