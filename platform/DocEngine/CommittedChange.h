// The notice of a committed change of a drawing: a step logged, undone or
// redone, with the nodes it touched and where they lay before and after.
// Repaints, the macro recorder and the undo history all follow this one
// notice, so a change shows the same in every view whoever made it.
#pragma once

#include <optional>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Math/Rect.h"
#include "Strings/QvoString.h"

struct TouchedNode {
    WNodeHandle node;
    // The node's drawn box (outline included) in document coordinates;
    // empty where it drew nothing (not yet made, deleted, no geometry).
    std::optional<Math::Rect> before, after;
};

struct CommittedChange {
    enum Kind : int { Committed, Undone, Redone };
    Kind kind = Committed;
    int type = 0;  // the transaction kind of the step
    QvoString name;
    std::vector<TouchedNode> nodes;
    // A page, a layer or the document's root was touched: what it holds may
    // draw differently everywhere.
    bool structural = false;
};

class ICommittedChangeObserver {
public:
    virtual ~ICommittedChangeObserver() = default;
    virtual void OnCommittedChange(const CommittedChange& change) = 0;
};
