// The numeric box: a single-line edit for a number with a unit and a spin
// button at its right edge (up half, down half, a grip between them). The
// value is kept in internal length units and shown in the current unit;
// everything the user does reaches the parent as WM_COMMAND notifications
// (NumboxCodes.h).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "AppFrameWork/Numbox/NumboxCodes.h"
#include "Component/MenuMgr.h"
#include "Strings/QvoString.h"
#include "Win32/Messages.h"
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
    unsigned Precision() const { return m_precision; }
    void SetScaleFactor(double factor) { m_scale = factor; }
    double ScaleFactor() const { return m_scale; }
    void SetConversionParameter(double parameter) { m_conversion = parameter; }
    double ConversionParameter() const { return m_conversion; }
    void SetValidator(Validator validator) { m_validator = std::move(validator); }
    // The step of one unit, expressed in that unit; it wins over the increment.
    void SetUnitIncrement(unsigned unit, double increment) { m_unitIncrements[unit] = increment; }
    void SetNumeric(bool numeric) { m_numeric = numeric; }
    double Minimum() const { return m_minimum; }
    double Maximum() const { return m_maximum; }
    // The most characters the properties dialog's value edit takes (0: no limit).
    void SetTextLimit(int limit) { m_textLimit = limit; }
    int TextLimit() const { return m_textLimit; }
    // Companion windows of the owner's dialog (not owned): the caption names
    // the field (and titles the properties dialog); the unit label shows the
    // current unit's name.
    void SetCaptionWindow(HWND caption) { m_caption = caption; }
    HWND CaptionWindow() const { return m_caption; }
    void SetUnitLabel(HWND label) { m_unitLabel = label; }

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
    // The edit's text parsed, shown and committed (code 15).
    void CommitEdit();
    // The same after typing, except that a control that is not numeric keeps
    // an empty text.
    void CommitTyped();
    void NotifyParent(unsigned code) const;
    // A command of the unit menu: a unit id of the unit list, or the
    // default-unit item.
    void OnUnitCommand(unsigned id);
    // The context menu's items: help, properties and, unless left out, the
    // units (the default-unit item first under NBX_DEFAULTUNITITEM).
    std::vector<QvoComponent::MenuItem> BuildMenu();
    // The unit formatted as SetValue shows values, without the scale factor.
    QvoString FormatPlain(double baseUnits, unsigned precision) const;

    // The spin button's halves and grip, in client coordinates (tests, layout).
    RECT SpinRect() const { return m_spin; }

private:
    friend LRESULT NumboxWindowProc(HWND, UINT, WPARAM, LPARAM);
    friend void SetNumboxPrecision(HWND, int, int);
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
    void StartKeySpin(int direction);
    bool IsUnitCommand(unsigned id) const;
    double AutoIncrement(unsigned unit) const;
    unsigned ShownPrecision(unsigned precision) const;
    void ShowWarning();
    void OnContextMenu(POINT screen);
    void OnSetCursor();
    LRESULT OnHelp(WPARAM wParam, HELPINFO* info);
    void SendHelp();
    void OnProperties();
    void Paint();

    HWND m_hwnd;
    HWND m_edit = nullptr;
    bool m_mouseSpinning = false;
    bool m_keySpinning = false;
    bool m_dragging = false;
    bool m_pointerOutside = false;
    bool m_useDefaultUnit = true;
    bool m_warningShown = false;
    bool m_numeric = true;
    int m_textLimit = 0;
    unsigned m_hoverPart = 0;
    HWND m_caption = nullptr;
    HWND m_unitLabel = nullptr;
    std::map<unsigned, double> m_unitIncrements;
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

// Other modules' way to the numeric box of a dialog's control: sets its
// precision (-1: the application's decimal places; 0: whole numbers) and
// shows its value again. Nothing for a control of another class.
void SetNumboxPrecision(HWND dialog, int controlId, int precision);
