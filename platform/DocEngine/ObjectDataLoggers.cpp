#include "DocEngine/ObjectDataLoggers.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace {

CDrawModel* ModelOf(CDrawlibDoc* document) { return document ? document->GetDrawModel() : nullptr; }

const std::vector<ObjectDataField>& FieldsOf(const CDrawModel& model) {
    return model.GetData(model.GetRoot())->extras->fields;
}

bool HasField(const CDrawModel& model, const QvoString& name) {
    const std::vector<ObjectDataField>& fields = FieldsOf(model);
    return std::any_of(fields.begin(), fields.end(), [&](const ObjectDataField& f) { return f.name == name; });
}

// One step of `kind`: the root's field list changed by `fields`, and each
// object holding a value under `name` changed by `value` (which may erase it).
bool FieldStep(CDrawlibDoc* document, int kind, const std::function<void(std::vector<ObjectDataField>&)>& fields,
               const QvoString& name, const std::function<void(std::map<std::wstring, QvoString>&)>& value) {
    CDrawModel* model = ModelOf(document);
    TRANSACTION* transaction = TRACreateTransaction(document, kind);
    if (!transaction) return false;
    bool changed = model->ModifyData(model->GetRoot(), [&](NodeData& d) { fields(d.extras.edit().fields); });
    if (value) {
        const std::wstring key(name.GetString());
        for (WNodeHandle node = model->GetFirstChild(model->GetRoot()); node;
             node = model->GetNextInTree(node, model->GetRoot())) {
            const NodeData* data = model->GetData(node);
            if (data->extras->data.count(key))
                changed = model->ModifyData(node, [&](NodeData& d) { value(d.extras.edit().data); }) && changed;
        }
    }
    if (!changed && transaction->manager->GetOpenDepth() == 1) {
        TRACancelTransaction(transaction);
        return false;
    }
    return TRALogTransaction(transaction) && changed;
}

}  // namespace

bool LogObjectDataFieldCreateTransaction(CDrawlibDoc* document, const ObjectDataField& field) {
    CDrawModel* model = ModelOf(document);
    if (!model || field.name.IsEmpty() || HasField(*model, field.name)) return false;
    return FieldStep(document, TransactionKind::kObjectDataFieldCreate,
                     [&](std::vector<ObjectDataField>& fields) { fields.push_back(field); }, field.name, nullptr);
}

bool LogObjectDataFieldRenameTransaction(CDrawlibDoc* document, const QvoString& name, const QvoString& newName) {
    CDrawModel* model = ModelOf(document);
    if (!model || newName.IsEmpty() || !HasField(*model, name) || HasField(*model, newName)) return false;
    return FieldStep(
        document, TransactionKind::kObjectDataFieldRename,
        [&](std::vector<ObjectDataField>& fields) {
            for (ObjectDataField& f : fields)
                if (f.name == name) f.name = newName;
        },
        name,
        [&](std::map<std::wstring, QvoString>& values) {
            auto entry = values.extract(std::wstring(name.GetString()));
            entry.key() = std::wstring(newName.GetString());
            values.insert(std::move(entry));
        });
}

bool LogObjectDataFieldDeleteTransaction(CDrawlibDoc* document, const QvoString& name) {
    CDrawModel* model = ModelOf(document);
    if (!model || !HasField(*model, name)) return false;
    return FieldStep(
        document, TransactionKind::kObjectDataFieldDelete,
        [&](std::vector<ObjectDataField>& fields) {
            std::erase_if(fields, [&](const ObjectDataField& f) { return f.name == name; });
        },
        name, [&](std::map<std::wstring, QvoString>& values) { values.erase(std::wstring(name.GetString())); });
}
