// The document's drawing profile: the three axes of its projected drawing
// planes (angles in millionths of a degree, scale values) and the planes.
#pragma once

#include <array>
#include <vector>

#include "DocEngine/DrawTypes.h"
#include "Math/Point.h"
#include "Math/Rect.h"
#include "Strings/QvoString.h"

// An affine map of the flat drawing space onto a projected plane, with its
// inverse. It maps only while the inverse is valid and the map is not the
// identity; otherwise everything but the angle mappings stays as it is.
struct DrawingPlane {
    // The identity in the engine's record order (d11, d12, tx, d21, d22, ty).
    std::array<double, 6> matrix{1, 0, 0, 0, 1, 0};
    std::array<double, 6> inverse{1, 0, 0, 0, 1, 0};
    bool inverseValid = true;
    bool identity = true;

    // The first axis along angle a scaled by sa, the second along b by sb.
    // Answers whether the map can be inverted.
    bool SetPlane(long angleA, long angleB, double scaleA, double scaleB);
    bool Works() const noexcept { return inverseValid && !identity; }
    MATRIX GetMatrix() const;
    MATRIX GetInverseMatrix() const;
    // Angles in radians through the map's linear part; the inverse mapping
    // changes nothing while no inverse could be made.
    double TransformAngle(double radians) const;
    double InverseTransformAngle(double radians) const;
    // Points mapped about the origin.
    void TransformPoints(std::vector<Math::Point>& points, Math::Point origin) const;
    void InverseTransformPoints(std::vector<Math::Point>& points, Math::Point origin) const;
    // The map made to act about the point.
    MATRIX GetTransformAroundPoint(Math::Point p) const;
    MATRIX GetInverseTransformAroundPoint(Math::Point p) const;

    friend bool operator==(const DrawingPlane&, const DrawingPlane&) = default;
};

// What a profile choice hands the document.
struct DrawingProfileRecord {
    QvoString name;
    std::array<long, 3> axisAngles{};
    std::array<double, 3> axisScales{};
    std::array<DrawingPlane, 3> planes{};
};

class DrawingProfile {
public:
    // The default profile: axes at 330, 90 and 210 degrees, scale 0.8165
    // each, identity planes, named `name`.
    explicit DrawingProfile(const QvoString& name);

    // The flat plane every profile shares (the identity).
    static const DrawingPlane& DefaultPlane();

    void SetAxesAndPlanes(const DrawingProfileRecord& record);
    void SetName(const QvoString& name) { m_name = name; }
    // The front plane from the first and second axis, the side plane from
    // the third and second, the top plane from the first and third. When a
    // plane cannot be made the answer is false and the profile is as it was.
    bool SetProfile(long angle1, long angle2, long angle3, double scale1, double scale2, double scale3);

    // What installs these axes under the name: the planes rebuilt from
    // them, or this profile's axes and planes when a plane cannot be made.
    DrawingProfileRecord RecordFor(const std::array<long, 3>& angles, const std::array<double, 3>& scales,
                                   const QvoString& name) const;

    const QvoString& GetName() const noexcept { return m_name; }
    const std::array<long, 3>& GetAxisAngles() const noexcept { return m_angles; }
    const std::array<double, 3>& GetAxisScales() const noexcept { return m_scales; }
    const std::array<DrawingPlane, 3>& GetPlanes() const noexcept { return m_planes; }

private:
    bool BuildPlanes(long angle1, long angle2, long angle3, double scale1, double scale2, double scale3);

    QvoString m_name;
    std::array<long, 3> m_angles{330000000, 90000000, 210000000};
    std::array<double, 3> m_scales{0.8165, 0.8165, 0.8165};
    std::array<DrawingPlane, 3> m_planes{};
};
