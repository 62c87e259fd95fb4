// The document's drawing profile: the three axes of its projected drawing
// planes (angles in millionths of a degree, scale values) and the planes.
#pragma once

#include <array>

#include "Strings/QvoString.h"

struct DrawingPlane {
    std::array<double, 6> matrix{1, 0, 0, 1, 0, 0};  // identity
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

    void SetAxesAndPlanes(const DrawingProfileRecord& record);
    void SetName(const QvoString& name) { m_name = name; }

    const QvoString& GetName() const noexcept { return m_name; }
    const std::array<long, 3>& GetAxisAngles() const noexcept { return m_angles; }
    const std::array<double, 3>& GetAxisScales() const noexcept { return m_scales; }
    const std::array<DrawingPlane, 3>& GetPlanes() const noexcept { return m_planes; }

private:
    QvoString m_name;
    std::array<long, 3> m_angles{330000000, 90000000, 210000000};
    std::array<double, 3> m_scales{0.8165, 0.8165, 0.8165};
    std::array<DrawingPlane, 3> m_planes{};
};
