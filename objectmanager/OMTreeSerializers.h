// The description of one object manager row for the tree control: a
// "navComposite" element whose container holds the row's items (caption,
// expand button, thumbnail, show, lock and print toggles, layer colour,
// lens icon, effects toggle), cloned from one of ten templates and filled
// from the row's record. Serialisers read the rows and never change the
// document.
#pragma once

#include <array>
#include <memory>

#include "Xml/WXmlDoc.h"
#include "Xml/WXmlNode.h"
#include "objectmanager/OMRows.h"

namespace ObjectManager {

class WOMModel;

// T0 empty row; T1/T2 page with/without children; T3/T4 layer; T5/T6
// group without/with lens or effects; T7 object; T8 effect entry; T9
// object with lens or effects.
struct TreeItemTemplates {
    WXmlDoc document;
    std::array<WXmlNode, 10> templates;
};

// Builds every template not yet built; the set lives as long as the process.
TreeItemTemplates& BuildTreeItemTemplates();

// The row's subtree holds more than the row and the row is open.
bool IsEntryExpanded(const WOMModel& list, std::size_t index);

class IObjectSerializer {
public:
    virtual ~IObjectSerializer() = default;
    // A new, detached item for the row (inside the list: the caller's word).
    virtual WXmlNode Serialize(const WOMModel& list, std::size_t index) = 0;
};

// The serialiser for the row's kind; null entry: the empty row's.
std::unique_ptr<IObjectSerializer> CreateObjectSerializer(const RowRecord* entry);

// The container's own attributes: its type, id, index, selection, borders.
void SetListItemAttributes(const WOMModel& list, std::size_t index, WXmlNode& item);

// The whole request for a row: an empty row past the end or on any failure.
WXmlNode SerializeRow(const WOMModel& list, std::size_t index);

}  // namespace ObjectManager
