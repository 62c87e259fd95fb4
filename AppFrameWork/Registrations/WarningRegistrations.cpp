// The warnings of the library, registered at load time in this order.
#include "AppFrameWork/Registrations/StaticWarning.h"
#include "AppFrameWork/Registrations/WarningNames.h"

namespace {

using namespace WarningNames;

// Elements are built from first to last and destroyed in reverse, so the row order is the
// registration order. Each row is constructed in place from its name and GUID text, which matters
// because StaticWarning cannot be copied. A new warning needs a constant in WarningNames and a row
// here.
const StaticWarning s_warnings[] = {
    {CompWarning, L"930461c9-f7bb-44d5-a117-c8e01d0fe407"},
    {ReadonlyFileOnOpen, L"05b629c3-d1ec-46d0-9314-bbc6e0b23c89"},
    {SaveAsMultiPage, L""},
    {UnlockUnknownObject, L""},
    {BreakContourOrBlendWithDeviceN, L"bfea8413-ca11-41d1-9aa4-22512199881d"},
    {CancelAutoBackup, L""},
    {RemoveFrame, L"7a818b82-d2b9-4517-845c-046db1e57fe9"},
    {GlimmetUnsupportedFeatures, L""},
    {PsdUnsupportedLayerStyle, L""},
    {FindObjectsOutsideOfCurrentEditMode, L""},
    {SymbolDefinitionWithTransparency, L"8e8e571b-f8c8-46f5-a022-a0ade7276b4d"},
    {PrintMergeImportFile, L""},
    {PrintMergeLoadFromOdbc, L""},
    {PrintMergeImportData, L""},
    {ApplyToDefaultStylesDialog, L"3b29e073-d237-431b-9670-35ebaa66746a"},
    {AlignmentSettingIssues, L""},
    {PrintMergeDeleteColumn, L""},
};

}  // namespace
