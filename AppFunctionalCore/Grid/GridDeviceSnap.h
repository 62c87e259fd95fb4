// Snapping a device point of the active view with the snapping manager.
#pragma once

#include <cstdint>

namespace QZGrid {

struct DevicePoint {
    int32_t x = 0;
    int32_t y = 0;
};

// The snapping setting used while snapping a device point: the default with
// the object-related kinds (0x1F60) off and bit 128 on.
constexpr uint32_t DeviceSnapSetting(uint32_t defaultSetting) { return (defaultSetting & ~uint32_t(0x1F60)) | 128u; }

// What the active view offers: a device context from its zoom manager, the
// conversions of that context, the snapping manager's setting stack and
// query, and its transient objects.
class IDeviceSnapView {
public:
    virtual ~IDeviceSnapView() = default;
    // False when the view has no context to give.
    virtual bool AcquireDC() = 0;
    virtual void ReleaseDC() = 0;
    virtual DevicePoint DPtoLP(DevicePoint point) const = 0;
    virtual DevicePoint LPtoDP(DevicePoint point) const = 0;
    virtual uint32_t DefaultSnapSetting() const = 0;
    virtual void PushSnapSetting(uint32_t setting) = 0;
    virtual void PopSnapSetting() = 0;
    // The snapped logical point and the node snapped to (0 for none).
    virtual DevicePoint GetSnappingPoint(DevicePoint logical, uint64_t& node) = 0;
    virtual void RedrawTransients() = 0;
};

// Snaps `point` (device units) in place and gives the node snapped to;
// false, with nothing changed, when the view has no context.
bool SnapDevicePoint(IDeviceSnapView& view, DevicePoint& point, uint64_t& node);

}  // namespace QZGrid
