/*
 * Gives the node display preferences their shared section, entry names and default values, which
 * the node settings data source reads and writes.
 */
#include "snapping/NodeEdit/NodeDisplayPreferences.h"

namespace {
// Stands above the preferences because objects in one file are constructed in order and each of
// them takes this text.
const QvoString kSection(L"Options - Node Display");
}  // namespace

CAppPrefObject<NodeShape> prefCuspNodeShape(kSection, L"CuspNodeShape", kNodeSquare);
CAppPrefObject<NodeShape> prefSmoothNodeShape(kSection, L"SmoothNodeShape", kNodeCircle);
CAppPrefObject<NodeShape> prefSymmetricalNodeShape(kSection, L"SymmetricalNodeShape", kNodeTriangle);
CAppPrefObject<ColorScheme> prefNodeColorScheme(kSection, L"NodeColorScheme", kDefaultColorScheme);
// 0xFE8F00 is blue 254, green 143 and red 0.
CAppPrefObject<unsigned long> prefDefaultPrimaryNodeColor(kSection, L"DefaultPrimaryNodeColor", 0xFE8F00ul);
CAppPrefObject<unsigned long> prefDefaultSecondaryNodeColor(kSection, L"DefaultSecondaryNodeColor", 0x0000FFul);
// The custom colours start equal to the default ones, so the custom scheme looks the same until
// one is edited.
CAppPrefObject<unsigned long> prefCustomPrimaryNodeColor(kSection, L"CustomPrimaryNodeColor", 0xFE8F00ul);
CAppPrefObject<unsigned long> prefCustomSecondaryNodeColor(kSection, L"CustomSecondaryNodeColor", 0x0000FFul);
CAppPrefObject<bool> prefHighlightTransients(kSection, L"HighlightTransients", true);
CAppPrefObject<bool> prefColorCodeNodes(kSection, L"ColorCodeNodes", false);
CAppPrefObject<bool> prefTransientNodeFill(kSection, L"TransientNodeFill", false);
CAppPrefObject<bool> prfShowCurveDirection(kSection, L"ShowCurveDirection", false);

namespace AppPrefs {
CAppPrefObject<int> nodeSizePreset(kSection, L"NodeSizePreset", 1);
}  // namespace AppPrefs
