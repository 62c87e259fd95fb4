// The pen of on-screen feedback lines.
#pragma once

namespace Transient {
// TODO: the transient feedback objects grow this class; for now only the
// dash-pattern numbers that settings store.
class CPenStyle {
public:
    enum PenPattern : int {};
};
}  // namespace Transient
