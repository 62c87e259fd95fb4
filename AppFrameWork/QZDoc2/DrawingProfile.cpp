#include "AppFrameWork/QZDoc2/DrawingProfile.h"

DrawingProfile::DrawingProfile(const QvoString& name) : m_name(name) {}

void DrawingProfile::SetAxesAndPlanes(const DrawingProfileRecord& record) {
    m_angles = record.axisAngles;
    m_scales = record.axisScales;
    m_planes = record.planes;
}
