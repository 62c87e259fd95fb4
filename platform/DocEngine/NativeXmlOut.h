// XML text as the native writer makes it: one element a line, indented two
// spaces a level, attributes in the order given, values escaped so every
// character reads back as it was; kept elements of newer files go in raw.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class NativeXmlOut {
public:
    // Starts an element inside the open one (its attributes follow).
    void Open(const char* name);
    void Attribute(const char* name, std::string_view value);
    // Ends the element opened last.
    void Close();
    // A whole element, written as it is, on a line of its own.
    void Raw(std::string_view element);
    std::string Take();

private:
    void EndStartTag();
    void NewLine();

    std::string m_text;
    std::vector<const char*> m_open;
    bool m_inStartTag = false;
};
