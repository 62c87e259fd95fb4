// Device contexts that draw on 32-bit bitmaps (B, G, R, unused byte; rows
// top-down), through cairo. Only memory contexts exist: a context draws on
// the bitmap selected into it. Text is laid out and drawn by pango.
// Handles are checked: a stale or foreign handle makes a call fail, never
// crash.
#pragma once

#include "Win32/GdiTypes.h"

// Contexts and objects.
HDC CreateCompatibleDC(HDC reference);
BOOL DeleteDC(HDC dc);
HBITMAP CreateCompatibleBitmap(HDC reference, int width, int height);
// A 32-bit top-down section (negative height); null for any other format.
// *bits receives the pixels, valid until the bitmap is deleted.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, void* section, DWORD offset);
HPEN CreatePen(int style, int width, COLORREF colour);
HBRUSH CreateSolidBrush(COLORREF colour);
HFONT CreateFontIndirectW(const LOGFONTW* font);
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HGDIOBJ GetStockObject(int which);
// Returns the object it replaces; null for a bad handle or kind.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC dc, UINT kind);
// Fails for an object selected into a context; stock objects are kept.
BOOL DeleteObject(HGDIOBJ object);
int GetObjectW(HGDIOBJ object, int size, void* out);

constexpr UINT OBJ_PEN = 1;
constexpr UINT OBJ_BRUSH = 2;
constexpr UINT OBJ_FONT = 6;
constexpr UINT OBJ_BITMAP = 7;

// State.
int SetROP2(HDC dc, int mode);
int GetROP2(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
int SetStretchBltMode(HDC dc, int mode);
// Logical coordinates are device coordinates moved by the two origins.
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL LPtoDP(HDC dc, POINT* points, int count);
BOOL DPtoLP(HDC dc, POINT* points, int count);
int GetMapMode(HDC dc);

// Clipping (device rectangles; regions are rectangles).
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
// A null region removes the clip.
int SelectClipRgn(HDC dc, HRGN region);
// The clip's bounding box in logical units.
int GetClipBox(HDC dc, RECT* box);

// Drawing. Rectangles leave out their right column and bottom row.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
// Draws from the current point, leaving out the end point, which becomes current.
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
COLORREF GetPixel(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);

// Blits between contexts (SRCCOPY, PATCOPY, BLACKNESS, WHITENESS).
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, DWORD rop);

// Text, through the selected font (DejaVu Sans, 13 pixels, when none).
BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int length);
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, SIZE* size);
// length -1: up to the terminating zero. Returns the text's height.
int DrawTextW(HDC dc, LPCWSTR text, int length, RECT* rect, UINT format);
