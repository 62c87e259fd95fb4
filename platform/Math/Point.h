// A point or vector in document space: two plain doubles that compose with
// operators. Dot, Cross (the z of the 3-D cross product: positive when b
// turns from a towards +y), Length, Distance and Lerp (exact at t = 0 and 1).
#pragma once

#include <cmath>

namespace Math {

struct Point {
    double x = 0;
    double y = 0;

    Point& operator+=(Point o) { x += o.x; y += o.y; return *this; }
    Point& operator-=(Point o) { x -= o.x; y -= o.y; return *this; }
    Point& operator*=(double s) { x *= s; y *= s; return *this; }
    friend bool operator==(Point, Point) = default;
};

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator-(Point a) { return {-a.x, -a.y}; }
inline Point operator*(Point a, double s) { return {a.x * s, a.y * s}; }
inline Point operator*(double s, Point a) { return {a.x * s, a.y * s}; }

inline double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
inline double Length(Point v) { return std::sqrt(Dot(v, v)); }
inline double Distance(Point a, Point b) { return Length(a - b); }
inline Point Lerp(Point a, Point b, double t) { return a * (1 - t) + b * t; }

}  // namespace Math
