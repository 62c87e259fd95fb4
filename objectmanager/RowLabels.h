// What the rows of the object manager say: the label of a page, layer or
// object, the clone suffix, the fill and outline details, the lens name and
// the tooltip.
#pragma once

#include "DocEngine/EffectRecords.h"
#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

class WQZDoc;

namespace ObjectManager {

// The node's label by its kind; empty for a null node or a node of no kind
// a row shows.
QvoString NodeLabel(const WQZDoc& document, const WNodeHandle& node);
// NodeLabel, the clone suffix, then (with `showProperties`) the details in
// name form.
QvoString FullLabel(const WQZDoc& document, const WNodeHandle& node, bool showProperties);
// Appends the fill and outline details: " - fill, outline" in name form,
// "fill<br>outline" in tooltip form; nothing for structural nodes.
void AppendDetails(const WQZDoc& document, const WNodeHandle& node, QvoString& text, bool tooltipForm);
// The engine's one-line description of the node alone (its name or kind).
QvoString ObjectDescription(const WQZDoc& document, const WNodeHandle& node);
// The details as they would be appended, without the separators' first part.
QvoString TooltipText(const WQZDoc& document, const WNodeHandle& node, const QvoString& label);

// The name of a lens by its kind (a tint lens by its mode); empty for no
// lens and for kinds and modes without a name.
QvoString LensText(const KBN_LENS& lens);

}  // namespace ObjectManager
