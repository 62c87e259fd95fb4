// Step and repeat: offset copies of the selection, by axis. An axis in
// offset mode moves each copy by the distance from the one before (its sign
// gives the way); in spacing mode the distance is the gap between a copy
// and the one before, on the side the direction names.
#pragma once

namespace TransactionStepRepeat {
enum EMode : int { kNoOffset = 0, kOffset = 1, kSpacing = 2 };
enum EDirectionX : int { kLeft = 0, kRight = 1 };
enum EDirectionY : int { kBelow = 0, kAbove = 1 };

// The bounds a step takes: more copies, or longer distances, are refused.
inline constexpr int kMinCopies = 1;
inline constexpr int kMaxCopies = 1000;
inline constexpr int kMaxDistance = 50800000;  // 200 inches, internal units
}  // namespace TransactionStepRepeat
