/*
 * Keeps object data fields as a tree of elements, where a CMultiNode is one element holding the
 * keys of the fields that name it. BuildFromFields repairs the parent paths and inserts the fields
 * one after another; InsertField finds or creates the elements on the way. AssignIndents and
 * ReorderFields then carry the tree's depth and order back to a field list, and leave it unchanged
 * while the tree is empty. RemoveField and UpdateField start from a key through FindHolder. Nodes
 * are owned by their parent or by m_roots, so plain pointers to them last until the node or an
 * ancestor is detached.
 */
#include "AppFunctionalCore/ObjectData/HierarchicalList.h"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include "DocEngine/ObjectDataFields.h"
#include "DocEngine/ObjectDataLoggers.h"
#include "ResourceLib/Resources.h"

namespace {

constexpr const wchar_t* kRootElementLabel = L"222b0f44-9cd8-4ce8-add0-5a65c8cc79bd";

// A path's first element name and the text after it and one separator (a
// leading "/" is ignored): "/a/b/c" gives "a" and "b/c".
std::pair<QvoString, QvoString> SplitPath(const QvoString& path) {
    const size_t start = path.length() && path[0] == L'/' ? 1 : 0;
    const size_t slash = path.Find(L'/', start);
    // The last name has no separator after it and leaves an empty rest.
    if (slash == QvoString::npos) return {path.Mid(start), QvoString()};
    return {path.Mid(start, slash - start), path.Mid(slash + 1)};
}

QvoString Joined(const QvoString& parentPath, const QvoString& elementName) { return parentPath + L"/" + elementName; }

// The names of a path, in order, without empty ones.
std::vector<QvoString> PathNames(QvoString path) {
    std::vector<QvoString> names;
    while (!path.IsEmpty()) {
        auto [first, rest] = SplitPath(path);
        // A doubled slash gives an empty name: "//a" splits into "" and "a", and the first is
        // dropped.
        if (!first.IsEmpty()) names.push_back(first);
        path = rest;
    }
    return names;
}

// Parents come before their children and siblings keep their order, which is the order
// ReorderFields gives the fields.
void Walk(const CMultiNode& node, const std::function<void(const CMultiNode&)>& visit) {
    visit(node);
    for (const auto& child : node.GetChildren()) Walk(*child, visit);
}

}  // namespace

QvoString ObjectDataRootElementLabel() { return Framework::Resources::GetString(kRootElementLabel); }

// ---- CMultiNode ----

QvoString CMultiNode::GetName() const { return USDGetFieldName(m_document, m_nameKey); }

// Ignores case, so lookups take elements that differ in case alone as the same one.
bool CMultiNode::HasName(const QvoString& name) const { return GetName().EqualsNoCase(name.view()); }

CMultiNode* CMultiNode::FindChild(const QvoString& name) const {
    for (const auto& child : m_children)
        if (child->HasName(name)) return child.get();
    return nullptr;
}

// Key 0 stands for no field and is refused, as is a key already held; false means that nothing
// changed.
bool CMultiNode::AddKey(std::uint16_t key) {
    if (key == 0 || HoldsKey(key)) return false;
    m_fieldKeys.push_back(key);
    return true;
}

void CMultiNode::RemoveKey(std::uint16_t key) { std::erase(m_fieldKeys, key); }

bool CMultiNode::HoldsKey(std::uint16_t key) const {
    return std::find(m_fieldKeys.begin(), m_fieldKeys.end(), key) != m_fieldKeys.end();
}

// Null does not mean failure: an element of that name was already there and was offered the key
// instead.
CMultiNode* CMultiNode::AddChildWithKey(const QvoString& name, std::uint16_t key) {
    if (CMultiNode* existing = FindChild(name)) {
        existing->AddKey(key);
        return nullptr;
    }
    CMultiNode* child = AddChild(name);
    child->AddKey(key);
    return child;
}

// The vector holds pointers, so the returned node keeps its address when more children are added.
CMultiNode* CMultiNode::AddChild(const QvoString& name) {
    m_children.push_back(std::make_unique<CMultiNode>(USDGetFieldNameKey(name), m_document, this));
    return m_children.back().get();
}

// Destroys the child together with everything below it.
void CMultiNode::RemoveChild(const CMultiNode* child) {
    std::erase_if(m_children, [&](const std::unique_ptr<CMultiNode>& n) { return n.get() == child; });
}

// ---- CHierarchicalList ----

CMultiNode* CHierarchicalList::FindNode(const QvoString& path, CMultiNode* node, bool exact, QvoString* rest) const {
    // The first name must be the node's own; the remainder is then tried on its children. With a
    // tree of a over b, the path "/a/b/c" gives b and the rest "c" when not exact, and null when
    // exact.
    auto [first, remainder] = SplitPath(path);
    if (!node->HasName(first)) return nullptr;
    // Children are asked before the node settles for itself, so an inexact search goes as deep as
    // the names match.
    if (!node->GetChildren().empty() && !remainder.IsEmpty())
        for (const auto& child : node->GetChildren())
            if (CMultiNode* found = FindNode(remainder, child.get(), exact, rest)) return found;
    if (exact && !remainder.IsEmpty()) return nullptr;
    if (rest) *rest = remainder;
    return node;
}

CMultiNode* CHierarchicalList::SearchTree(const QvoString& path, bool exact, QvoString* rest) const {
    for (const auto& root : m_roots)
        if (CMultiNode* found = FindNode(path, root.get(), exact, rest)) return found;
    return nullptr;
}

CMultiNode* CHierarchicalList::FindHolder(std::uint16_t key) const {
    CMultiNode* holder = nullptr;
    std::function<bool(CMultiNode&)> search = [&](CMultiNode& node) {
        // The comma stores the holder and then returns true, which ends the search on every level
        // above.
        if (node.HoldsKey(key)) return holder = &node, true;
        for (const auto& child : node.GetChildren())
            if (search(*child)) return true;
        return false;
    };
    for (const auto& root : m_roots)
        if (search(*root)) break;
    return holder;
}

CMultiNode* CHierarchicalList::AddRoot(const QvoString& name) {
    m_roots.push_back(std::make_unique<CMultiNode>(USDGetFieldNameKey(name), m_document, nullptr));
    return m_roots.back().get();
}

CMultiNode* CHierarchicalList::AddRootWithKey(const QvoString& name, std::uint16_t key) {
    for (const auto& root : m_roots)
        if (root->HasName(name)) {
            root->AddKey(key);
            return nullptr;
        }
    CMultiNode* root = AddRoot(name);
    root->AddKey(key);
    return root;
}

// The node is destroyed here with its sub-elements, so the caller must not use the pointer
// afterwards.
void CHierarchicalList::Detach(CMultiNode* node) {
    if (CMultiNode* parent = node->GetParent()) parent->RemoveChild(node);
    else std::erase_if(m_roots, [&](const std::unique_ptr<CMultiNode>& n) { return n.get() == node; });
}

// Enters a field's key at its element and creates what is missing on the way. Under a parent path,
// 0 means that the element already existed; its key has been offered to it all the same.
int CHierarchicalList::InsertField(const QvoString& parentPath, const QvoString& elementName, std::uint16_t key) {
    if (parentPath.IsEmpty()) {
        for (const auto& root : m_roots)
            if (root->HasName(elementName)) return root->AddKey(key) ? 1 : 0;
        AddRootWithKey(elementName, key);
        return 1;
    }
    // The inexact search succeeds as soon as a root bears the path's first name, so the first such
    // root takes the field.
    for (const auto& root : m_roots) {
        QvoString rest;
        CMultiNode* node = FindNode(parentPath, root.get(), false, &rest);
        if (!node) continue;
        // With only a in the tree and the parent path "/a/b", the rest is "b": b is created
        // without a key and can gain one when its own field is inserted.
        for (const QvoString& name : PathNames(rest)) {
            CMultiNode* next = node->FindChild(name);
            node = next ? next : node->AddChild(name);
        }
        return node->AddChildWithKey(elementName, key) ? 1 : 0;
    }
    // No root bears the first name, so the path starts a new one. A path without names, such as
    // "/", makes the element itself the root.
    const std::vector<QvoString> names = PathNames(parentPath);
    CMultiNode* node = AddRoot(names.empty() ? elementName : names.front());
    if (names.empty()) {
        node->AddKey(key);
        return 1;
    }
    // The first name has become the root. The others need no lookup, as nothing is below a new
    // root yet.
    for (size_t i = 1; i < names.size(); ++i) node = node->AddChild(names[i]);
    node->AddChildWithKey(elementName, key);
    return 1;
}

void CHierarchicalList::RemoveField(std::uint16_t key) {
    CMultiNode* node = FindHolder(key);
    if (!node) return;
    // The holder has at least this key, so a size of 1 means that no other field names the
    // element: it goes, sub-elements included.
    if (node->GetFieldKeys().size() <= 1) Detach(node);
    else node->RemoveKey(key);  // the element stays for its other fields, with its sub-elements
}

// Follows a field whose element name or key changed. What happens depends on whether other fields
// share the element and whether the new name is already taken beside it.
void CHierarchicalList::UpdateField(const QvoString& newElementName, std::uint16_t oldKey, std::uint16_t newKey) {
    CMultiNode* node = FindHolder(oldKey);
    if (!node) return;
    CMultiNode* parent = node->GetParent();
    if (!node->HasName(newElementName)) {
        // Other fields still use the old name, so just this key moves to an element of the new
        // name; the sub-elements stay behind.
        if (node->GetFieldKeys().size() > 1) {
            node->RemoveKey(oldKey);
            if (parent) parent->AddChildWithKey(newElementName, newKey);
            else AddRootWithKey(newElementName, newKey);
            return;
        }
        // A sibling that already bears the new name takes the key, and the old element is dropped
        // with what lies below it.
        if (parent) {
            if (CMultiNode* sibling = parent->FindChild(newElementName)) {
                sibling->AddKey(newKey);
                Detach(node);
                return;
            }
        }
        // Renaming in place keeps the sub-elements and the position among the siblings.
        node->SetNameKey(USDGetFieldNameKey(newElementName));
    }
    // Reached after a rename in place or when the name still matches; the new key goes to the end
    // of the element's keys.
    if (oldKey != newKey) {
        node->RemoveKey(oldKey);
        node->AddKey(newKey);
    }
}

bool CHierarchicalList::ElementHasChildren(const QvoString& elementName, const QvoString& parentPath) const {
    const CMultiNode* node = SearchTree(Joined(parentPath, elementName), true);
    return node && !node->GetChildren().empty();
}

void CHierarchicalList::CollectSubtreeKeys(const QvoString& elementName, const QvoString& parentPath,
                                           std::uint16_t fieldKey, std::vector<std::uint16_t>& keysOut) const {
    const CMultiNode* top = SearchTree(Joined(parentPath, elementName), true);
    if (!top) return;
    if (top->HoldsKey(fieldKey) && top->GetFieldKeys().size() > 1) {
        keysOut.push_back(fieldKey);  // others still name the element: its sub-elements stay theirs
        return;
    }
    // With a holding 5 and its child b holding 6 and 7, asking for 5 gives 5, 6, 7. Had a held 8
    // as well, the branch above would have given 5 alone.
    Walk(*top, [&](const CMultiNode& node) {
        if (node.HoldsKey(fieldKey)) keysOut.push_back(fieldKey);
        else keysOut.insert(keysOut.end(), node.GetFieldKeys().begin(), node.GetFieldKeys().end());
    });
}

// Roots get depth 1, so c at "/a/b/c" gets 3. A field is matched to a key by its name, and one
// without an element keeps its indent.
void CHierarchicalList::AssignIndents(std::vector<USERDATA>& fields) {
    std::function<void(CMultiNode&, int)> assign = [&](CMultiNode& node, int depth) {
        node.SetDepth(depth);
        for (std::uint16_t key : node.GetFieldKeys()) {
            const QvoString name = USDGetFieldName(m_document, key);
            auto field = std::find_if(fields.begin(), fields.end(), [&](const USERDATA& f) { return f.GetName() == name; });
            if (field != fields.end()) field->SetIndentValue(depth);
        }
        for (const auto& child : node.GetChildren()) assign(*child, depth + 1);
    };
    for (const auto& root : m_roots) assign(*root, 1);
}

void CHierarchicalList::ReorderFields(std::vector<USERDATA>& fields) const {
    std::vector<USERDATA> ordered;
    // Marks the fields already copied, so that none enters the new order twice.
    std::vector<bool> placed(fields.size(), false);
    for (const auto& root : m_roots)
        Walk(*root, [&](const CMultiNode& node) {
            for (std::uint16_t key : node.GetFieldKeys()) {
                const QvoString name = USDGetFieldName(m_document, key);
                for (size_t i = 0; i < fields.size(); ++i) {
                    if (placed[i] || fields[i].GetName() != name) continue;
                    placed[i] = true;
                    ordered.push_back(fields[i]);
                    break;
                }
            }
        });
    // No field matched an element: the list stays as it is.
    if (ordered.empty()) return;
    // Fields without an element follow at the end in their old order, so the list keeps its
    // length.
    for (size_t i = 0; i < fields.size(); ++i)
        if (!placed[i]) ordered.push_back(fields[i]);
    fields = std::move(ordered);
}

void CHierarchicalList::ValidateParentPaths(std::vector<USERDATA>& fields, CDrawlibDoc* document, bool logRepairs) const {
    if (!document || fields.size() < 2) return;
    auto lessNoCase = [](const QvoString& a, const QvoString& b) { return a.CompareNoCase(b.view()) < 0; };
    std::set<QvoString, decltype(lessNoCase)> known(lessNoCase);
    // Collects the full path of every field first, so a parent may come later in the list than its
    // children.
    for (const USERDATA& field : fields) known.insert(Joined(field.GetParentName(), field.GetElementName()));
    const QvoString underRoot = L"/" + ObjectDataRootElementLabel();
    for (USERDATA& field : fields) {
        const QvoString& parent = field.GetParentName();
        if (parent.IsEmpty()) continue;
        // Each ancestor must be a field's element too: for "/a/b" the loop looks up "/a", and the
        // test after it "/a/b". The search starts at 1 to pass the leading slash.
        bool valid = true;
        for (size_t slash = parent.Find(L'/', 1); valid && slash != QvoString::npos; slash = parent.Find(L'/', slash + 1))
            valid = known.count(parent.Left(slash)) != 0;
        if (valid && known.count(parent)) continue;
        if (parent == underRoot) continue;  // already there: nothing to repair
        field.SetParentName(underRoot);
        if (!logRepairs) continue;
        // The stored definition is read back and changed in its parent alone, so the rest of it is
        // logged as it stands in the document. The key is given twice because the field's name
        // does not change.
        const std::uint16_t key = USDFindFieldNameKey(document, field.GetName());
        USERDATA stored;
        if (!key || !USDGetUserDataFieldInfo(document, key, stored)) continue;
        stored.SetParentName(underRoot);
        LogObjectDataFieldDefTransaction(document, key, key, stored);
    }
}

// The repair must come first, because InsertField would create elements without keys for parents
// that no field defines. The result is that of the last insertion, or 1 for an empty list.
int CHierarchicalList::BuildFromFields(std::vector<USERDATA>& fields, bool logRepairs) {
    ValidateParentPaths(fields, m_document, logRepairs);
    int result = 1;
    for (const USERDATA& field : fields) {
        // A field whose parent equals its own element ends the build with 0; the fields before it
        // are already in the tree.
        if (field.GetParentName() == field.GetElementName()) return 0;
        result = InsertField(field.GetParentName(), field.GetElementName(), USDGetFieldNameKey(field.GetName()));
    }
    return result;
}
