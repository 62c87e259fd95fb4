/*
 * Composes and inverts plane transforms with the 2x3 products written out.
 */
#include "Math/Affine.h"

#include <cmath>

namespace Math {

Affine Affine::Then(const Affine& next) const noexcept {
    // The shift passes through next's linear part: a shift by 3, then a scale by 2, gives tx = 6.
    return FromRecord(next.d11 * d11 + next.d12 * d21, next.d11 * d12 + next.d12 * d22,
                      next.d11 * tx + next.d12 * ty + next.tx, next.d21 * d11 + next.d22 * d21,
                      next.d21 * d12 + next.d22 * d22, next.d21 * tx + next.d22 * ty + next.ty);
}

std::optional<Affine> Affine::Inverse() const noexcept {
    const double det = Determinant();
    if (!std::isfinite(det) || std::fabs(det) < kSingularDeterminant) return std::nullopt;
    Affine inv = FromRecord(d22 / det, -d12 / det, 0, -d21 / det, d11 / det, 0);
    // Undoes the shift after the linear part: x' = 2x + 10 inverts to 0.5x' - 5.
    const Point shift = inv.ApplyVector({tx, ty});
    inv.tx = -shift.x;
    inv.ty = -shift.y;
    return inv;
}

}  // namespace Math
