// What the reader of document.xml and its conversion of version 1 files
// share: the refusal with its reason and place, and the kept elements of
// newer files.
#pragma once

#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "DocEngine/DrawTypes.h"

namespace NativeXmlReading {

// A refusal of the file's content.
struct BadContent : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Refuses the element: "<element> (at byte N): <why>".
[[noreturn]] void Refuse(const pugi::xml_node& element, const std::string& why);

// The element as raw XML, to be written back unchanged; refused when it
// nests deeper than NativeXmlLimits::kMaxKeptDepth.
std::string Kept(const pugi::xml_node& element);

}  // namespace NativeXmlReading

namespace NativeXmlLegacy {

// Today's element of a version 1 node element ("text" was paragraph text);
// null for any other element.
const char* TodaysElement(std::string_view element);
// Children of a version 1 object element that ReadObject reads.
bool IsObjectPart(std::string_view element);
// Reads a version 1 object element's attributes and its fill, outline and
// curve nodes into `data` (its tree and object type already set, no
// identifier: the drawing gives each object its own),
// converted: matrix "a b c d e f", ellipse centre and radii, one rectangle
// radius, closed curves and "#rrggbb" colours.
void ReadObject(const pugi::xml_node& element, NodeData& data);

}  // namespace NativeXmlLegacy
