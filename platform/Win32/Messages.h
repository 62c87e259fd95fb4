// Window messages and the thread's message queue.
//
// Every thread has its own queue of posted messages. Timers (Timers.h) run on
// the framework clock: a due timer yields one WM_TIMER when its thread's queue
// is examined and holds no posted message, as the original system does.
#pragma once

#include "Win32/Types.h"

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};

inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_ACTIVATE = 0x0006;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
inline constexpr UINT WM_ACTIVATEAPP = 0x001C;
inline constexpr UINT WM_MOUSEACTIVATE = 0x0021;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_SYSKEYDOWN = 0x0104;
inline constexpr UINT WM_SYSKEYUP = 0x0105;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_MENUSELECT = 0x011F;
inline constexpr UINT WM_ENTERMENULOOP = 0x0211;
inline constexpr UINT WM_EXITMENULOOP = 0x0212;
inline constexpr UINT WM_DDE_FIRST = 0x03E0;
inline constexpr UINT WM_DDE_EXECUTE = 0x03E8;
inline constexpr UINT WM_DDE_LAST = 0x03E8;
inline constexpr UINT WM_USER = 0x0400;

inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;

// Posts to the queue of the window's thread; a null window posts a thread
// message to the calling thread. False for a window that does not exist.
BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// False when the thread has no queue yet (it never used one).
BOOL PostThreadMessageW(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
// Ends the thread's loop: WM_QUIT comes once the posted messages are taken.
void PostQuitMessage(int exitCode);

// Looks at the calling thread's queue: posted messages first (oldest first),
// then WM_QUIT, then a due timer. minFilter = maxFilter = 0 takes any message;
// a window filter takes that window's messages only.
BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT minFilter, UINT maxFilter, UINT removeFlags);
// Waits for a message; 0 for WM_QUIT, else non-zero. While the queue is
// empty and the thread has timers, the framework clock moves to the next due
// timer (virtual time: nothing sleeps); otherwise it waits for another thread
// to post.
BOOL GetMessageW(MSG* msg, HWND hwnd, UINT minFilter, UINT maxFilter);
// No characters are generated; always false.
BOOL TranslateMessage(const MSG* msg);
// Calls the timer procedure of a WM_TIMER that has one, else the window procedure.
LRESULT DispatchMessageW(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
// Calls the window procedure directly.
LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

DWORD GetCurrentThreadId();

namespace QvoWin32 {
// Number of posted messages waiting in the calling thread's queue (timers not counted).
size_t PendingMessageCount();
// Empties the calling thread's queue and quit state (tests).
void ResetThreadQueue();
}  // namespace QvoWin32
