/*
 * Widens integer rectangles and points to doubles, adds two vectors component by component and
 * negates string equality; none of it keeps any state.
 */
#include "AppFrameWork/ViewSupport/ViewGeometry.h"

std::array<double, 4> RectToDoubles(int left, int top, int right, int bottom) {
    return {double(left), double(top), double(right), double(bottom)};
}

std::pair<double, double> PointToDoubles(int x, int y) { return {double(x), double(y)}; }

std::pair<double, double> AddVector2d(std::pair<double, double> a, std::pair<double, double> b) {
    return {a.first + b.first, a.second + b.second};
}

bool IsStringDifferent(const QvoString& a, const QvoString& b) { return !(a == b); }
