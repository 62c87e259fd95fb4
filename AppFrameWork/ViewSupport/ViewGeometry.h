// Small conversions shared by the view, its frame manager and their windows.
#pragma once

#include <array>
#include <utility>

#include "Strings/QvoString.h"
#include "Win32/Types.h"

std::array<double, 4> RectToDoubles(int left, int top, int right, int bottom);
std::pair<double, double> PointToDoubles(int x, int y);
std::pair<double, double> AddVector2d(std::pair<double, double> a, std::pair<double, double> b);
// Case-sensitive.
bool IsStringDifferent(const QvoString& a, const QvoString& b);
