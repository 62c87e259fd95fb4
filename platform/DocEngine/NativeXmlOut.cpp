/*
 * Builds XML in one growing string. Open leaves the start tag unfinished so attributes can follow;
 * the next child, raw element or Close finishes it. The stack of open names sets the indentation
 * and supplies the end tags, so each Close needs an element still open.
 */
#include "DocEngine/NativeXmlOut.h"

namespace {

void AppendEscaped(std::string& text, std::string_view value) {
    size_t plain = 0;
    auto flush = [&](size_t upTo) {
        text.append(value.data() + plain, upTo - plain);
        plain = upTo + 1;
    };
    for (size_t i = 0; i < value.size(); ++i) {
        // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and taken for control
        // characters.
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c >= 0x20 && c != '&' && c != '<' && c != '>' && c != '"') continue;
        flush(i);
        switch (c) {
        case '&': text += "&amp;"; break;
        case '<': text += "&lt;"; break;
        case '>': text += "&gt;"; break;
        case '"': text += "&quot;"; break;
        // XML parsers turn a raw line end or tab in an attribute into a space; a reference such as
        // &#10; survives.
        default:  // line ends, tabs and other control characters, as references
            text += "&#";
            text += std::to_string(c);
            text += ';';
            break;
        }
    }
    text.append(value.data() + plain, value.size() - plain);
}

}  // namespace

void NativeXmlOut::NewLine() {
    if (!m_text.empty()) m_text += '\n';
    m_text.append(2 * m_open.size(), ' ');
}

void NativeXmlOut::EndStartTag() {
    if (m_inStartTag) m_text += '>';
    m_inStartTag = false;
}

void NativeXmlOut::Open(const char* name) {
    EndStartTag();
    NewLine();
    m_text += '<';
    m_text += name;
    // Only the pointer is kept, so the name must stay valid until the matching Close.
    m_open.push_back(name);
    m_inStartTag = true;
}

void NativeXmlOut::Attribute(const char* name, std::string_view value) {
    m_text += ' ';
    m_text += name;
    m_text += "=\"";
    AppendEscaped(m_text, value);
    m_text += '"';
}

void NativeXmlOut::Close() {
    const char* name = m_open.back();
    m_open.pop_back();
    if (m_inStartTag) {
        m_text += "/>";
        m_inStartTag = false;
        return;
    }
    NewLine();
    m_text += "</";
    m_text += name;
    m_text += '>';
}

void NativeXmlOut::Raw(std::string_view element) {
    EndStartTag();
    NewLine();
    m_text += element;
}

std::string NativeXmlOut::Take() {
    m_text += '\n';
    return std::move(m_text);
}
