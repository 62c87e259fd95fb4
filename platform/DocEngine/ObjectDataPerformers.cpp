/*
 * Applies object-data edits to the selected objects, or to one field's definition, in the model of
 * the transaction's manager. Fields arrive as numeric keys and are turned into names first,
 * because values are looked up, set and erased by name. Each function returns whether the model
 * changed, so a payload of another type and an edit without effect both give false.
 */
#include "DocEngine/ObjectDataPerformers.h"

#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectDataChanges.h"
#include "DocEngine/ObjectDataFields.h"

namespace {

using namespace ObjectDataChanges;

// The names of the keys the document defines, in the order given.
std::vector<const ObjectDataField*> DefinedFields(const CDrawModel& model, const std::vector<std::uint16_t>& keys) {
    // A key whose field the document does not define is passed over, so the result can be shorter
    // than the keys given.
    std::vector<const ObjectDataField*> fields;
    for (std::uint16_t key : keys)
        if (const ObjectDataField* field = FindField(model, USDGetFieldName(nullptr, key))) fields.push_back(field);
    return fields;
}

}  // namespace

bool PerformObjectDataFieldAdd(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<ObjectDataKeysValues>(&data);
    if (!values) return false;
    CDrawModel& model = *transaction.manager->GetModel();
    bool changed = false;
    for (const ObjectDataField* field : DefinedFields(model, values->keys)) {
        const ObjectDataField copy = *field;  // setting values may move the field list
        // An object that already holds a value keeps it, even when it differs from the default.
        // SetValue stands left of the || so that it still runs once changed is true.
        for (const WNodeHandle& node : model.GetSelection())
            if (!HasValue(model, node, copy.name)) changed = SetValue(model, node, copy.name, copy.defaultValue) || changed;
    }
    return changed;
}

bool PerformObjectDataClearData(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<ObjectDataKeysValues>(&data);
    if (!values) return false;
    CDrawModel& model = *transaction.manager->GetModel();
    bool changed = false;
    for (std::uint16_t key : values->keys) {
        const QvoString name = USDGetFieldName(nullptr, key);
        // EraseValue is called for every selected object, whatever the earlier ones returned.
        for (const WNodeHandle& node : model.GetSelection()) changed = EraseValue(model, node, name) || changed;
    }
    return changed;
}

bool PerformObjectDataFieldDef(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<ObjectDataDefinitionValues>(&data);
    // The definition's own name must give newKey. A mismatch is refused before the model is
    // touched.
    if (!values || USDGetFieldNameKey(values->definition.GetName()) != values->newKey) return false;
    return ReplaceDefinition(*transaction.manager->GetModel(), USDGetFieldName(nullptr, values->key),
                             values->definition.GetField());
}

bool PerformObjectDataClearAll(TRANSACTION& transaction, QvoUtils::Any&&) {
    // The object's name is its own, not data the user filled in: it stays.
    CDrawModel& model = *transaction.manager->GetModel();
    bool changed = false;
    for (const WNodeHandle& node : model.GetSelection()) {
        // Objects without data are not modified and do not count as a change.
        const NodeData* d = model.GetData(node);
        if (d && !d->extras->data.empty())
            changed = model.ModifyData(node, [](NodeData& n) { n.extras.edit().data.clear(); }) || changed;
    }
    return changed;
}
