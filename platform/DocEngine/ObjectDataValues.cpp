/*
 * Reads and writes object values by field key, turning the key into a name because a node's data
 * map is indexed by name. Reads of a node's contents share one lookup that gives null for a
 * missing document, an empty handle or a node outside the model, and they then answer empty, zero
 * or false. Writing changes all its targets inside one transaction.
 */
#include "DocEngine/ObjectDataValues.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectDataChanges.h"
#include "DocEngine/ObjectDataFields.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocUtil/FormatTable.h"
#include "DocUtil/NumberFormat.h"

namespace {

CDrawModel* ModelOf(CDrawlibDoc* document) { return document ? document->GetDrawModel() : nullptr; }

const NodeData* DataOf(CDrawlibDoc* document, const WNodeHandle& node) {
    const CDrawModel* model = ModelOf(document);
    return model && node && model->Contains(node) ? model->GetData(node) : nullptr;
}

}  // namespace

std::map<std::uint16_t, QvoString> USDGetUserData(CDrawlibDoc* document, const WNodeHandle& node) {
    std::map<std::uint16_t, QvoString> values;
    const NodeData* data = DataOf(document, node);
    if (!data) return values;
    // Names that give key 0 are left out. If two names gave the same key, emplace would keep the
    // first in map order.
    for (const auto& [name, value] : data->extras->data)
        if (const std::uint16_t key = USDGetFieldNameKey(QvoString(name))) values.emplace(key, value);
    // Assignment, not emplace, lets the object's own name replace a map entry stored under the
    // same key.
    if (!data->name.IsEmpty()) values[USDGetFieldNameKey(L"Name")] = data->name;
    return values;
}

bool ObjectHasFieldValue(CDrawlibDoc* document, const WNodeHandle& node, std::uint16_t key) {
    const CDrawModel* model = ModelOf(document);
    // DataOf must come before the dereference of the model: it gives data only when the model
    // exists.
    return key && DataOf(document, node) && ObjectDataChanges::HasValue(*model, node, USDGetFieldName(document, key));
}

QvoString USDGetUserDataValueAsString(CDrawlibDoc* document, const WNodeHandle& node, std::uint16_t key) {
    const NodeData* data = DataOf(document, node);
    const QvoString name = USDGetFieldName(document, key);
    if (!data || name.IsEmpty()) return {};
    // This test precedes the map lookup, so a map entry called Name is never returned here.
    if (name == QvoString(L"Name")) return data->name;
    auto found = data->extras->data.find(std::wstring(name.GetString()));
    return found == data->extras->data.end() ? QvoString() : found->second;
}

QvoString USDGetFormattedUserDataValue(CDrawlibDoc* document, const WNodeHandle& node, std::uint16_t key,
                                       std::size_t longest) {
    QvoString text = USDGetUserDataValueAsString(document, node, key);
    USERDATA field;
    double number = 0;
    // Only a field with a number format whose text parses as a number is reformatted. Other text
    // passes through as typed.
    if (USDGetUserDataFieldInfo(document, key, field) && FMTGetFormatType(field.GetFormatId()) == kFormatNumber &&
        FMTStringToDouble(text, number))
        text = FMTFormatDouble(field.GetFormatId(), number);
    // The cut comes after formatting, so it may shorten a formatted number: with a limit of 3,
    // abcde becomes abc.
    return text.length() <= longest ? text : QvoString(text.view().substr(0, longest));
}

bool USDGetNodesUserDataFieldValueAsDouble(CDrawlibDoc* document, const WNodeHandle& node, std::uint16_t key,
                                           double& value) {
    // Presence is tested first, so an object without a value gives false with no attempt to parse
    // empty text.
    return ObjectHasFieldValue(document, node, key) &&
           FMTStringToDouble(USDGetUserDataValueAsString(document, node, key), value);
}

bool USDSaveModifiedFieldValue(CDrawlibDoc* document, std::uint16_t key, const QvoString& text, const WNodeHandle& node) {
    CDrawModel* model = ModelOf(document);
    USERDATA field;
    // The field with reserved id 1 is refused here, before a transaction is opened.
    if (!model || !USDGetUserDataFieldInfo(document, key, field) || USDGetReservedFieldKeyID(document, key) == 1)
        return false;
    // The selection is copied, so the loop runs over a fixed list while values are being set.
    const std::vector<WNodeHandle> nodes = node ? std::vector<WNodeHandle>{node} : model->GetSelection();
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kObjectData);
    if (!transaction) return false;
    bool changed = false;
    for (const WNodeHandle& target : nodes)
        if (model->Contains(target)) changed = ObjectDataChanges::SetValue(*model, target, field.GetName(), text) || changed;
    // An outermost transaction with no effect is cancelled rather than logged. A nested one goes
    // on to TRALogTransaction, though the function still returns false.
    if (!changed && transaction->manager->GetOpenDepth() == 1) {
        TRACancelTransaction(transaction);
        return false;
    }
    return TRALogTransaction(transaction) && changed;
}

std::uint32_t USDGetStaticID(CDrawlibDoc* document, const WNodeHandle& node) {
    const NodeData* data = DataOf(document, node);
    return data ? data->objectId : 0;
}

WNodeHandle USDGetSPNode(CDrawlibDoc* document, std::uint32_t staticId) {
    const CDrawModel* model = ModelOf(document);
    // Identifier 0 stands for no object and is answered without a search.
    return model && staticId ? model->FindObject(staticId) : WNodeHandle();
}
