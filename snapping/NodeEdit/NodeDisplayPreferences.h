// The node-display preferences: node shapes, the node colour scheme with
// its colours, highlighting, colour coding, filled nodes, the curve
// direction and the node size preset. The drawing libraries that read them
// keep no preference objects of their own here, so they live with the data
// source that edits them.
#pragma once

#include <cstdint>

#include "Preferences/PrefObject.h"

// The shapes nodes are drawn in.
enum NodeShape : int { kNodeSquare = 0, kNodeCircle = 1, kNodeDiamond = 2, kNodeTriangle = 3 };
inline constexpr int kNodeShapeCount = 4;
// 0 the default scheme, 1 the user's own.
enum ColorScheme : int { kDefaultColorScheme = 0, kCustomColorScheme = 1 };

extern CAppPrefObject<NodeShape> prefCuspNodeShape;
extern CAppPrefObject<NodeShape> prefSmoothNodeShape;
extern CAppPrefObject<NodeShape> prefSymmetricalNodeShape;
extern CAppPrefObject<ColorScheme> prefNodeColorScheme;
// Colours 0x00BBGGRR.
extern CAppPrefObject<unsigned long> prefDefaultPrimaryNodeColor;
extern CAppPrefObject<unsigned long> prefDefaultSecondaryNodeColor;
extern CAppPrefObject<unsigned long> prefCustomPrimaryNodeColor;
extern CAppPrefObject<unsigned long> prefCustomSecondaryNodeColor;
extern CAppPrefObject<bool> prefHighlightTransients;
extern CAppPrefObject<bool> prefColorCodeNodes;
extern CAppPrefObject<bool> prefTransientNodeFill;
extern CAppPrefObject<bool> prfShowCurveDirection;

namespace AppPrefs {
extern CAppPrefObject<int> nodeSizePreset;
}  // namespace AppPrefs
