// An element (or the document node) of an XML document. A node shares
// ownership of its document, so it stays valid however it was reached. A
// default-constructed node is the null node: every query on it answers
// empty, every change on it does nothing and reports false.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Strings/QvoString.h"

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

class WXmlDoc;

class WXmlNode {
public:
    WXmlNode() = default;

    bool IsNull() const noexcept { return m_node == nullptr; }
    bool IsValid() const noexcept { return !IsNull(); }
    explicit operator bool() const noexcept { return !IsNull(); }

    QvoString GetName() const;
    // The concatenated text of the node's direct text children.
    QvoString GetText() const;
    bool SetText(const QvoString& text);

    bool HasAttribute(const QvoString& name) const;
    QvoString GetAttribute(const QvoString& name, const QvoString& fallback = QvoString()) const;
    bool SetAttribute(const QvoString& name, const QvoString& value);
    bool RemoveAttribute(const QvoString& name);
    // Sets the attribute to the source node's value of it, or to the fallback
    // when the source lacks it.
    bool CopyAttributeFrom(const WXmlNode& source, const QvoString& name, const QvoString& fallback = QvoString());
    // Name and value of every attribute, in document order.
    std::vector<std::pair<QvoString, QvoString>> GetAttributes() const;

    // Element children only; an empty name matches every element.
    WXmlNode GetFirstChild(const QvoString& name = QvoString()) const;
    WXmlNode GetNextSibling(const QvoString& name = QvoString()) const;
    std::vector<WXmlNode> GetChildren(const QvoString& name = QvoString()) const;
    WXmlNode GetParent() const;

    // Appends a new element child and answers it (null on a null node).
    WXmlNode AppendChild(const QvoString& name);
    // Appends a deep copy of another node (from any document).
    WXmlNode AppendCopy(const WXmlNode& source);
    bool RemoveChild(const WXmlNode& child);
    // A new element child placed before `before` (one of this node's
    // children); appended when `before` is null or not a child.
    WXmlNode InsertChildBefore(const QvoString& name, const WXmlNode& before);

    // A copy of this element in a document of its own (deep: with its
    // descendants; otherwise the element and its attributes only).
    WXmlNode Clone(bool deep = true) const;

    // XPath relative to this node; an invalid expression answers nothing and,
    // when asked, the parser's message.
    WXmlNode SelectSingleNode(const QvoString& xpath, QvoString* error = nullptr) const;
    std::vector<WXmlNode> SelectNodes(const QvoString& xpath, QvoString* error = nullptr) const;
    // The same with string variables bound by name ("$text" in the
    // expression), so outside text is never parsed as part of the query.
    using XPathVariables = std::vector<std::pair<QvoString, QvoString>>;
    WXmlNode SelectSingleNode(const QvoString& xpath, const XPathVariables& variables, QvoString* error = nullptr) const;
    std::vector<WXmlNode> SelectNodes(const QvoString& xpath, const XPathVariables& variables,
                                      QvoString* error = nullptr) const;

    // The node's markup (outer XML), without declaration; empty for the null node.
    QvoString ToString(bool indent = false) const;

    friend bool operator==(const WXmlNode& a, const WXmlNode& b) noexcept { return a.m_node == b.m_node; }

private:
    friend class WXmlDoc;
    WXmlNode(std::shared_ptr<pugi::xml_document> doc, pugi::xml_node_struct* node);
    WXmlNode Wrap(pugi::xml_node_struct* node) const;

    std::shared_ptr<pugi::xml_document> m_doc;
    pugi::xml_node_struct* m_node = nullptr;
};
