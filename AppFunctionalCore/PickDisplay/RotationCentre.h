// The rotation centre a user gave one object: kept as a property of the
// object in its own coordinates, so it moves with the object and files,
// copies and undo keep it as any property.
#pragma once

#include <optional>

#include "AppFunctionalCore/PickDisplay/SelectionBoxRecord.h"
#include "DocEngine/DrawModel.h"
#include "ToolBase/IDrawViewComponent.h"

class CDrawlibDoc;

inline constexpr const wchar_t* kRotationCentreProperty = L"rotationCentre";

// The object's centre in document coordinates; none when it has none of
// its own (or the property does not read as two numbers).
std::optional<PickDisplay::BoxPoint> StoredRotationCentre(const CDrawModel& model, const WNodeHandle& node);

// The centre of the object moved to `centre`: one undo step. False (nothing
// changed) without the object or when its matrix cannot be inverted.
bool LogObjectMoveCentre(CDrawlibDoc& document, const WNodeHandle& node, DocumentPoint centre);
