// The changes object-data steps make to the model, shared by the loggers
// and the performers so each step changes the same things the same way.
// Each runs inside an open transaction and answers whether anything changed.
#pragma once

#include <vector>

#include "DocEngine/DrawTypes.h"
#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

class CDrawModel;

namespace ObjectDataChanges {

const std::vector<ObjectDataField>& Fields(const CDrawModel& model);
const ObjectDataField* FindField(const CDrawModel& model, const QvoString& name);
// The field `name` takes `field`'s definition; under a new name the values
// of every object follow it. False for an unknown field or a taken name.
bool ReplaceDefinition(CDrawModel& model, const QvoString& name, const ObjectDataField& field);
// One object's value (the node's name for "Name").
bool SetValue(CDrawModel& model, const WNodeHandle& node, const QvoString& name, const QvoString& text);
bool EraseValue(CDrawModel& model, const WNodeHandle& node, const QvoString& name);
bool HasValue(const CDrawModel& model, const WNodeHandle& node, const QvoString& name);

}  // namespace ObjectDataChanges
