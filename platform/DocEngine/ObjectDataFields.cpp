/*
 * Looks up a document's object-data fields and keeps the table that turns field names into small
 * numeric keys. The fields come from the root node of the document's model, whereas the key table
 * is shared by the whole process and guarded by a mutex. Lookups by key therefore take two steps:
 * the table turns the key into a name, and the document's list is searched for that name. The
 * listing calls are built on USDEnumUserDataFields, whose visitor answers true to go on.
 */
#include "DocEngine/ObjectDataFields.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"

namespace {

// Null when there is no document, model or root, which callers treat like a document without
// fields. Otherwise it points into the root's own list.
const std::vector<ObjectDataField>* FieldsOf(CDrawlibDoc* document) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* root = model ? model->GetData(model->GetRoot()) : nullptr;
    return root ? &root->extras->fields : nullptr;
}

// Keys are handed out in order of first use and never taken back, so the
// names vector maps a key back to its name (key - 1).
struct KeyTable {
    std::mutex lock;
    std::unordered_map<std::wstring, std::uint16_t> keys;
    std::vector<std::wstring> names;
};

KeyTable& Keys() {
    static KeyTable table;
    return table;
}

}  // namespace

// Asking for an unknown name registers it, so a key says nothing about whether a document has such
// a field.
std::uint16_t USDGetFieldNameKey(const QvoString& name) {
    if (name.IsEmpty()) return 0;
    KeyTable& table = Keys();
    // Held from the search to the insertion, so two threads asking for the same new name cannot
    // give it two keys.
    std::lock_guard guard(table.lock);
    const std::wstring text(name.GetString());
    if (auto found = table.keys.find(text); found != table.keys.end()) return found->second;
    // The highest key is 65535, the largest 16-bit value. One more name would wrap round to 0,
    // which means no key.
    if (table.names.size() >= 0xFFFF) return 0;
    table.names.push_back(text);
    // Taken after the name is added: the first name gets key 1, the second key 2.
    const auto key = static_cast<std::uint16_t>(table.names.size());
    table.keys.emplace(text, key);
    return key;
}

// The name is given a key only once the document is found to hold the field, so a failed search
// adds nothing to the table.
std::uint16_t USDFindFieldNameKey(CDrawlibDoc* document, const QvoString& name) {
    std::uint16_t key = 0;
    USDEnumUserDataFields(document, [&](const ObjectDataField& field, std::size_t) {
        if (field.name != name) return true;
        key = USDGetFieldNameKey(name);
        return false;
    });
    return key;
}

// The list is walked in place, so a visitor must not add or remove fields of the document.
void USDEnumUserDataFields(CDrawlibDoc* document,
                           const std::function<bool(const ObjectDataField& field, std::size_t index)>& visitor) {
    const std::vector<ObjectDataField>* fields = FieldsOf(document);
    if (!fields) return;
    for (std::size_t i = 0; i < fields->size(); ++i)
        if (!visitor((*fields)[i], i)) return;
}

QvoString USDGetFieldName(CDrawlibDoc*, std::uint16_t key, std::size_t longest) {
    KeyTable& table = Keys();
    std::lock_guard guard(table.lock);
    // Besides 0, this refuses keys above the number of names handed out so far.
    if (key == 0 || key > table.names.size()) return {};
    const std::wstring& name = table.names[key - 1u];
    // With longest 4, "Price" comes back as "Pric"; a shorter name is returned whole.
    return QvoString(name.substr(0, std::min(longest, name.size())).c_str());
}

int USDGetReservedFieldNameID(CDrawlibDoc*, const QvoString& name) {
    if (name == QvoString(L"PXAStaticID")) return 1;
    if (name == QvoString(L"Name")) return 2;
    return 0;
}

int USDGetReservedFieldKeyID(CDrawlibDoc* document, std::uint16_t key) {
    return key ? USDGetReservedFieldNameID(document, USDGetFieldName(document, key)) : 0;
}

bool USDGetUserDataFieldInfo(CDrawlibDoc* document, std::uint16_t key, USERDATA& record) {
    const std::vector<ObjectDataField>* fields = FieldsOf(document);
    if (!fields || !key) return false;
    // An unassigned key gives an empty name here, and a key known only from another document gives
    // a name this list lacks.
    const QvoString name = USDGetFieldName(document, key);
    auto found = std::find_if(fields->begin(), fields->end(), [&](const ObjectDataField& f) { return f.name == name; });
    if (found == fields->end()) return false;
    record = USERDATA(*found);
    return true;
}

std::map<std::uint16_t, USERDATA> USDGetUserDataFieldList(CDrawlibDoc* document) {
    std::map<std::uint16_t, USERDATA> list;
    USDEnumUserDataFields(document, [&](const ObjectDataField& field, std::size_t) {
        // A field that can get no key is left out, and emplace keeps the first field if a name
        // occurs twice. The map runs in key order, which need not be the order of the fields.
        if (const std::uint16_t key = USDGetFieldNameKey(field.name)) list.emplace(key, USERDATA(field));
        return true;
    });
    return list;
}

// A result of 0 does not prove that there are no fields, since their sort orders may themselves be
// 0.
std::uint32_t USDGetLastSortOrderIndex(CDrawlibDoc* document) {
    std::uint32_t last = 0;
    USDEnumUserDataFields(document, [&](const ObjectDataField& field, std::size_t) {
        last = std::max(last, field.sortOrder);
        return true;
    });
    return last;
}

std::vector<QvoString> USDGetAllPossibleTargets(CDrawlibDoc* document) {
    // Placed in the list first, the general target also takes part in the duplicate check, so a
    // field naming it does not add it again.
    std::vector<QvoString> targets{QvoString(USERDATA::m_kszNonTransGeneral)};
    USDEnumUserDataFields(document, [&](const ObjectDataField& field, std::size_t) {
        const bool known = std::any_of(targets.begin(), targets.end(),
                                       [&](const QvoString& t) { return TargetsAreEqual(t, field.target); });
        if (!field.target.IsEmpty() && !known) targets.push_back(field.target);
        return true;
    });
    return targets;
}

QvoString USDGetUserDataElementList(CDrawlibDoc* document) {
    std::vector<QvoString> elements;
    USDEnumUserDataFields(document, [&](const ObjectDataField& field, std::size_t) {
        // The first spelling wins: the element names "Cost", "cost" and "Size" give "Cost,Size".
        const bool known = std::any_of(elements.begin(), elements.end(),
                                       [&](const QvoString& e) { return e.EqualsNoCase(field.elementName.view()); });
        if (!field.elementName.IsEmpty() && !known) elements.push_back(field.elementName);
        return true;
    });
    std::wstring joined;
    for (const QvoString& element : elements) {
        if (!joined.empty()) joined += L',';
        joined += element.GetString();
    }
    return QvoString(joined.c_str());
}

bool USDUserDataHasElement(CDrawlibDoc* document, const QvoString& elementName) {
    bool found = false;
    USDEnumUserDataFields(document, [&](const ObjectDataField& field, std::size_t) {
        // Overwritten at each visit, but the walk stops at the first match, so a true result is
        // never lost.
        found = field.elementName.EqualsNoCase(elementName.view());
        return !found;
    });
    return found;
}
