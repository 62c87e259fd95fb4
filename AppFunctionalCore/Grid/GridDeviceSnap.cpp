/*
 * Snaps a device point by converting it to logical units, querying the view under a temporary snap
 * setting and converting the result back.
 */
#include "AppFunctionalCore/Grid/GridDeviceSnap.h"

namespace QZGrid {

bool SnapDevicePoint(IDeviceSnapView& view, DevicePoint& point, uint64_t& node) {
    if (!view.AcquireDC()) return false;
    const DevicePoint logical = view.DPtoLP(point);
    view.PushSnapSetting(DeviceSnapSetting(view.DefaultSnapSetting()));
    node = 0;
    const DevicePoint snapped = view.GetSnappingPoint(logical, node);
    view.PopSnapSetting();
    point = view.LPtoDP(snapped);
    // Released only now because LPtoDP still needs the context.
    view.ReleaseDC();
    view.RedrawTransients();
    return true;
}

}  // namespace QZGrid
