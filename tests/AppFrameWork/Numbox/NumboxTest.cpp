/*
 * Drives a number box, an edit field with a spin button, through window messages and checks its
 * text, its value and the notifications its parent receives. The host window's procedure collects
 * these in g_received; SetUp empties it, and tests clear the codes midway to compare only what the
 * next action sends. Wait moves the framework clock by hand and dispatches the timers that fall
 * due, which makes repeat counts exact. Printed lines, the context menu and the properties dialog
 * are caught by process-wide hooks, which TearDown removes because they refer to objects of the
 * running test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "AppFrameWork/ControlHost/ControlHost.h"
#include "AppFrameWork/Numbox/Numbox.h"
#include "AppFrameWork/Numbox/NumboxPropDlg.h"
#include "CommonUtil/Units.h"
#include "Component/MenuMgr.h"
#include "Framework/ConsoleOutput.h"
#include "Framework/MessageBox.h"
#include "Win32/Environment.h"
#include "Win32/Messages.h"
#include "Win32/Timers.h"
#include "Win32/Windows.h"
#include "WindowSkin/WindowPainter.h"

namespace {

// What the dialog hosting the box received.
struct Received {
    // Kept in order of arrival, since several tests compare the exact sequence.
    std::vector<WORD> codes;     // notification codes of the box
    std::vector<WORD> commands;  // other commands (IDOK, IDCANCEL)
    // Reply to DM_GETDEFID: the button's id in the low word and DC_HASDEFID in the high word. Zero
    // means the dialog has no default button.
    LRESULT defaultId = 0;
    // Copies of the structures, because the pointer in the message need not outlive the call.
    std::vector<HELPINFO> help;
};
// Global because the window procedure is a plain function with no way to the fixture.
Received g_received;

// A WM_COMMAND with a window in lParam comes from a control and carries its code in the high word
// of wParam; without one it is a dialog command whose id is in the low word. Help is recorded and
// still passed on to the default procedure.
LRESULT HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        if (lParam != 0) g_received.codes.push_back(HIWORD(wParam));
        else g_received.commands.push_back(LOWORD(wParam));
        return 0;
    }
    if (message == DM_GETDEFID) return g_received.defaultId;
    if (message == WM_HELP) g_received.help.push_back(*reinterpret_cast<const HELPINFO*>(lParam));
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

constexpr int kBoxId = 7;
// An 80 x 20 box: the spin button is x 65..80; up half y 0..10, grip 9..11,
// down half 10..20.
constexpr POINT kUpHalf{70, 3};
constexpr POINT kDownHalf{70, 17};
// Lies in the grip, which overlaps both halves by a pixel or so; a press here starts a drag and
// does not step.
constexpr POINT kGrip{70, 10};

class NumboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears input state that an earlier test may have left behind, such as a held button or
        // the focus.
        ResetWindowInput();
        g_received = Received{};
        ASSERT_TRUE(RegisterNumboxClass());
        host = CreateControlHost(L"NumboxTestHost", &HostProc, 300, 200);
        // A sibling with id 9 that is not a number box. It serves as the place the focus moves to,
        // as a holder of the mouse capture, and as a wrong target for SetNumboxPrecision.
        other = CreateWindowExW(0, L"NumboxTestHost", L"", WS_CHILD | WS_VISIBLE, 0, 100, 50, 20, host,
                                reinterpret_cast<void*>(intptr_t(9)), nullptr, nullptr);
        // The size has to match the points above, which are written for 80 x 20 at 96 dpi.
        hwnd = CreateWindowExW(0, kNumboxClassName, L"", WS_CHILD | WS_VISIBLE, 10, 10, 80, 20, host,
                               reinterpret_cast<void*>(intptr_t(kBoxId)), nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
        box = WNumbox::FromWindow(hwnd);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->Edit(), nullptr);
    }
    void TearDown() override {
        Framework::SetOutputSink(nullptr);
        QvoComponent::MenuMgr::SetChooser({});
        WNumboxPropDlg::SetRunner({});
        // Takes the child windows with it, so box and hwnd are no longer valid after this line.
        DestroyWindow(host);
        // The density is one value for the whole process, handed out by reference, and has to be
        // put back for later tests.
        WindowPainter::DisplayDpi() = kScreenDpi;
        ResetWindowInput();
    }

    // A plain number box: unit 0, step 1, range -1000..1000000.
    void MakeCounter(double value) {
        // The range comes before the value: with the default range of 0 to 0, any value would be
        // clamped to 0.
        box->SetRange(-1000, 1000000);
        box->SetIncrement(1);
        box->SetUnit(0);
        box->SetIncrement(1);
        box->SetValue(value);
    }
    // Reads the number back from the edit's text, so the tests check what the user sees and not
    // what the box stores.
    double Shown() const { return box->ParseEditText(false); }

    static LPARAM At(POINT p) { return MAKELPARAM(p.x, p.y); }
    // Sets the key state along with the message, so code that asks whether the button is down gets
    // the same answer as from the message.
    void Press(POINT p) {
        QvoWin32::SetKeyDown(VK_LBUTTON, true);
        SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(p));
    }
    void Release(POINT p) {
        QvoWin32::SetKeyDown(VK_LBUTTON, false);
        SendMessageW(hwnd, WM_LBUTTONUP, 0, At(p));
    }
    // Moves the clock in 100 ms steps, dispatching what falls due.
    void Wait(unsigned ms) {
        // Small steps let each tick be dispatched before the next falls due; pending timer
        // messages merge into one, so a single long jump would lose steps. Times are rounded up to
        // 100 ms: Wait(250) advances by 300.
        for (unsigned t = 0; t < ms; t += 100) {
            QvoWin32::FrameworkClock::Advance(100);
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        }
    }
    // Sends characters only, with no key-down or key-up, so arrow and Enter handling is not
    // touched.
    void Type(const wchar_t* text) {
        for (const wchar_t* c = text; *c; ++c) SendMessageW(box->Edit(), WM_CHAR, *c, 0);
    }
    // The lines the framework prints (message boxes, dialogs) from now on.
    std::vector<QvoString>& CapturePrinted() {
        // The sink refers to this fixture and must be removed before it goes. The returned
        // reference keeps growing as lines are printed.
        Framework::SetOutputSink([this](const QvoString& line, Framework::OutputStream) { printed.push_back(line); });
        return printed;
    }
    size_t Count(WORD code) const {
        size_t n = 0;
        for (WORD c : g_received.codes) n += c == code;
        return n;
    }

    std::vector<QvoString> printed;
    HWND host = nullptr;
    HWND other = nullptr;
    HWND hwnd = nullptr;
    WNumbox* box = nullptr;
};

// The range and the value are in base units; only the shown text is in the case's unit.
struct FormatCase {
    unsigned unit;
    unsigned precision;
    double minimum, maximum, value;
    const wchar_t* shown;
};

TEST_F(NumboxTest, FormatsTheClampedValueInItsUnit) {
    const FormatCase cases[] = {
        {UNIT_INCHES, 0, 0, 0, 5 * kUnitsPerInch, L"0 in"},  // the default range clamps every value
        {0, 0, -10, 10, 2.7, L"2"},
        {0, 0, -10, 10, -2.7, L"-2"},
        {UNIT_INCHES, 3, 0, 10 * kUnitsPerInch, 1.25 * kUnitsPerInch, L"1.25 in"},
        {UNIT_INCHES, 3, 0, 2 * kUnitsPerInch, 5 * kUnitsPerInch, L"2 in"},
        {UNIT_PIXELS, 0, 0, kUnitsPerInch, kUnitsPerInch / 7.0, L"42.86 px"},  // pixels: two decimals
        {UNIT_PIXELS, UNIT_PRECISION_WHOLE, 0, kUnitsPerInch, kUnitsPerInch / 7.0, L"43 px"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.shown);
        // One box serves all cases, so the new range must be in place before the value, or the
        // range of the previous case would clamp it. Without a unit and without decimals the
        // fraction is cut: 2.7 shows as 2 and -2.7 as -2. Whole pixels are rounded: a seventh of
        // an inch is 300 / 7 = 42.857 pixels and shows as 43.
        box->SetRange(c.minimum, c.maximum);
        box->SetPrecision(c.precision);
        box->SetUnit(c.unit);
        box->SetValue(c.value);
        EXPECT_EQ(GetWindowText(box->Edit()), c.shown);
    }
}

TEST_F(NumboxTest, GetValueParsesTheTextAndClampsIt) {
    EXPECT_EQ(box->GetValue(), 0);  // default range [0, 0]
    box->SetRange(0, 10 * kUnitsPerInch);
    box->SetPrecision(2);
    // Text without a unit is read in the box's own unit, here inches. So 40 means 40 in and is
    // clamped to the maximum of 10 in, and 25.4 mm is converted to exactly one inch.
    const std::pair<const wchar_t*, double> cases[] = {
        {L"2", 2.0 * kUnitsPerInch}, {L"2.5 in", 2.5 * kUnitsPerInch}, {L"25.4 mm", 1.0 * kUnitsPerInch},
        {L"40", 10.0 * kUnitsPerInch}, {L"-3", 0.0},
        {L"abc", 0.0},  // does not parse: the stored value stays
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        SetWindowTextW(box->Edit(), text);
        EXPECT_NEAR(box->GetValue(), expected, 1e-6);
    }
}

TEST_F(NumboxTest, SettingTheShownValueKeepsTheEditModified) {
    box->SetRange(0, 10 * kUnitsPerInch);
    box->SetValue(kUnitsPerInch);
    Type(L"");
    // Setting the flag directly stands for an edit by the user. Setting the value already shown
    // must not rewrite the text, since rewriting clears the flag, as the second SetValue shows.
    SendMessageW(box->Edit(), EM_SETMODIFY, 1, 0);
    box->SetValue(kUnitsPerInch);
    EXPECT_EQ(SendMessageW(box->Edit(), EM_GETMODIFY, 0, 0), 1);
    box->SetValue(2 * kUnitsPerInch);
    EXPECT_EQ(SendMessageW(box->Edit(), EM_GETMODIFY, 0, 0), 0);
}

// The press steps at once, from 0 to 1. After the 500 ms delay each 100 ms tick adds 1, so 29
// ticks give 30, and the thirtieth steps by 10 to reach 40. That makes one step for the press and
// 30 for the ticks, 31 step codes in all. The release must also end the timer, or the value would
// go on moving.
TEST_F(NumboxTest, HoldingAHalfStepsAtOnceThenRepeatsAndAccelerates) {
    MakeCounter(0);
    Press(kUpHalf);
    EXPECT_EQ(Shown(), 1);
    Wait(500);  // the delay ends; repeating starts with the next tick
    EXPECT_EQ(Shown(), 1);
    Wait(100);
    EXPECT_EQ(Shown(), 2);
    Wait(2800);  // 29 ticks of single steps in all
    EXPECT_EQ(Shown(), 30);
    Wait(100);  // the thirtieth tick: 3000 ms of repeating
    EXPECT_EQ(Shown(), 40);
    EXPECT_EQ(Count(NBXN_STEPPED), 31u);
    g_received.codes.clear();
    Release(kUpHalf);
    EXPECT_EQ(g_received.codes, (std::vector<WORD>{NBXN_COMMITTED, NBXN_SPINENDED}));
    Wait(1000);
    EXPECT_EQ(Shown(), 40);
    EXPECT_EQ(QvoWin32::TimerCount(), 0u);
}

TEST_F(NumboxTest, LeavingTheHeldHalfPausesAndResetsTheRepeat) {
    MakeCounter(0);
    Press(kDownHalf);
    Wait(1000);
    // One step for the press, then 500 ms of delay and five ticks: -6.
    EXPECT_EQ(Shown(), -6);
    // The pointer is now over the other half, yet the box does not step up: the drag belongs to
    // the half that was pressed. Back on that half, one tick is enough for the next step, with no
    // second delay.
    SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, At(kUpHalf));
    Wait(500);
    EXPECT_EQ(Shown(), -6);
    SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, At(kDownHalf));
    Wait(100);
    EXPECT_EQ(Shown(), -7);
    Release(kDownHalf);
}

// Bit 30 of lParam says the key was already down, which marks the keyboard's own repeats; the box
// ignores them and repeats by its timer. After the first step to 6, 700 ms cover the 500 ms delay
// and two ticks, which gives 8. The key-up then ends the spin with the same two codes as a mouse
// release.
TEST_F(NumboxTest, ArrowKeysSpinOnTheFirstPressOnly) {
    MakeCounter(5);
    SendMessageW(box->Edit(), WM_KEYDOWN, VK_UP, 1);
    EXPECT_EQ(Shown(), 6);
    SendMessageW(box->Edit(), WM_KEYDOWN, VK_UP, 0x40000001);  // the keyboard's repeat
    SendMessageW(box->Edit(), WM_KEYDOWN, VK_UP, 0x40000001);
    EXPECT_EQ(Shown(), 6);
    Wait(700);
    EXPECT_EQ(Shown(), 8);
    g_received.codes.clear();
    SendMessageW(box->Edit(), WM_KEYUP, VK_UP, 0xC0000001);
    EXPECT_EQ(g_received.codes, (std::vector<WORD>{NBXN_COMMITTED, NBXN_SPINENDED}));

    box->SetFlags(NBX_NOARROWKEYS);
    SendMessageW(box->Edit(), WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(Shown(), 8);
}

// The value follows the band of the pointer, not a timer. The press at y 10 is in band 1; y 5 is
// band 0, one step up to 1; y 35 is band 3, three steps down to -2; back at y 5 the value is 1
// again. Waiting changes nothing, and the parent hears of the drag only at its end.
TEST_F(NumboxTest, DraggingTheGripStepsByHalfHeightsWithoutStepCodes) {
    MakeCounter(0);
    Press(kGrip);
    // Bands of half the button's height (10): y 10..19 is band 1, 0..9 band 0.
    SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(70, 5));
    EXPECT_EQ(Shown(), 1);
    SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(70, 35));
    EXPECT_EQ(Shown(), -2);
    // Quotients truncate toward zero: y -9 is still band 0.
    SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(70, 5));
    SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(70, -9));
    EXPECT_EQ(Shown(), 1);
    Wait(1000);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(Count(NBXN_STEPPED), 0u);
    Release(POINT{70, -9});
    EXPECT_EQ(g_received.codes, (std::vector<WORD>{NBXN_COMMITTED, NBXN_SPINENDED}));
}

TEST_F(NumboxTest, LosingTheFocusAfterTypingCommitsAfterTheFocusCode) {
    MakeCounter(3);
    // Focus given to the box passes on to its edit and selects the text, so typing replaces the 3.
    SetFocus(hwnd);
    EXPECT_EQ(GetFocus(), box->Edit());
    Type(L"42");
    EXPECT_EQ(g_received.codes, (std::vector<WORD>{NBXN_TYPED, NBXN_TYPED}));  // the first replaced the selection
    g_received.codes.clear();
    SetFocus(other);
    EXPECT_EQ(g_received.codes, (std::vector<WORD>{NBXN_LOSTFOCUS, NBXN_COMMITTED}));
    EXPECT_EQ(box->GetValue(), 42);

    // Without a change only the focus code.
    SetFocus(hwnd);
    g_received.codes.clear();
    SetFocus(other);
    EXPECT_EQ(g_received.codes, (std::vector<WORD>{NBXN_LOSTFOCUS}));
}

// Enter commits typed text and then presses the dialog's default button. While DM_GETDEFID answers
// 0 that is IDOK; once it names a button, that button's id, 1234, is sent. Escape sends IDCANCEL.
TEST_F(NumboxTest, KeysOfTheEditReachTheDialog) {
    MakeCounter(3);
    SetFocus(hwnd);
    Type(L"9");
    g_received.codes.clear();
    SendMessageW(box->Edit(), WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_EQ(g_received.codes, (std::vector<WORD>{NBXN_COMMITTED}));
    EXPECT_EQ(box->GetValue(), 9);
    g_received.defaultId = MAKELPARAM(1234, DC_HASDEFID);
    SendMessageW(box->Edit(), WM_KEYDOWN, VK_RETURN, 1);
    SendMessageW(box->Edit(), WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_EQ(g_received.commands, (std::vector<WORD>{IDOK, 1234, IDCANCEL}));

    // Enter and Escape insert nothing; Tab is swallowed and not reported.
    g_received.codes.clear();
    // The two codes come from Enter and Escape, which are reported as typed although the text
    // stays the same.
    SendMessageW(box->Edit(), WM_CHAR, L'\r', 0);
    SendMessageW(box->Edit(), WM_CHAR, 27, 0);
    SendMessageW(box->Edit(), WM_CHAR, L'\t', 0);
    EXPECT_EQ(GetWindowText(box->Edit()), L"9");
    EXPECT_EQ(g_received.codes, (std::vector<WORD>{NBXN_TYPED, NBXN_TYPED}));
}

TEST_F(NumboxTest, UnitCommandsActOnTheUnitsOfTheList) {
    box->SetRange(0, 100 * kUnitsPerInch);
    box->SetPrecision(2);
    // The order of the cases matters, as each starts from the unit the previous one left.
    // Centimetres are missing from the list, so the box stays on millimetres. The command id is
    // the unit's own number, apart from the one for the default unit; choosing a listed unit
    // afterwards ends the use of the default.
    box->SetUnitList({UNIT_INCHES, UNIT_MILLIMETERS, UNIT_POINTS});
    box->SetDefaultUnit(UNIT_POINTS);
    box->SetValue(kUnitsPerInch);
    struct Case {
        WPARAM command;
        unsigned unit;
        const wchar_t* shown;
        size_t unitCodes;
        bool usesDefault;
    };
    const Case cases[] = {
        {UNIT_MILLIMETERS, UNIT_MILLIMETERS, L"25.4 mm", 1, false},
        {UNIT_CENTIMETERS, UNIT_MILLIMETERS, L"25.4 mm", 0, false},  // not offered: ignored
        {kNumboxDefaultUnitCommand, UNIT_POINTS, L"72 pt", 1, true},
        {UNIT_INCHES, UNIT_INCHES, L"1 in", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        g_received.codes.clear();
        SendMessageW(hwnd, WM_COMMAND, c.command, 0);
        EXPECT_EQ(box->Unit(), c.unit);
        EXPECT_EQ(GetWindowText(box->Edit()), c.shown);
        EXPECT_EQ(Count(NBXN_UNITCHANGED), c.unitCodes);
        EXPECT_EQ(box->UsesDefaultUnit(), c.usesDefault);
    }
}

// FromWindow tells a number box from other windows and accepts a null handle. SetUp has already
// registered the class, so a second call has to count as success.
TEST_F(NumboxTest, OnlyWindowsOfTheClassHaveABox) {
    EXPECT_EQ(WNumbox::FromWindow(host), nullptr);
    EXPECT_EQ(WNumbox::FromWindow(nullptr), nullptr);
    EXPECT_TRUE(RegisterNumboxClass());  // again: already there
}

// The same value of 20 in is set twice, first without and then with the warning flag, and is
// clamped to 10 in both times. The spin then tries 11 in and is held at 10 without a second
// warning, so a held button cannot raise a row of message boxes.
TEST_F(NumboxTest, AValueOutOfRangeIsWarnedAboutOnlyOutsideASpin) {
    std::vector<QvoString>& lines = CapturePrinted();
    box->SetRange(0, 10 * kUnitsPerInch);
    box->SetIncrement(kUnitsPerInch);
    box->SetValue(20 * kUnitsPerInch);
    EXPECT_TRUE(lines.empty());  // without the flag: clamped silently
    box->SetFlags(NBX_RANGEWARNING);
    box->SetValue(20 * kUnitsPerInch);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].Contains(L"between 0 and 10 in"));
    EXPECT_TRUE(lines[0].Contains(L"set to 10 in"));
    EXPECT_EQ(GetWindowText(box->Edit()), L"10 in");
    Press(kUpHalf);  // a step past the maximum while spinning
    Release(kUpHalf);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(GetWindowText(box->Edit()), L"10 in");
}

// NaN compares false with everything, so it has to be handled apart from values that are merely
// too large. Converting a double beyond the range of int is undefined in C++, so 1e300 is cut to
// 2147483647 first, both for the text and for the validator's parameter.
TEST_F(NumboxTest, ValuesThatAreNotNumbersOrTooLargeStayWithinBounds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    box->SetRange(-5, 5);
    box->SetUnit(0);
    box->SetValue(nan);  // out of range: the minimum
    EXPECT_EQ(GetWindowText(box->Edit()), L"-5");
    box->SetRange(nan, nan);  // ignored: the range stays
    box->SetValue(1e300);
    EXPECT_EQ(GetWindowText(box->Edit()), L"5");
    // Unchecked values show as the largest whole number they can.
    box->SetFlags(NBX_NOVALIDATE);
    box->SetValue(1e300);
    EXPECT_EQ(GetWindowText(box->Edit()), L"2147483647");
    box->SetValue(nan);
    EXPECT_EQ(GetWindowText(box->Edit()), L"0");
    // The validator's parameter is the scale factor, cut to the integers.
    int parameter = 0;
    box->SetFlags(NBX_SCALED);
    box->SetScaleFactor(1e300);
    box->SetValidator([&](double&, unsigned, int p) {
        parameter = p;
        return true;
    });
    box->SetValue(1);
    EXPECT_EQ(parameter, std::numeric_limits<int>::max());
}

TEST_F(NumboxTest, TheContextMenuOffersHelpPropertiesAndTheUnits) {
    box->SetRange(0, 100 * kUnitsPerInch);
    // The -1 ends the units offered in the menu, so feet, listed after it, do not appear in the
    // expected ids.
    box->SetUnitList({UNIT_INCHES, UNIT_MILLIMETERS, UNIT_POINTS, -1, UNIT_FEET});
    box->SetDefaultUnit(UNIT_POINTS);
    box->SetValue(kUnitsPerInch);
    struct Case {
        unsigned flags;
        std::vector<UINT> ids;  // 0 for a separator
        UINT checked;
    };
    const Case cases[] = {
        {0, {43082, 43083, 0, UNIT_INCHES, UNIT_MILLIMETERS, UNIT_POINTS}, UNIT_INCHES},
        {NBX_DEFAULTUNITITEM, {43082, 43083, 0, 50, 0, UNIT_INCHES, UNIT_MILLIMETERS, UNIT_POINTS}, 50},
        {NBX_NOUNITMENU, {43082, 43083}, 0},
    };
    std::vector<QvoComponent::MenuItem> shown;
    UINT choice = 0;
    // Takes the place of the popup menu: it records the items and returns the id to choose, where
    // 0 chooses nothing.
    QvoComponent::MenuMgr::SetChooser([&](const std::vector<QvoComponent::MenuItem>& items, POINT) {
        shown = items;
        return choice;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        box->SetFlags(c.flags);
        shown.clear();
        // The position -1, -1 is how Windows reports a menu opened from the keyboard. The message
        // goes to the edit, which has to bring up the box's menu and not its own.
        SendMessageW(box->Edit(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(box->Edit()), MAKELPARAM(-1, -1));
        std::vector<UINT> ids;
        UINT checked = 0;
        for (const auto& item : shown) {
            ids.push_back(item.IsSeparator() ? 0 : item.id);
            // With the default-unit item in the menu the check sits on it and on no unit; without
            // it, on the unit in use.
            if (item.flags & 0x8) checked = item.id;
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(checked, c.checked);
    }
    // Choosing a unit sets it.
    box->SetFlags(0);
    choice = UNIT_MILLIMETERS;
    SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(50, 50));
    EXPECT_EQ(box->Unit(), unsigned(UNIT_MILLIMETERS));
    EXPECT_EQ(Count(NBXN_UNITCHANGED), 1u);
    // No menu with the flag, nor while a window holds the capture.
    shown.clear();
    // The list was emptied once before both attempts, so a menu opened by either of them would
    // show up in the final check.
    box->SetFlags(NBX_NOCONTEXTMENU);
    SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(50, 50));
    box->SetFlags(0);
    SetCapture(other);
    SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(50, 50));
    ReleaseCapture();
    EXPECT_TRUE(shown.empty());
}

TEST_F(NumboxTest, HelpReachesTheParentNamingTheControl) {
    SendMessageW(hwnd, WM_COMMAND, kNumboxHelpCommand, 0);
    HELPINFO fromEdit;
    // An id the parent must not see: the box replaces the edit's request with one that names
    // itself. The size of 40 bytes is that of HELPINFO with 64-bit handles: three 4-byte fields, 4
    // of padding, then 8 each for the handle, the context id and the mouse position.
    fromEdit.iCtrlId = 99;
    SendMessageW(box->Edit(), WM_HELP, 0, reinterpret_cast<LPARAM>(&fromEdit));
    ASSERT_EQ(g_received.help.size(), 2u);
    for (const HELPINFO& info : g_received.help) {
        EXPECT_EQ(info.cbSize, 40u);
        EXPECT_EQ(info.iContextType, HELPINFO_WINDOW);
        EXPECT_EQ(info.iCtrlId, kBoxId);
        EXPECT_EQ(info.hItemHandle, static_cast<void*>(hwnd));
    }
}

TEST_F(NumboxTest, OtherModulesSetThePrecisionThroughTheDialog) {
    box->SetRange(0, 10 * kUnitsPerInch);
    box->SetValue(kUnitsPerInch * 4 / 3);
    const std::pair<int, const wchar_t*> cases[] = {
        {2, L"1.33 in"}, {0, L"1 in"}, {-1, L"1.333 in"},  // -1: the application's three decimals
    };
    // The precision affects only the text. After showing 1 in, the box still holds four thirds of
    // an inch, so the last case gets 1.333 back.
    for (const auto& [precision, shown] : cases) {
        SetNumboxPrecision(host, kBoxId, precision);
        EXPECT_EQ(GetWindowText(box->Edit()), shown);
    }
    SetNumboxPrecision(host, 9, 2);  // a window of another class: nothing
    EXPECT_EQ(GetWindowText(box->Edit()), L"1.333 in");
}

TEST_F(NumboxTest, AUnitsOwnIncrementStepsInThatUnit) {
    box->SetRange(0, 100 * kUnitsPerInch);
    box->SetPrecision(2);
    // The increment of 5 is in millimetres, not base units, so one step takes 10 mm to 15 mm.
    box->SetUnitIncrement(UNIT_MILLIMETERS, 5);
    box->SetUnit(UNIT_MILLIMETERS);
    box->SetValue(UNITConvertUnitToBase(UNIT_MILLIMETERS, 0, 10));
    EXPECT_DOUBLE_EQ(box->GetIncrement(UNIT_MILLIMETERS), 5);
    SendMessageW(box->Edit(), WM_KEYDOWN, VK_UP, 1);
    SendMessageW(box->Edit(), WM_KEYUP, VK_UP, 0xC0000001);
    EXPECT_EQ(GetWindowText(box->Edit()), L"15 mm");
}

// The width is 15 * dpi / 96, cut to whole pixels, and the button keeps to the right edge of the
// 80 pixels: at 192 dpi it is 30 wide and starts at 50, at 48 dpi 7.5 becomes 7 and it starts at
// 73. The size message makes the box lay itself out again.
TEST_F(NumboxTest, TheSpinButtonWidensWithTheDisplayDensity) {
    const std::pair<int, LONG> cases[] = {{192, 50}, {48, 73}, {96, 65}};  // 15 pixels at 96 dpi
    for (const auto& [dpi, left] : cases) {
        WindowPainter::DisplayDpi() = dpi;
        SendMessageW(hwnd, WM_SIZE, 0, MAKELPARAM(80, 20));
        EXPECT_EQ(box->SpinRect().left, left) << dpi;
    }
}

// Needs no window, as the title comes from the caption text alone. The first ampersand, the first
// colon and the trailing blanks go, so in the last caption the second of each mark stays.
TEST(NumboxPropDlg, TheTitleIsTheCaptionWithoutItsMarks) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"", L" Properties"},
        {L"&Width:", L"Width Properties"},
        {L"Size (mm):  ", L"Size (mm) Properties"},
        {L"A&&B: c:", L"A&B c: Properties"},  // only the first of each
    };
    for (const auto& [caption, title] : cases) EXPECT_EQ(WNumboxPropDlg::TitleFor(caption), title) << caption;
}

TEST_F(NumboxTest, ThePropertiesDialogShowsTheRangeAndKeepsTheValueInIt) {
    box->SetRange(kUnitsPerInch, 10 * kUnitsPerInch);
    box->SetIncrement(kUnitsPerInch / 4);
    box->SetPrecision(2);
    box->SetValue(2 * kUnitsPerInch);
    struct Seen {
        QvoString title, minimum, maximum, increment, unitName, value, checked;
    } seen;
    // Stands in for the modal loop: it works on the live dialog and its return value ends the
    // call. The typed 99 is clamped to 10 in when the field is left. The second IDOK must do
    // nothing, which the single commit code checked afterwards confirms.
    WNumboxPropDlg::SetRunner([&](WNumboxPropDlg& dialog) {
        seen.title = GetWindowText(dialog.Window());
        seen.minimum = GetWindowText(dialog.Control(WNumboxPropDlg::kMinimumText));
        seen.maximum = GetWindowText(dialog.Control(WNumboxPropDlg::kMaximumText));
        seen.increment = GetWindowText(dialog.Control(WNumboxPropDlg::kIncrementText));
        seen.unitName = GetWindowText(dialog.Control(1008));
        const HWND edit = dialog.Control(WNumboxPropDlg::kValueEdit);
        seen.value = GetWindowText(edit);
        SetFocus(edit);
        SendMessageW(edit, EM_SETSEL, 0, -1);
        for (const wchar_t* c = L"99"; *c; ++c) SendMessageW(edit, WM_CHAR, *c, 0);
        SendMessageW(dialog.Window(), WM_LBUTTONDOWN, MK_LBUTTON, 0);  // leaving the field
        seen.checked = GetWindowText(edit);
        SendMessageW(dialog.Window(), WM_COMMAND, IDOK, 0);
        SendMessageW(dialog.Window(), WM_COMMAND, IDOK, 0);  // ended already
        return IDOK;
    });
    g_received.codes.clear();
    SendMessageW(hwnd, WM_COMMAND, kNumboxPropertiesCommand, 0);
    EXPECT_EQ(seen.title, L" Properties");
    EXPECT_EQ(seen.minimum, L"1");
    EXPECT_EQ(seen.maximum, L"10");
    EXPECT_EQ(seen.increment, L"0.25");
    EXPECT_EQ(seen.unitName, L"inches");
    EXPECT_EQ(seen.value, L"2 in");
    EXPECT_EQ(seen.checked, L"10 in");
    EXPECT_EQ(GetWindowText(box->Edit()), L"10 in");
    EXPECT_EQ(g_received.codes, std::vector<WORD>{NBXN_COMMITTED});
    // The focus comes back to the box's edit once the dialog has closed.
    EXPECT_EQ(GetFocus(), box->Edit());

    // Cancel changes nothing.
    WNumboxPropDlg::SetRunner([](WNumboxPropDlg& dialog) {
        const HWND edit = dialog.Control(WNumboxPropDlg::kValueEdit);
        SendMessageW(edit, EM_SETSEL, 0, -1);
        SendMessageW(edit, WM_CHAR, L'3', 0);
        SendMessageW(dialog.Window(), WM_COMMAND, IDCANCEL, 0);
        return IDCANCEL;
    });
    // Emptied so that the commit of the first run is not taken for one caused by Cancel.
    g_received.codes.clear();
    SendMessageW(hwnd, WM_COMMAND, kNumboxPropertiesCommand, 0);
    EXPECT_EQ(GetWindowText(box->Edit()), L"10 in");
    EXPECT_TRUE(g_received.codes.empty());

    // Headless, an unanswered dialog is cancelled.
    WNumboxPropDlg::SetRunner({});
    // With the runner removed there is nobody to answer, so the dialog prints one line, counts as
    // cancelled and sends no code.
    std::vector<QvoString>& lines = CapturePrinted();
    SendMessageW(hwnd, WM_COMMAND, kNumboxPropertiesCommand, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].Contains(L"IDDH_NBXPROPDLG -> Cancel"));
    EXPECT_TRUE(g_received.codes.empty());
}

}  // namespace
