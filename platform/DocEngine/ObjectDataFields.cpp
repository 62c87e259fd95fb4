#include "DocEngine/ObjectDataFields.h"

#include <mutex>
#include <string>
#include <unordered_map>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"

namespace {

const std::vector<ObjectDataField>* FieldsOf(CDrawlibDoc* document) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* root = model ? model->GetData(model->GetRoot()) : nullptr;
    return root ? &root->extras->fields : nullptr;
}

}  // namespace

std::uint16_t USDGetFieldNameKey(const QvoString& name) {
    if (name.IsEmpty()) return 0;
    static std::mutex lock;
    static std::unordered_map<std::wstring, std::uint16_t> keys;
    std::lock_guard guard(lock);
    const std::wstring text(name.GetString());
    if (auto found = keys.find(text); found != keys.end()) return found->second;
    if (keys.size() >= 0xFFFF) return 0;
    const auto key = static_cast<std::uint16_t>(keys.size() + 1);
    keys.emplace(text, key);
    return key;
}

std::uint16_t USDFindFieldNameKey(CDrawlibDoc* document, const QvoString& name) {
    std::uint16_t key = 0;
    USDEnumUserDataFields(document, [&](const ObjectDataField& field, std::size_t) {
        if (field.name != name) return true;
        key = USDGetFieldNameKey(name);
        return false;
    });
    return key;
}

void USDEnumUserDataFields(CDrawlibDoc* document,
                           const std::function<bool(const ObjectDataField& field, std::size_t index)>& visitor) {
    const std::vector<ObjectDataField>* fields = FieldsOf(document);
    if (!fields) return;
    for (std::size_t i = 0; i < fields->size(); ++i)
        if (!visitor((*fields)[i], i)) return;
}

QvoString USDGetFieldName(CDrawlibDoc* document, std::size_t index, std::size_t longest) {
    const std::vector<ObjectDataField>* fields = FieldsOf(document);
    if (!fields || index >= fields->size()) return {};
    const QvoString& name = (*fields)[index].name;
    return name.length() <= longest ? name : QvoString(std::wstring(name.view().substr(0, longest)).c_str());
}

int USDGetReservedFieldNameID(CDrawlibDoc*, const QvoString& name) {
    if (name == QvoString(L"PXAStaticID")) return 1;
    if (name == QvoString(L"Name")) return 2;
    return 0;
}
