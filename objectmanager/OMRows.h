// The rows of the object manager's tree: one record per page, layer or
// object shown (or per pseudo row that shows a part of its parent), kept
// in depth-first order with each row's subtree size and parent distance.
#pragma once

#include <cstddef>
#include <cstdint>

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

namespace ObjectManager {

// No row; also the virtual root above the level-1 rows.
inline constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

// The bits of a row's state words: the control is shown, it is on, it can
// be changed. 7 is on, 5 off; 0 means no control.
enum StateBits : std::uint32_t { STATE_SHOWN = 1, STATE_ON = 2, STATE_CHANGEABLE = 4 };
inline constexpr std::uint32_t kStateOn = STATE_SHOWN | STATE_ON | STATE_CHANGEABLE;
inline constexpr std::uint32_t kStateOff = STATE_SHOWN | STATE_CHANGEABLE;

// The tree node types a row can show, and the object types of pseudo rows.
enum RowKind : int { ROW_PAGE = 18, ROW_LAYER = 19 };

// The name of a row whose label is not yet made (one shared text).
inline const QvoString& DefaultRowName() {
    static const QvoString name(L"Unnamed");
    return name;
}

struct RowRecord {
    std::size_t index = kNoRow;
    QvoString name = DefaultRowName();
    // Pseudo rows carry their label here; a non-empty text marks one.
    QvoString pseudoText;
    QvoString lensText;
    QvoString tooltip;
    int treeNodeType = -1;
    int objectType = -1;
    std::uint32_t level = 1;
    bool present = true;
    bool selectable = true;
    bool expanded = false;
    bool hasChildren = true;
    std::uint32_t visibility = kStateOn;
    std::uint32_t lock = kStateOff;
    std::uint32_t printing = 0;
    // The layer's display colour in bits 8 to 31 (0xRRGGBB00) above the state.
    std::uint32_t layerColor = 0;
    std::uint32_t lens = 0;
    std::uint32_t frozenLens = 0;
    std::uint32_t effects = 0;
    bool selected = false;
    WNodeHandle node;

    bool IsPseudo() const noexcept { return !pseudoText.IsEmpty(); }
    bool IsPage() const noexcept { return treeNodeType == ROW_PAGE; }
    bool IsLayer() const noexcept { return treeNodeType == ROW_LAYER; }
};

struct RowEntry {
    RowEntry(const WNodeHandle& node, RowRecord&& row, std::size_t distance)
        : key(node), record(std::move(row)), parentDistance(distance), expanded(record.expanded) {}

    WNodeHandle key;  // null for pseudo rows
    RowRecord record;
    std::size_t subtreeSize = 1;     // this row and every row below it
    std::size_t parentDistance = 0;  // rows back to the parent (index + 1 for level-1 rows)
    bool expanded = false;           // the row's children are shown
};

}  // namespace ObjectManager
