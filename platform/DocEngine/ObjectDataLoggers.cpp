/*
 * Turns edits of object-data fields into undoable transactions. Creating, renaming and deleting a
 * field go through FieldStep, which opens a transaction, runs the change on the model and then
 * logs or cancels it. The definition, add and clear steps instead pack their arguments into a
 * values record and hand it to LogTypedTransaction. Overloads taking keys translate them to names
 * through the process-wide key table, because the model stores fields by name.
 */
#include "DocEngine/ObjectDataLoggers.h"

#include <algorithm>
#include <functional>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectDataChanges.h"
#include "DocEngine/ObjectDataFields.h"
#include "DocEngine/ObjectDataPerformers.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TypedLoggers.h"

namespace {

CDrawModel* ModelOf(CDrawlibDoc* document) { return document ? document->GetDrawModel() : nullptr; }

// One step of `kind` made by `change`; cancelled when nothing changed
// (inside a caller's group it is logged empty: a cancel would give back
// the whole group).
bool FieldStep(CDrawlibDoc* document, int kind, const std::function<bool(CDrawModel&)>& change) {
    CDrawModel* model = ModelOf(document);
    TRANSACTION* transaction = model ? TRACreateTransaction(document, kind) : nullptr;
    if (!transaction) return false;
    const bool changed = change(*model);
    // A depth of 1 means that no caller's group is open around this step.
    if (!changed && transaction->manager->GetOpenDepth() == 1) {
        TRACancelTransaction(transaction);
        return false;
    }
    // An empty step inside a group is logged yet still answers false, so the result tells whether
    // the model changed and not only whether the log succeeded.
    return TRALogTransaction(transaction) && changed;
}

// Takes away the definition and then each object's value, so that a later field of the same name
// does not pick up old values. For the field "Name" this clears the names of the nodes.
bool DeleteField(CDrawModel& model, const QvoString& name) {
    if (!ObjectDataChanges::FindField(model, name)) return false;
    bool changed = model.ModifyData(model.GetRoot(), [&](NodeData& d) {
        std::erase_if(d.extras.edit().fields, [&](const ObjectDataField& f) { return f.name == name; });
    });
    for (WNodeHandle node = model.GetFirstChild(model.GetRoot()); node; node = model.GetNextInTree(node, model.GetRoot()))
        changed = ObjectDataChanges::EraseValue(model, node, name) || changed;
    return changed;
}

}  // namespace

bool LogObjectDataFieldCreateTransaction(CDrawlibDoc* document, const ObjectDataField& field) {
    CDrawModel* model = ModelOf(document);
    // Checked before a transaction is opened, so an empty or taken name leaves no trace in the
    // history.
    if (!model || field.name.IsEmpty() || ObjectDataChanges::FindField(*model, field.name)) return false;
    return FieldStep(document, TransactionKind::kObjectDataFieldCreate, [&](CDrawModel& m) {
        return m.ModifyData(m.GetRoot(), [&](NodeData& d) { d.extras.edit().fields.push_back(field); });
    });
}

bool LogObjectDataFieldRenameTransaction(CDrawlibDoc* document, const QvoString& name, const QvoString& newName) {
    CDrawModel* model = ModelOf(document);
    const ObjectDataField* old = model ? ObjectDataChanges::FindField(*model, name) : nullptr;
    if (!old || newName.IsEmpty()) return false;
    // A copy of the whole definition, so everything but the name is kept. It also stays valid
    // while the model's list is being changed.
    ObjectDataField renamed = *old;
    renamed.name = newName;
    // A taken or unchanged name is refused inside ReplaceDefinition, and FieldStep then treats the
    // step as empty.
    return FieldStep(document, TransactionKind::kObjectDataFieldRename,
                     [&](CDrawModel& m) { return ObjectDataChanges::ReplaceDefinition(m, name, renamed); });
}

bool LogObjectDataFieldDeleteTransaction(CDrawlibDoc* document, const QvoString& name) {
    return FieldStep(document, TransactionKind::kObjectDataFieldDelete,
                     [&](CDrawModel& m) { return DeleteField(m, name); });
}

bool LogObjectDataFieldRenameTransaction(CDrawlibDoc* document, std::uint16_t newKey, std::uint16_t oldKey,
                                         const USERDATA* definition) {
    // The new key must belong to the name in the definition, otherwise the two arguments would
    // describe different fields.
    if (!definition || !newKey || USDGetFieldNameKey(definition->GetName()) != newKey) return false;
    const QvoString name = USDGetFieldName(document, oldKey);
    return FieldStep(document, TransactionKind::kObjectDataFieldRename, [&](CDrawModel& m) {
        return ObjectDataChanges::ReplaceDefinition(m, name, definition->GetField());
    });
}

// Key 0 stands for no name and is refused before the lookup.
bool LogObjectDataFieldDeleteTransaction(CDrawlibDoc* document, std::uint16_t key) {
    return key && LogObjectDataFieldDeleteTransaction(document, USDGetFieldName(document, key));
}

bool LogObjectDataFieldDefTransaction(CDrawlibDoc* document, std::uint16_t key, std::uint16_t newKey,
                                      const USERDATA& definition) {
    // No lookup in the model happens here; both keys and the definition travel on as given.
    return LogTypedTransaction(document, TransactionKind::kObjectDataFieldDef, 0, TransactionIid::kObjectDataFieldDef,
                               ObjectDataDefinitionValues{key, newKey, definition});
}

bool LogObjectDataFieldAddTransaction(CDrawlibDoc* document, int count, const std::uint16_t* keys) {
    if (count <= 0 || !keys) return false;
    // The keys are read from the range keys to keys + count, so the caller's array must hold at
    // least count entries.
    return LogTypedTransaction(document, TransactionKind::kObjectDataFieldAdd, 0, TransactionIid::kObjectDataFieldAdd,
                               ObjectDataKeysValues{{keys, keys + count}});
}

bool LogObjectDataClearDataTransaction(CDrawlibDoc* document, int, std::uint16_t key) {
    // The single key is wrapped in the same kind of list that adding fields uses.
    return key && LogTypedTransaction(document, TransactionKind::kObjectDataClearData, 0,
                                      TransactionIid::kObjectDataClearData, ObjectDataKeysValues{{key}});
}

// Clearing everything needs no arguments, so the step carries a null identifier and empty values.
bool LogObjectDataClearAllTransaction(CDrawlibDoc* document) {
    return LogTypedTransaction(document, TransactionKind::kObjectDataClearAll, 0, GUID_NULL, {});
}
