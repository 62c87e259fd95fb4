/*
 * Reads and changes object data, which lives in two places: the field definitions in the root
 * node's extras, and each object's values in its own extras, keyed by field name. Because values
 * are found by name, renaming a field means moving the entry of every object that has one. The
 * field "Name" is the exception, as its value is the node's own name and not an entry in that map.
 */
#include "DocEngine/ObjectDataChanges.h"

#include <algorithm>

#include "DocEngine/DrawModel.h"

namespace ObjectDataChanges {

namespace {

bool IsNameField(const QvoString& name) { return name == QvoString(L"Name"); }

}  // namespace

// Refers to the list inside the root's data, not to a copy, so the model must have a root and the
// result should not be held across a change to it.
const std::vector<ObjectDataField>& Fields(const CDrawModel& model) {
    return model.GetData(model.GetRoot())->extras->fields;
}

const ObjectDataField* FindField(const CDrawModel& model, const QvoString& name) {
    const std::vector<ObjectDataField>& fields = Fields(model);
    auto found = std::find_if(fields.begin(), fields.end(), [&](const ObjectDataField& f) { return f.name == name; });
    return found == fields.end() ? nullptr : &*found;
}

// All refusals come before the first change, so a false from them leaves the model as it was. The
// definition is replaced first, then the values are moved.
bool ReplaceDefinition(CDrawModel& model, const QvoString& name, const ObjectDataField& field) {
    const ObjectDataField* old = FindField(model, name);
    if (!old || field.name.IsEmpty()) return false;
    const bool renamed = field.name != name;
    // Two fields under one name would share the same values, so a taken name is refused.
    if (renamed && FindField(model, field.name)) return false;
    if (*old == field) return false;
    bool changed = model.ModifyData(model.GetRoot(), [&](NodeData& d) {
        for (ObjectDataField& f : d.extras.edit().fields)
            if (f.name == name) f = field;
    });
    // Values of "Name" are not in the map, so a rename from or to it has no keys to move.
    if (!renamed || IsNameField(name) || IsNameField(field.name)) return changed;
    const std::wstring from(name.GetString()), to(field.name.GetString());
    for (WNodeHandle node = model.GetFirstChild(model.GetRoot()); node; node = model.GetNextInTree(node, model.GetRoot())) {
        // Objects without a value are passed over, so the change set does not record them.
        if (!model.GetData(node)->extras->data.count(from)) continue;
        // ModifyData stands left of the || so that it runs even when an earlier change has already
        // made the result true.
        changed = model.ModifyData(node, [&](NodeData& d) {
            auto& values = d.extras.edit().data;
            // Extracting the entry lets its key change without copying the value. An object that
            // already holds a value under the new name keeps that one.
            auto entry = values.extract(from);
            entry.key() = to;
            values.insert(std::move(entry));
        }) || changed;
    }
    return changed;
}

// An entry with empty text counts as a value, but an empty node name does not.
bool HasValue(const CDrawModel& model, const WNodeHandle& node, const QvoString& name) {
    const NodeData* data = model.GetData(node);
    if (!data) return false;
    if (IsNameField(name)) return !data->name.IsEmpty();
    return data->extras->data.count(std::wstring(name.GetString())) != 0;
}

bool SetValue(CDrawModel& model, const WNodeHandle& node, const QvoString& name, const QvoString& text) {
    const NodeData* data = model.GetData(node);
    if (!data) return false;
    if (IsNameField(name)) {
        if (data->name == text) return false;
        return model.ModifyData(node, [&](NodeData& d) { d.name = text; });
    }
    const std::wstring key(name.GetString());
    auto found = data->extras->data.find(key);
    // Setting empty text on an object without an entry therefore still creates one, whereas for
    // "Name" it equals the missing name and changes nothing.
    if (found != data->extras->data.end() && found->second == text) return false;
    return model.ModifyData(node, [&](NodeData& d) { d.extras.edit().data[key] = text; });
}

bool EraseValue(CDrawModel& model, const WNodeHandle& node, const QvoString& name) {
    // This also covers a node without data, so the lines below can rely on one being there.
    if (!HasValue(model, node, name)) return false;
    if (IsNameField(name)) return model.ModifyData(node, [](NodeData& d) { d.name = QvoString(); });
    return model.ModifyData(node, [&](NodeData& d) { d.extras.edit().data.erase(std::wstring(name.GetString())); });
}

}  // namespace ObjectDataChanges
