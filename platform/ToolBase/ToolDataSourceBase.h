// What the tools' data sources share: whether a command is picking an
// object on the canvas (copy style, copy effect), one pick at a time.
#pragma once

class WToolDataSourceBase {
public:
    static void SetInPickingMode(bool on) noexcept;
    static bool IsInPickingMode() noexcept;
};
