// The element tree of object-data fields: each field names an element and
// the path of its parent element ("/"-separated), and the tree hangs the
// fields' keys under their elements so lists can indent and order them.
// Element names are held as name keys and compared ignoring case. The tree
// keeps no field data and never watches the document.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "DocEngine/UserData.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

class CMultiNode {
public:
    CMultiNode(std::uint16_t nameKey, CDrawlibDoc* document, CMultiNode* parent)
        : m_nameKey(nameKey), m_document(document), m_parent(parent) {}
    virtual ~CMultiNode() = default;

    std::uint16_t GetNameKey() const noexcept { return m_nameKey; }
    void SetNameKey(std::uint16_t key) noexcept { m_nameKey = key; }
    QvoString GetName() const;
    bool HasName(const QvoString& name) const;
    CMultiNode* GetParent() const noexcept { return m_parent; }
    const std::vector<std::unique_ptr<CMultiNode>>& GetChildren() const noexcept { return m_children; }
    const std::vector<std::uint16_t>& GetFieldKeys() const noexcept { return m_fieldKeys; }
    int GetDepth() const noexcept { return m_depth; }
    void SetDepth(int depth) noexcept { m_depth = depth; }

    CMultiNode* FindChild(const QvoString& name) const;
    // False for key 0 and for a key the node holds already.
    bool AddKey(std::uint16_t key);
    void RemoveKey(std::uint16_t key);
    bool HoldsKey(std::uint16_t key) const;
    // An existing child of the name takes the key (answering null);
    // otherwise a new child with the key is appended and answered.
    CMultiNode* AddChildWithKey(const QvoString& name, std::uint16_t key);
    CMultiNode* AddChild(const QvoString& name);
    // Deletes the child with its whole subtree.
    void RemoveChild(const CMultiNode* child);

private:
    std::uint16_t m_nameKey;
    std::vector<std::unique_ptr<CMultiNode>> m_children;
    std::vector<std::uint16_t> m_fieldKeys;
    int m_depth = 0;
    CDrawlibDoc* m_document;
    CMultiNode* m_parent;
};

class CHierarchicalList {
public:
    explicit CHierarchicalList(CDrawlibDoc* document = nullptr) : m_document(document) {}

    void Bind(CDrawlibDoc* document) noexcept { m_document = document; }
    CDrawlibDoc* GetDocument() const noexcept { return m_document; }
    void Clear() { m_roots.clear(); }
    bool IsEmpty() const noexcept { return m_roots.empty(); }
    const std::vector<std::unique_ptr<CMultiNode>>& GetRoots() const noexcept { return m_roots; }

    // Nonzero when it placed the key or made an element.
    int InsertField(const QvoString& parentPath, const QvoString& elementName, std::uint16_t fieldKey);
    // Takes the key out. An element that no other field names goes with its
    // sub-elements; one that others still name keeps them.
    void RemoveField(std::uint16_t key);
    // Follows a rename or an element change of one field.
    void UpdateField(const QvoString& newElementName, std::uint16_t oldKey, std::uint16_t newKey);
    // Whether the element has sub-elements; false for an element the tree
    // does not hold.
    bool ElementHasChildren(const QvoString& elementName, const QvoString& parentPath) const;
    // The keys deleting the field takes with it: the field itself and, when
    // no other field names its element, every field under that element.
    void CollectSubtreeKeys(const QvoString& elementName, const QvoString& parentPath, std::uint16_t fieldKey,
                            std::vector<std::uint16_t>& keysOut) const;
    void AssignIndents(std::vector<USERDATA>& fields);
    // Puts the fields in tree order; fields the tree does not reach follow in
    // their previous order, so every field stays exactly once.
    void ReorderFields(std::vector<USERDATA>& fields) const;
    // Moves fields whose parent path names no element under the root element;
    // with `logRepairs` each move is also an undoable definition change.
    void ValidateParentPaths(std::vector<USERDATA>& fields, CDrawlibDoc* document, bool logRepairs) const;
    // Validates and inserts every field; 0 (the tree unusable) when a field's
    // parent path equals its element name.
    int BuildFromFields(std::vector<USERDATA>& fields, bool logRepairs);

private:
    CMultiNode* FindNode(const QvoString& path, CMultiNode* node, bool exact, QvoString* rest) const;
    CMultiNode* SearchTree(const QvoString& path, bool exact, QvoString* rest = nullptr) const;
    CMultiNode* FindHolder(std::uint16_t key) const;
    CMultiNode* AddRootWithKey(const QvoString& name, std::uint16_t key);
    CMultiNode* AddRoot(const QvoString& name);
    // Removes `node` from its parent's children (or from the roots).
    void Detach(CMultiNode* node);

    std::vector<std::unique_ptr<CMultiNode>> m_roots;
    CDrawlibDoc* m_document;
};

// The label of the element that fields with a broken parent path move under.
QvoString ObjectDataRootElementLabel();
