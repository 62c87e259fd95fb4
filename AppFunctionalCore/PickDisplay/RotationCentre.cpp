/*
 * Stores an object's rotation centre as the text "x,y" in the object's own coordinates. Reading
 * applies the world matrix and rounds to whole document units; writing applies the inverse matrix
 * and runs as one logged change.
 */
#include "AppFunctionalCore/PickDisplay/RotationCentre.h"

#include <cmath>
#include <cstdio>

#include "DocEngine/ChangeStep.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/TransactionKinds.h"

std::optional<PickDisplay::BoxPoint> StoredRotationCentre(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    if (!data) return std::nullopt;
    const auto& properties = data->properties.get();
    const auto found = properties.find(kRotationCentreProperty);
    if (found == properties.end()) return std::nullopt;
    double x = 0, y = 0;
    // Catches text after the second number: "3,4" converts two fields and is accepted, "3,4x"
    // converts three and is refused.
    char rest = 0;
    if (std::sscanf(found->second.ToUtf8().c_str(), "%lf,%lf%c", &x, &y, &rest) != 2 || !std::isfinite(x) ||
        !std::isfinite(y))
        return std::nullopt;
    const MATRIX world = WorldMatrixOf(model, node);
    const double ax = world.ApplyX(x, y), ay = world.ApplyY(x, y);
    // The record holds whole units: a centre beyond them is no centre.
    if (!std::isfinite(ax) || !std::isfinite(ay) || std::fabs(ax) > 1e9 || std::fabs(ay) > 1e9) return std::nullopt;
    return PickDisplay::BoxPoint{int(std::lround(ax)), int(std::lround(ay))};
}

bool LogObjectMoveCentre(CDrawlibDoc& document, const WNodeHandle& node, DocumentPoint centre) {
    return LogChangeInOneStep(document, TransactionKind::kMoveCentre, [&](CDrawModel& model) {
        // Both refusals come before ModifyData, so they leave the model untouched.
        if (!model.GetData(node)) return false;
        const std::optional<MATRIX> inverse = WorldMatrixOf(model, node).Inverse();
        if (!inverse) return false;
        char text[64];
        // Seventeen significant digits bring a double back unchanged from text; two of them take
        // at most 24 characters each, so 64 is enough.
        std::snprintf(text, sizeof text, "%.17g,%.17g", inverse->ApplyX(centre.x, centre.y),
                      inverse->ApplyY(centre.x, centre.y));
        return model.ModifyData(node, [&](NodeData& d) {
            d.properties.edit()[kRotationCentreProperty] = QvoString::FromUtf8(text);
        });
    });
}
