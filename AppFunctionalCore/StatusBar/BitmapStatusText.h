// What the status bar says of a bitmap's resolution: its pixel size in
// pixel preview, otherwise the dots per inch its pixels have at the size it
// is drawn.
#pragma once

#include "DocEngine/DrawTypes.h"
#include "Strings/QvoString.h"

// The resolution (dots per kilometre) a bitmap is taken to have when its
// pixels or its drawn size are unknown: 72 dots per inch.
inline constexpr double kDefaultBitmapResolution = 2834646;

// Dots per inch across and down; both 72 without pixels or size.
void BitmapDrawnDpi(const NodeData& bitmap, int& dpiX, int& dpiY);
QvoString FormatBitmapResolutionText(const NodeData& bitmap, bool pixelPreview);
// Its colour mode in parentheses: the engine keeps every bitmap as four
// planes of eight bits ("(32-bit)").
QvoString BuildBitmapStatusText(const NodeData& bitmap);
