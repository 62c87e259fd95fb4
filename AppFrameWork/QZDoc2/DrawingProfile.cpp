#include "AppFrameWork/QZDoc2/DrawingProfile.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kRadiansPerMillionthDegree = std::numbers::pi / 180.0 / 1e6;
constexpr double kZero = 1e-8;
constexpr double kTolerance = 2.220446049250313e-16;

MATRIX FromArray(const std::array<double, 6>& m) { return MATRIX::FromRecord(m[0], m[1], m[2], m[3], m[4], m[5]); }
std::array<double, 6> ToArray(const MATRIX& m) { return {m.d11, m.d12, m.tx, m.d21, m.d22, m.ty}; }

double MapAngle(const MATRIX& m, double radians) {
    return std::atan2(m.VectorY(std::cos(radians), std::sin(radians)), m.VectorX(std::cos(radians), std::sin(radians)));
}

void MapAbout(const MATRIX& m, std::vector<Math::Point>& points, Math::Point origin) {
    for (Math::Point& p : points) {
        const double x = p.x - origin.x, y = p.y - origin.y;
        p = {m.VectorX(x, y) + origin.x, m.VectorY(x, y) + origin.y};
    }
}

MATRIX About(const MATRIX& m, Math::Point p) {
    return MATRIX::Translation(-p.x, -p.y).Then(MATRIX::FromRecord(m.d11, m.d12, 0, m.d21, m.d22, 0)).Then(MATRIX::Translation(p.x, p.y));
}

}  // namespace

bool DrawingPlane::SetPlane(long angleA, long angleB, double scaleA, double scaleB) {
    inverseValid = false;
    const double a = double(angleA) * kRadiansPerMillionthDegree, b = double(angleB) * kRadiansPerMillionthDegree;
    matrix = {scaleA * std::cos(a), scaleB * std::cos(b), 0, scaleA * std::sin(a), scaleB * std::sin(b), 0};
    for (size_t i : {0u, 1u, 3u, 4u})
        if (std::abs(matrix[i]) <= kZero) matrix[i] = 0;
    const MATRIX m = GetMatrix();
    const double determinant = m.Determinant();
    inverseValid = std::abs(determinant) > kTolerance;
    if (inverseValid) inverse = ToArray(*m.Inverse());
    identity = std::abs(m.d11 - 1) <= kTolerance && std::abs(m.d12) <= kTolerance && std::abs(m.d21) <= kTolerance &&
               std::abs(m.d22 - 1) <= kTolerance && std::abs(m.tx) <= kTolerance && std::abs(m.ty) <= kTolerance;
    return inverseValid;
}

MATRIX DrawingPlane::GetMatrix() const { return FromArray(matrix); }
MATRIX DrawingPlane::GetInverseMatrix() const { return FromArray(inverse); }

double DrawingPlane::TransformAngle(double radians) const { return MapAngle(GetMatrix(), radians); }

double DrawingPlane::InverseTransformAngle(double radians) const {
    return inverseValid ? MapAngle(GetInverseMatrix(), radians) : radians;
}

void DrawingPlane::TransformPoints(std::vector<Math::Point>& points, Math::Point origin) const {
    if (Works()) MapAbout(GetMatrix(), points, origin);
}

void DrawingPlane::InverseTransformPoints(std::vector<Math::Point>& points, Math::Point origin) const {
    if (Works()) MapAbout(GetInverseMatrix(), points, origin);
}

MATRIX DrawingPlane::GetTransformAroundPoint(Math::Point p) const { return Works() ? About(GetMatrix(), p) : MATRIX(); }

MATRIX DrawingPlane::GetInverseTransformAroundPoint(Math::Point p) const {
    return Works() ? About(GetInverseMatrix(), p) : MATRIX();
}

DrawingProfile::DrawingProfile(const QvoString& name) : m_name(name) {}

const DrawingPlane& DrawingProfile::DefaultPlane() {
    static const DrawingPlane plane;
    return plane;
}

void DrawingProfile::SetAxesAndPlanes(const DrawingProfileRecord& record) {
    m_angles = record.axisAngles;
    m_scales = record.axisScales;
    m_planes = record.planes;
}

bool DrawingProfile::BuildPlanes(long angle1, long angle2, long angle3, double scale1, double scale2, double scale3) {
    return m_planes[0].SetPlane(angle1, angle2, scale1, scale2) && m_planes[1].SetPlane(angle3, angle2, -scale3, scale2) &&
           m_planes[2].SetPlane(angle1, angle3, scale1, -scale3);
}

bool DrawingProfile::SetProfile(long angle1, long angle2, long angle3, double scale1, double scale2, double scale3) {
    const std::array<DrawingPlane, 3> before = m_planes;
    if (!BuildPlanes(angle1, angle2, angle3, scale1, scale2, scale3)) {
        // Refused: the planes as they were, and the refusal is the answer.
        m_planes = before;
        return false;
    }
    m_angles = {angle1, angle2, angle3};
    m_scales = {scale1, scale2, scale3};
    return true;
}

DrawingProfileRecord DrawingProfile::RecordFor(const std::array<long, 3>& angles, const std::array<double, 3>& scales,
                                               const QvoString& name) const {
    DrawingProfile made(*this);
    made.SetProfile(angles[0], angles[1], angles[2], scales[0], scales[1], scales[2]);
    return DrawingProfileRecord{name, made.m_angles, made.m_scales, made.m_planes};
}
