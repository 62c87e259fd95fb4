/*
 * Loads, saves and queries an XML document held in a shared pugixml document. Text is parsed as
 * UTF-8 into a temporary document and copied into the shared one only on success. Nodes are handed
 * out as a raw pugixml pointer paired with the shared document, which keeps the tree alive.
 * Loading, clearing or creating a root destroys the old nodes, so node handles taken before must
 * not be used afterwards.
 */
#include "Xml/WXmlDoc.h"

#include <cstdio>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "Utilities/File.h"
#include "Xml/XmlText.h"

using XmlText::Narrow;
using XmlText::Widen;

namespace {

QvoString DescribeParseError(const pugi::xml_parse_result& result, const std::string& text) {
    // Report line and column: offsets alone mean little to a user.
    size_t line = 1, column = 1;
    for (ptrdiff_t i = 0; i < result.offset && static_cast<size_t>(i) < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return QvoString::FromUtf8(std::string("XML error: ") + result.description() + " at line " +
                               std::to_string(line) + ", column " + std::to_string(column));
}

bool Parse(pugi::xml_document& target, const std::string& text, QvoString* error) {
    pugi::xml_parse_result result = target.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (result) return true;
    if (error) *error = DescribeParseError(result, text);
    return false;
}

}  // namespace

WXmlDoc::WXmlDoc() : m_doc(std::make_shared<pugi::xml_document>()) {}

bool WXmlDoc::LoadFromText(const QvoString& text, QvoString* error) {
    if (error) error->Empty();
    auto fresh = std::make_shared<pugi::xml_document>();
    if (!Parse(*fresh, Narrow(text), error)) return false;
    // Swap contents so copies of this handle see the new document.
    m_doc->reset(*fresh);
    return true;
}

bool WXmlDoc::LoadFromFile(const QvoString& path, QvoString* error) {
    if (error) error->Empty();
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    if (!in) {
        if (error) *error = QvoString(L"cannot open XML file \"") + path + L"\"";
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    auto fresh = std::make_shared<pugi::xml_document>();
    // The parser's message is collected even when the caller wants none, and kept apart so that
    // the path can go in front of it.
    QvoString parseError;
    if (!Parse(*fresh, content.str(), &parseError)) {
        if (error) *error = path + L": " + parseError;
        return false;
    }
    m_doc->reset(*fresh);
    return true;
}

bool WXmlDoc::SaveToFile(const QvoString& path, QvoString* error) const {
    if (error) error->Empty();
    std::ostringstream out;
    // save adds an XML declaration when the document has none of its own.
    m_doc->save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    // Replace the file only once the new content is complete.
    std::string why;
    if (!SystemIO::File::WriteAtomic(path, out.str(), &why)) {
        if (error) *error = QvoString(L"cannot write XML file \"") + path + L"\": " + QvoString::FromUtf8(why);
        return false;
    }
    return true;
}

QvoString WXmlDoc::ToString(bool indent) const {
    std::ostringstream out;
    m_doc->save(out, "  ", indent ? pugi::format_indent : pugi::format_raw, pugi::encoding_utf8);
    return Widen(out.str().c_str());
}

WXmlDoc WXmlDoc::FromText(const QvoString& text, QvoString* error) {
    WXmlDoc doc;
    // The result can be ignored because a failed load leaves the new document empty.
    doc.LoadFromText(text, error);
    return doc;
}

WXmlNode WXmlDoc::GetRootElement() const {
    // document_element skips anything at the top level that is not an element.
    pugi::xml_node root = m_doc->document_element();
    return root ? WXmlNode(m_doc, root.internal_object()) : WXmlNode();
}

WXmlNode WXmlDoc::GetDocumentNode() const { return WXmlNode(m_doc, m_doc->internal_object()); }

WXmlNode WXmlDoc::CreateRootElement(const QvoString& name) {
    // Checked before the reset, so an empty name keeps the present content.
    if (name.empty()) return {};
    m_doc->reset();
    pugi::xml_node root = m_doc->append_child(Narrow(name).c_str());
    return WXmlNode(m_doc, root.internal_object());
}

bool WXmlDoc::IsEmpty() const { return !m_doc->first_child(); }

void WXmlDoc::Clear() { m_doc->reset(); }

WXmlDoc WXmlDoc::Clone() const {
    WXmlDoc copy;
    // reset with a source copies the whole tree into the clone's own document; copying the WXmlDoc
    // itself would only share the pointer.
    copy.m_doc->reset(*m_doc);
    return copy;
}

WXmlNode WXmlDoc::SelectSingleNode(const QvoString& xpath, QvoString* error) const {
    return GetDocumentNode().SelectSingleNode(xpath, error);
}

std::vector<WXmlNode> WXmlDoc::SelectNodes(const QvoString& xpath, QvoString* error) const {
    return GetDocumentNode().SelectNodes(xpath, error);
}
