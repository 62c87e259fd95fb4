/*
 * Numbers the children of a node so that siblings can be compared by `order`: Rank fits a node
 * into a gap, and Refresh respaces a list whose gap ran out.
 */
#include "DocEngine/SiblingOrder.h"

#include <cstdint>
#include <limits>

#include "DocEngine/DrawNode.h"

namespace SiblingOrder {

namespace {

using DrawNodeStore::AtOrNull;

// Ranks lie in [kLowest, kHighest]; appending leaves this much room.
constexpr std::uint64_t kLowest = 1, kHighest = std::numeric_limits<std::uint64_t>::max() - 1;
constexpr std::uint64_t kStep = std::uint64_t{1} << 32;

}  // namespace

void Rank(DrawNode* parent, DrawNode* node) {
    // The neighbours' numbers cannot be relied on until Refresh has run.
    if (parent->state & NODE_RANKS_STALE) return;
    DrawNode* prev = AtOrNull(node->prev);
    DrawNode* next = AtOrNull(node->next);
    const std::uint64_t low = prev ? prev->order : kLowest - 1;    // exclusive
    const std::uint64_t high = next ? next->order : kHighest + 1;  // exclusive
    // Bounds 10 and 11 leave no number between them; 10 and 13 give 10 + 3 / 2 = 11.
    if (high - low < 2) parent->state |= NODE_RANKS_STALE;
    else if (!next && high - low > kStep) node->order = low + kStep;
    else if (!prev && high - low > kStep) node->order = high - kStep;
    else node->order = low + (high - low) / 2;
}

void Refresh(DrawNode* parent) {
    if (!(parent->state & NODE_RANKS_STALE)) return;
    std::uint64_t rank = 0;
    for (DrawNode* child = AtOrNull(parent->first); child; child = AtOrNull(child->next)) child->order = rank += kStep;
    parent->state &= ~NODE_RANKS_STALE;
}

}  // namespace SiblingOrder
