/*
 * Reads, edits and queries one XML node through a raw pugixml pointer, with a shared pointer that
 * keeps its document alive. Names and values are narrowed on the way into pugixml and widened on
 * the way out. A null handle is a normal value: reads on it give empty results or the fallback,
 * edits fail, and navigation gives another null handle, so calls can be chained. The XPath
 * overloads all end in the SelectNodes that takes variables.
 */
#include "Xml/WXmlNode.h"

#include <pugixml.hpp>
#include <sstream>

#include "Xml/XmlText.h"

using XmlText::Narrow;
using XmlText::Widen;

WXmlNode::WXmlNode(std::shared_ptr<pugi::xml_document> doc, pugi::xml_node_struct* node)
    : m_doc(std::move(doc)), m_node(node) {}

// The new handle shares this node's document. A null pointer, which pugixml gives for a failed or
// empty lookup, becomes a handle without a document.
WXmlNode WXmlNode::Wrap(pugi::xml_node_struct* node) const {
    return node ? WXmlNode(m_doc, node) : WXmlNode();
}

namespace {
pugi::xml_node Node(pugi::xml_node_struct* n) { return pugi::xml_node(n); }

// An empty name matches any element; text, comments and other node kinds never match.
bool Matches(const pugi::xml_node& n, const std::string& name) {
    return n.type() == pugi::node_element && (name.empty() || name == n.name());
}
}  // namespace

QvoString WXmlNode::GetName() const { return m_node ? Widen(Node(m_node).name()) : QvoString(); }

QvoString WXmlNode::GetText() const {
    if (!m_node) return {};
    std::string text;
    // Joins the direct text and CDATA children only: "<a>x<b>y</b>z</a>" gives "xz".
    for (pugi::xml_node child : Node(m_node).children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    return Widen(text.c_str());
}

bool WXmlNode::SetText(const QvoString& text) {
    if (!m_node || Node(m_node).type() != pugi::node_element) return false;
    return Node(m_node).text().set(Narrow(text).c_str());
}

bool WXmlNode::HasAttribute(const QvoString& name) const {
    return m_node && Node(m_node).attribute(Narrow(name).c_str());
}

QvoString WXmlNode::GetAttribute(const QvoString& name, const QvoString& fallback) const {
    if (!m_node) return fallback;
    pugi::xml_attribute a = Node(m_node).attribute(Narrow(name).c_str());
    // The fallback stands in for a missing attribute only; one that is present but empty gives an
    // empty string.
    return a ? Widen(a.value()) : fallback;
}

bool WXmlNode::SetAttribute(const QvoString& name, const QvoString& value) {
    if (!m_node || name.empty() || Node(m_node).type() != pugi::node_element) return false;
    pugi::xml_node n = Node(m_node);
    std::string key = Narrow(name);
    pugi::xml_attribute a = n.attribute(key.c_str());
    // Appends only when the name is absent, so an existing attribute keeps its place and is not
    // doubled.
    if (!a) a = n.append_attribute(key.c_str());
    return a && a.set_value(Narrow(value).c_str());
}

bool WXmlNode::RemoveAttribute(const QvoString& name) {
    return m_node && Node(m_node).remove_attribute(Narrow(name).c_str());
}

std::vector<std::pair<QvoString, QvoString>> WXmlNode::GetAttributes() const {
    std::vector<std::pair<QvoString, QvoString>> result;
    if (!m_node) return result;
    for (pugi::xml_attribute a : Node(m_node).attributes()) result.emplace_back(Widen(a.name()), Widen(a.value()));
    return result;
}

bool WXmlNode::CopyAttributeFrom(const WXmlNode& source, const QvoString& name, const QvoString& fallback) {
    // When the source is null or lacks the attribute, the fallback is written here, replacing any
    // value already present.
    return SetAttribute(name, source.GetAttribute(name, fallback));
}

WXmlNode WXmlNode::Clone(bool deep) const {
    if (!m_node) return {};
    // The copy gets a document of its own, which its handle keeps alive, so later edits on either
    // side do not affect the other.
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_node copy;
    if (deep) {
        copy = doc->append_copy(Node(m_node));
    } else {
        copy = doc->append_child(Node(m_node).name());
        // A shallow copy takes the name and attributes but no children, so the text is left out
        // too.
        for (pugi::xml_attribute a : Node(m_node).attributes()) copy.append_copy(a);
    }
    return copy ? WXmlNode(doc, copy.internal_object()) : WXmlNode();
}

WXmlNode WXmlNode::GetFirstChild(const QvoString& name) const {
    if (!m_node) return {};
    std::string key = Narrow(name);
    for (pugi::xml_node child : Node(m_node).children())
        if (Matches(child, key)) return Wrap(child.internal_object());
    return {};
}

WXmlNode WXmlNode::GetNextSibling(const QvoString& name) const {
    if (!m_node) return {};
    std::string key = Narrow(name);
    // Starts after this node, so repeating the call with the name given to GetFirstChild visits
    // the matching children in document order.
    for (pugi::xml_node s = Node(m_node).next_sibling(); s; s = s.next_sibling())
        if (Matches(s, key)) return Wrap(s.internal_object());
    return {};
}

std::vector<WXmlNode> WXmlNode::GetChildren(const QvoString& name) const {
    std::vector<WXmlNode> result;
    if (!m_node) return result;
    std::string key = Narrow(name);
    for (pugi::xml_node child : Node(m_node).children())
        if (Matches(child, key)) result.push_back(Wrap(child.internal_object()));
    return result;
}

WXmlNode WXmlNode::GetParent() const {
    if (!m_node) return {};
    // The root element's parent is the document node, whose own parent is null.
    return Wrap(Node(m_node).parent().internal_object());
}

WXmlNode WXmlNode::AppendChild(const QvoString& name) {
    if (!m_node || name.empty()) return {};
    return Wrap(Node(m_node).append_child(Narrow(name).c_str()).internal_object());
}

WXmlNode WXmlNode::AppendCopy(const WXmlNode& source) {
    if (!m_node || !source.m_node) return {};
    // The source may belong to another document; the copy is made in this one and the source stays
    // as it was.
    return Wrap(Node(m_node).append_copy(Node(source.m_node)).internal_object());
}

WXmlNode WXmlNode::InsertChildBefore(const QvoString& name, const WXmlNode& before) {
    if (!m_node || name.empty()) return {};
    // A null `before`, or one that is not a direct child of this node, puts the new element at the
    // end.
    if (!before.m_node || Node(before.m_node).parent() != Node(m_node)) return AppendChild(name);
    return Wrap(Node(m_node).insert_child_before(Narrow(name).c_str(), Node(before.m_node)).internal_object());
}

bool WXmlNode::RemoveChild(const WXmlNode& child) {
    if (!m_node || !child.m_node) return false;
    // pugixml refuses a node that is not a direct child. A removed node is destroyed with its
    // subtree, so handles to it or its descendants must not be used again.
    return Node(m_node).remove_child(Node(child.m_node));
}

WXmlNode WXmlNode::SelectSingleNode(const QvoString& xpath, QvoString* error) const {
    return SelectSingleNode(xpath, XPathVariables(), error);
}

std::vector<WXmlNode> WXmlNode::SelectNodes(const QvoString& xpath, QvoString* error) const {
    return SelectNodes(xpath, XPathVariables(), error);
}

WXmlNode WXmlNode::SelectSingleNode(const QvoString& xpath, const XPathVariables& variables, QvoString* error) const {
    // Evaluates the full set and takes its first entry, so this costs as much as SelectNodes.
    std::vector<WXmlNode> nodes = SelectNodes(xpath, variables, error);
    return nodes.empty() ? WXmlNode() : nodes.front();
}

std::vector<WXmlNode> WXmlNode::SelectNodes(const QvoString& xpath, const XPathVariables& variables,
                                            QvoString* error) const {
    std::vector<WXmlNode> result;
    if (error) error->Empty();
    if (!m_node) return result;
    std::string query_text = Narrow(xpath);
    try {
        // The query refers to these variables, so the set is declared first and outlives it.
        // Values are bound as strings and need no quoting: with v bound to it's, @t=$v compares
        // correctly despite the apostrophe.
        pugi::xpath_variable_set bound;
        for (const auto& [name, value] : variables)
            if (!bound.set(Narrow(name).c_str(), Narrow(value).c_str())) {
                if (error) *error = L"cannot bind the variable " + name;
                return result;
            }
        pugi::xpath_query query(query_text.c_str(), variables.empty() ? nullptr : &bound);
        // Reached with a bad query only when pugixml is built without exceptions; otherwise the
        // constructor throws and the handler below reports it.
        if (!query) {
            if (error) *error = Widen(query.result().description());
            return result;
        }
        for (const pugi::xpath_node& found : query.evaluate_node_set(Node(m_node))) {
            // An attribute match has no node of its own, so its owning element is returned. The
            // query @* on an element with two attributes therefore gives that element twice.
            pugi::xml_node n = found.node() ? found.node() : found.parent();
            if (n) result.push_back(Wrap(n.internal_object()));
        }
    } catch (const pugi::xpath_exception& e) {
        // Also reached by a valid expression that does not yield nodes, such as count(b).
        if (error) *error = Widen(e.what());
        result.clear();
    }
    return result;
}

QvoString WXmlNode::ToString(bool indent) const {
    if (!m_node) return {};
    std::ostringstream out;
    unsigned flags = indent ? pugi::format_indent : pugi::format_raw;
    // Prints this node and its subtree; unlike save on a document, print adds no XML declaration.
    Node(m_node).print(out, "  ", flags);
    return Widen(out.str().c_str());
}
