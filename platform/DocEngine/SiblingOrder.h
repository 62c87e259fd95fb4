// Ranks of siblings: each node of a child list carries a number that grows
// from the first child to the last, so the order of two nodes is found
// without walking their list. A new node takes a number between its
// neighbours'; when none is left between them, the parent's list is marked
// and renumbered as a whole the next time its order is asked, so a run of
// insertions at one place (a paste, an ungroup) costs one renumbering.
#pragma once

struct DrawNode;

namespace SiblingOrder {

// Ranks a node just linked between its neighbours.
void Rank(DrawNode* parent, DrawNode* node);
// Makes the ranks of the parent's children usable.
void Refresh(DrawNode* parent);

}  // namespace SiblingOrder
