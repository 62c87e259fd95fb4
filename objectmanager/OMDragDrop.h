// Dragging rows of the object manager onto other rows: the rows a drag
// carries, where the drop marker goes, the refusal rules, the kind of each
// drop and the drop itself. Objects are restacked, regrouped or moved to
// another layer or page, layers move between pages (and become master
// layers on the master page, or stop being ones), pages are reordered;
// each drop is one undo step, and a refused or failed drop changes nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "DocEngine/WNodeHandle.h"

class QZObjectManager;
class WQZDoc;
namespace QvoClip { class DataObject; }

namespace ObjectManager {

// Where a drop goes relative to its target row.
enum DropMode : std::uint32_t { DROP_NONE = 0, DROP_ONTO = 1, DROP_AFTER = 2, DROP_BEFORE = 3 };

// What a drop does.
enum DropKind : int {
    DROP_REFUSED = 0,
    DROP_RESTACK = 1,          // in front of or behind the target
    DROP_LAYER_MOVE = 2,       // layers beside a layer or onto a page
    DROP_TO_LAYER = 3,         // objects onto a layer or page
    DROP_GROUP_WITH = 4,       // objects grouped with the target, or into a target group
    DROP_OUT_OF_GROUP = 5,     // objects taken out of their group beside the target
    DROP_PAGE_MOVE = 6,
    DROP_MASTER_LAYER = 7,     // a layer onto the master page
    DROP_LEAVE_AND_GROUP = 8,  // out of their group and grouped with the target
};

// The one-byte payload a row drag offers: the rows themselves are the
// docker's selection, so the data only says that the drag is of rows.
std::shared_ptr<QvoClip::DataObject> MakeRowDragPayload();

class WOMDragDrop {
public:
    WOMDragDrop(QZObjectManager& model, WQZDoc& document) : m_model(model), m_document(document) {}

    // Offers the payload for the drag that begins (the framework's drag loop
    // runs in the tree control); the operation set is the selection's.
    std::shared_ptr<QvoClip::DataObject> StartDrag();
    // Whether the mode changed.
    bool SetDropMode(const std::uint32_t& mode);
    std::uint32_t GetDropMode() const noexcept { return m_dropMode; }
    // The indentation of the drop marker at the row (kNoRow: the list's end).
    std::uint32_t GetDropLevel(std::size_t index) const;
    // Works out whether a drop on the row in the current mode is allowed.
    void UpdateDropFeedback(std::size_t index);
    bool IsDropAllowed() const noexcept { return m_dropAllowed; }
    bool IsDropForbidden(std::size_t targetIndex) const;
    // The rows the drag carries: the selected rows that share the anchor's
    // shown parent, kind and physical parent.
    void BuildOperationSet(const std::vector<std::size_t>& selected);
    const std::vector<std::size_t>& GetOperationSet() const noexcept { return m_operationSet; }
    DropKind ClassifyDrop(const WNodeHandle& target) const;
    WNodeHandle ResolveDropTarget(const WNodeHandle& target) const;
    bool IsDropRefused(const WNodeHandle& target, const WNodeHandle& source) const;
    // Performs the drop on the row; the mode and the operation set are reset
    // whatever happens.
    bool Drop(std::size_t targetIndex);
    virtual ~WOMDragDrop() = default;

protected:
    // Makes the drop's changes inside its step; false or an exception gives
    // them all back.
    virtual bool RunKind(DropKind kind, const WNodeHandle& target);
    WNodeHandle CarriedNode() const;
    std::vector<WNodeHandle> CarriedNodes() const;

private:
    bool LeavesGroup(const WNodeHandle& target) const;
    // Drops beside or into a container's members, which are the container's own.
    bool IsCradletDropRefused(const WNodeHandle& target) const;
    bool SelectionSharesParent() const;
    void Reset();

    // The drop kinds (OMDropOperations.cpp), inside the drop's one step.
    bool ArrangeBeside(const WNodeHandle& target, bool inFront);
    bool MoveSelectionToLayer(const WNodeHandle& layer, const WNodeHandle& anchor);
    bool MoveLayerDrop(const WNodeHandle& target);
    bool MoveLayerToMasterPage(const WNodeHandle& layer);
    bool GroupWithTarget(const WNodeHandle& target);
    bool MoveOutOfGroup(const WNodeHandle& target);
    bool LeaveGroupAndGroupWithTarget(const WNodeHandle& target);
    bool MovePage(const WNodeHandle& target);
    // A group left with fewer than two members gives way to the one left.
    void DissolveIfSingle(const WNodeHandle& group);

    QZObjectManager& m_model;
    WQZDoc& m_document;
    std::uint32_t m_dropMode = DROP_NONE;
    std::vector<std::size_t> m_operationSet;  // ascending rows
    bool m_dropAllowed = false;
};

}  // namespace ObjectManager
