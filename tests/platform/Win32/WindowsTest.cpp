#include <gtest/gtest.h>

#include <vector>

#include "Win32/Messages.h"
#include "Win32/Windows.h"

namespace {

std::vector<std::pair<HWND, UINT>> g_log;

LRESULT LoggingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    g_log.emplace_back(hwnd, message);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT RefusingProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_CREATE ? -1 : 0; }

HINSTANCE Module(uintptr_t n) { return reinterpret_cast<HINSTANCE>(n); }

WNDCLASSW ClassOf(const wchar_t* name, WNDPROC proc, HINSTANCE instance, UINT style = 0, int extra = 0) {
    WNDCLASSW wc;
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.cbWndExtra = extra;
    wc.lpszClassName = name;
    return wc;
}

TEST(WindowClassTest, ANameIsTakenOncePerModuleIgnoringCase) {
    WNDCLASSW wc = ClassOf(L"WinTest_Ruler", &LoggingProc, Module(0x10), CS_DBLCLKS, 16);
    EXPECT_NE(RegisterClassW(&wc), 0);
    WNDCLASSW again = ClassOf(L"WINTEST_RULER", &LoggingProc, Module(0x10));
    EXPECT_EQ(RegisterClassW(&again), 0);
    WNDCLASSW otherModule = ClassOf(L"WinTest_Ruler", &LoggingProc, Module(0x20));
    EXPECT_NE(RegisterClassW(&otherModule), 0);

    WNDCLASSW found;
    ASSERT_TRUE(GetClassInfoW(Module(0x10), L"wintest_ruler", &found));
    EXPECT_EQ(found.cbWndExtra, 16);
    EXPECT_EQ(found.style, CS_DBLCLKS);
    EXPECT_FALSE(GetClassInfoW(Module(0x30), L"WinTest_Ruler", &found));
    UnregisterClassW(L"WinTest_Ruler", Module(0x10));
    UnregisterClassW(L"WinTest_Ruler", Module(0x20));
}

TEST(WindowClassTest, AGlobalClassIsFoundFromAnyModule) {
    WNDCLASSW wc = ClassOf(L"WinTest_Numbox", &LoggingProc, Module(0x10), CS_GLOBALCLASS | CS_DBLCLKS);
    ASSERT_NE(RegisterClassW(&wc), 0);
    WNDCLASSW found;
    EXPECT_TRUE(GetClassInfoW(Module(0x99), L"WinTest_Numbox", &found));
    UnregisterClassW(L"WinTest_Numbox", Module(0x10));
}

TEST(WindowClassTest, AClassNeedsANameAndAProcedure) {
    WNDCLASSW noName = ClassOf(nullptr, &LoggingProc, nullptr);
    WNDCLASSW noProc = ClassOf(L"WinTest_NoProc", nullptr, nullptr);
    EXPECT_EQ(RegisterClassW(&noName), 0);
    EXPECT_EQ(RegisterClassW(&noProc), 0);
}

TEST(WindowTest, CreationAndDestructionReachTheProcedureChildrenFirst) {
    WNDCLASSW wc = ClassOf(L"WinTest_Frame", &LoggingProc, nullptr, 0, 16);
    RegisterClassW(&wc);
    g_log.clear();
    HWND parent = CreateWindowExW(0, L"WinTest_Frame", L"Main", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    HWND child = CreateWindowExW(0, L"WinTest_Frame", L"", 0, 0, 0, 0, 0, parent, nullptr, nullptr, nullptr);
    ASSERT_TRUE(parent && child);
    EXPECT_EQ(GetParent(child), parent);
    EXPECT_EQ(GetWindowText(parent), QvoString(L"Main"));

    SetWindowLongPtrW(parent, 8, 1234);
    SetWindowLongPtrW(parent, GWLP_USERDATA, 77);
    EXPECT_EQ(GetWindowLongPtrW(parent, 8), 1234);
    EXPECT_EQ(GetWindowLongPtrW(parent, GWLP_USERDATA), 77);
    EXPECT_EQ(GetWindowLongPtrW(parent, 12), 0);  // would run past the 16 extra bytes

    SendMessageW(parent, WM_CLOSE, 0, 0);  // DefWindowProcW destroys it
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_FALSE(IsWindow(child));
    std::vector<std::pair<HWND, UINT>> expected{
        {parent, WM_CREATE}, {child, WM_CREATE}, {parent, WM_CLOSE}, {child, WM_DESTROY}, {parent, WM_DESTROY}};
    EXPECT_EQ(g_log, expected);
    UnregisterClassW(L"WinTest_Frame", nullptr);
}

TEST(WindowTest, AProcedureRefusingCreationLeavesNoWindow) {
    WNDCLASSW wc = ClassOf(L"WinTest_Refuse", &RefusingProc, nullptr);
    RegisterClassW(&wc);
    size_t before = QvoWin32::WindowCount();
    EXPECT_EQ(CreateWindowExW(0, L"WinTest_Refuse", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(QvoWin32::WindowCount(), before);
    EXPECT_EQ(CreateWindowExW(0, L"WinTest_Unknown", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr), nullptr);
    UnregisterClassW(L"WinTest_Refuse", nullptr);
}

}  // namespace
