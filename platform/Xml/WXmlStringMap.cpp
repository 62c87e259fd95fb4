/*
 * Reads a string file with pugixml into a map keyed by group and name, which then answers lookups
 * without touching the file again.
 */
#include "Xml/WXmlStringMap.h"

#include <pugixml.hpp>


bool WXmlStringMap::Load(const QvoString& path, QvoString* error) {
    // Emptied before parsing, so a failed load also drops the strings of an earlier one.
    m_strings.clear();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(path.ToUtf8().c_str());
    if (!parsed) {
        if (error) *error = QvoString::FromUtf8(parsed.description());
        return false;
    }
    // A missing root gives a null node and no iterations: Load then succeeds with no strings.
    for (pugi::xml_node group : doc.child("StringMap").children("Group")) {
        const QvoString groupName = QvoString::FromUtf8(group.attribute("name").value());
        for (pugi::xml_node entry : group.children("String"))
            m_strings[{groupName, QvoString::FromUtf8(entry.attribute("name").value())}] =
                QvoString::FromUtf8(entry.text().get());
    }
    return true;
}

QvoString WXmlStringMap::GetLocalizedString(const QvoString& group, const QvoString& name) const {
    const auto found = m_strings.find({group, name});
    return found == m_strings.end() ? QvoString() : found->second;
}
