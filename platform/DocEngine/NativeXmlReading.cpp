/*
 * Supports reading document.xml in two ways. Refuse turns a content problem into a BadContent
 * exception naming the element and its byte offset, and Kept turns an element into raw UTF-8 text
 * after a depth check. Kept walks the subtree first, so too deep an element throws before any text
 * is produced.
 */
#include "DocEngine/NativeXmlReading.h"

#include "DocEngine/NativeXml.h"

namespace NativeXmlReading {

namespace {

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

// Finds whether any element below the start nests deeper than the limit.
struct DepthCheck : pugi::xml_tree_walker {
    bool tooDeep = false;
    // The kept element counts as level 1, so its children, at depth 0, are level 2. With a limit
    // of 3, depth 1 passes (1 + 2 = 3) and depth 2 is refused. Returning false ends the walk at
    // the first element that is too deep.
    bool for_each(pugi::xml_node& node) override {
        // depth() counts from the kept element's children at 0.
        if (node.type() == pugi::node_element && depth() + 2 > NativeXmlLimits::kMaxKeptDepth) tooDeep = true;
        return !tooDeep;
    }
};

}  // namespace

void Refuse(const pugi::xml_node& element, const std::string& why) {
    throw BadContent(std::string(element.name()) + " (at byte " + std::to_string(element.offset_debug()) + "): " + why);
}

std::string Kept(const pugi::xml_node& element) {
    DepthCheck check;
    // A pugi node is a light handle, so this copies no XML; it only gives the non-const traverse a
    // non-const handle.
    pugi::xml_node copy = element;
    copy.traverse(check);
    if (check.tooDeep) Refuse(element, "an element of a newer version nested deeper than " +
                                           std::to_string(NativeXmlLimits::kMaxKeptDepth) + " levels");
    StringWriter out;
    element.print(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.text;
}

}  // namespace NativeXmlReading
