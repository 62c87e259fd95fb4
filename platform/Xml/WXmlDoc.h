// An XML document. Copies share one document (handle semantics); Clone()
// makes an independent copy. Loading never throws: a failure leaves the
// document as it was and answers false with a message that names the
// problem and its position.
#pragma once

#include <memory>

#include "Strings/QvoString.h"
#include "Xml/WXmlNode.h"

class WXmlDoc {
public:
    WXmlDoc();

    // Parses text (UTF-8 semantics of the wide text); "<?xml version='1.0'?><placeholderData/>" style.
    bool LoadFromText(const QvoString& text, QvoString* error = nullptr);
    bool LoadFromFile(const QvoString& path, QvoString* error = nullptr);
    // Writes the whole document, with declaration, as UTF-8.
    bool SaveToFile(const QvoString& path, QvoString* error = nullptr) const;
    // The whole document as text, with declaration.
    QvoString ToString(bool indent = false) const;

    // A document made from text, or an empty document when the text is not XML.
    static WXmlDoc FromText(const QvoString& text, QvoString* error = nullptr);

    // The root element (null when the document is empty).
    WXmlNode GetRootElement() const;
    // The document node itself (parent of the root element).
    WXmlNode GetDocumentNode() const;
    // Replaces the content with a single new root element and answers it.
    WXmlNode CreateRootElement(const QvoString& name);
    bool IsEmpty() const;
    void Clear();

    WXmlDoc Clone() const;

    // XPath from the document node.
    WXmlNode SelectSingleNode(const QvoString& xpath, QvoString* error = nullptr) const;
    std::vector<WXmlNode> SelectNodes(const QvoString& xpath, QvoString* error = nullptr) const;

private:
    std::shared_ptr<pugi::xml_document> m_doc;
};
