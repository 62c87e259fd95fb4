// The numeric box: a single-line edit for a number with a unit and a spin
// button at its right edge (up half, down half, a grip between them). The
// value is kept in internal length units and shown in the current unit;
// everything the user does reaches the parent as WM_COMMAND notifications
// (NumboxCodes.h).
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "AppFrameWork/Numbox/NumboxCodes.h"
#include "Strings/QvoString.h"
#include "Win32/Types.h"

class WNumbox {
public:
    // Answers true when the value is acceptable; may change it in place.
    using Validator = std::function<bool(double& value, unsigned unit, int parameter)>;

    // The control of a window of the numeric box class (null for any other).
    static WNumbox* FromWindow(HWND hwnd);

    HWND Window() const { return m_hwnd; }
    HWND Edit() const { return m_edit; }

    // Configuration (owner code sets what it needs after creation).
    void SetRange(double minimum, double maximum);
    void SetFlags(unsigned flags) { m_flags = flags; }
    unsigned Flags() const { return m_flags; }
    void SetIncrement(double baseUnits) { m_increment = baseUnits; }
    void SetUnitList(std::vector<int> units) { m_unitList = std::move(units); }
    void SetDefaultUnit(unsigned unit) { m_defaultUnit = unit; }
    void SetPrecision(unsigned precision) { m_precision = precision; }
    void SetScaleFactor(double factor) { m_scale = factor; }
    void SetValidator(Validator validator) { m_validator = std::move(validator); }

    // Stores and validates the value (unless NBX_NOVALIDATE) and shows it; 1.
    int SetValue(double baseUnits);
    // The stored value under NBX_NOVALIDATE; otherwise the edit's text parsed
    // and clamped to the range (and stored).
    double GetValue();
    // The step for a unit in that unit; for kNumboxBaseUnit in base units.
    double GetIncrement(unsigned unit) const;
    // 0 unless the unit is a known unit; otherwise SetUnit.
    int SetUnitChecked(int unit);
    int SetUnit(unsigned unit);
    unsigned Unit() const { return m_unit; }
    bool UsesDefaultUnit() const { return m_useDefaultUnit; }
    bool Validate();
    // Text in the current unit (a unit name after the number converts);
    // text that does not parse gives the stored value.
    double ParseText(const QvoString& text, bool toBase) const;
    double ParseEditText(bool toBase) const;
    QvoString GetEditText() const;
    // The text SetValue shows for a value.
    QvoString FormatValue(double baseUnits) const;

    void Step(int multiplier);
    void StopSpin();
    void NotifyParent(unsigned code) const;
    // A command of the unit menu: a unit id of the unit list, or the
    // default-unit item.
    void OnUnitCommand(unsigned id);

    // The spin button's halves and grip, in client coordinates (tests, layout).
    RECT SpinRect() const { return m_spin; }

private:
    friend LRESULT NumboxWindowProc(HWND, UINT, WPARAM, LPARAM);
    friend LRESULT NumboxEditProc(HWND, UINT, WPARAM, LPARAM);
    explicit WNumbox(HWND hwnd) : m_hwnd(hwnd) {}

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void RecalcLayout();
    bool CreateEdit();
    int Mid() const;
    bool InUpHalf(POINT p) const;
    bool InDownHalf(POINT p) const;
    bool OnGrip(POINT p) const;
    void OnLButtonDown(POINT p);
    void OnLButtonUp();
    void OnMouseMove(POINT p);
    void OnTimer(UINT_PTR id);
    void OnKeyDown(UINT key, LPARAM flags);
    void OnKeyUp(UINT key);
    void OnEditKillFocus(HWND newFocus);
    void CommitEdit();
    void StartKeySpin(int direction);
    bool IsUnitCommand(unsigned id) const;
    double AutoIncrement(unsigned unit) const;

    HWND m_hwnd;
    HWND m_edit = nullptr;
    bool m_mouseSpinning = false;
    bool m_keySpinning = false;
    bool m_dragging = false;
    bool m_pointerOutside = false;
    bool m_useDefaultUnit = true;
    int m_direction = 0;
    unsigned m_flags = 0;
    unsigned m_precision = 0;
    unsigned m_unit = 1;
    unsigned m_defaultUnit = 1;
    unsigned m_pressedPart = 0;
    unsigned m_repeatTime = 0;
    double m_value = 0;
    double m_minimum = 0;
    double m_maximum = 0;
    double m_increment = 0;
    double m_scale = 1.0;
    double m_conversion = 0;
    std::vector<int> m_unitList;
    Validator m_validator;
    POINT m_dragAnchor{};
    RECT m_editRect{};
    RECT m_spin{};
};

// Registers the window class once (a class of that name already found counts
// as registered); false when registration fails.
bool RegisterNumboxClass();
