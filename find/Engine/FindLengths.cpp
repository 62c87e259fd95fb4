// Length comparisons of the matcher: within the precision of measurements
// the user chose, so a size typed as shown finds the object it was read from.
#include <cmath>
#include <cstdint>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "CommonUtil/Units.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "find/Engine/FindMatchRules.h"
#include "find/Engine/FindMatcher.h"

namespace FindMatcher {

int CompareLengths(double first, double second, int unit) {
    const CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    const int places = app ? const_cast<CDrawlibApp*>(app)->GetAppPrefs().GetDecimalPlaces() : 0;
    // A search compares many lengths in one unit: the last tolerance is kept.
    thread_local int lastPlaces = -1, lastUnit = -1;
    thread_local double lastTolerance = 0;
    if (places != lastPlaces || unit != lastUnit) {
        lastPlaces = places, lastUnit = unit;
        lastTolerance = places >= 1 && places <= 6 ? UNITConvertUnitToBase(unit, 1.0, 10 * std::pow(10.0, -places)) : 0;
    }
    const double tolerance = lastTolerance;
    const double difference = first - second;
    if (std::fabs(difference) <= tolerance) return 0;
    // Out of range differences keep their sign.
    if (difference >= 2147483647.0) return 2147483647;
    if (difference <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(difference);
}

int CompareLengthsInDocUnit(const CDrawlibDoc* document, double first, double second) {
    const auto* shown = dynamic_cast<const WQZDoc*>(document);
    const int unit = shown ? const_cast<WQZDoc*>(shown)->GetDocPrefs().GetUnit() : UNIT_INCHES;
    return CompareLengths(first, second, unit);
}

bool CompareObjectSize(const WNodeHandle& node, double value, bool widthNotHeight) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    if (!model) return false;
    const auto box = ObjectDrawnBounds(*model, node);
    if (!box) return false;
    const double size = widthNotHeight ? std::fabs(box->right - box->left) : std::fabs(box->top - box->bottom);
    return CompareLengthsInDocUnit(DocumentOf(node), size, value) == 0;
}

CDrawlibDoc* DocumentOf(const WNodeHandle& node) {
    const CDrawModel* model = CDrawModel::ModelOf(node);
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    if (!model || !app) return nullptr;
    for (CDrawlibDoc* open : app->GetDocumentList())
        if (open->GetDrawModel() == model) return open;
    return nullptr;
}

}  // namespace FindMatcher
