// The pick tool: a click selects the topmost object under the pointer (or
// clears the selection on empty space), a drag from empty space selects the
// objects the marquee encloses, a drag from an object moves the selection.
// Each gesture is one transaction. The nudge commands move the selection by
// the document's nudge distances, each as one transaction.
#pragma once

#include <cstdint>
#include <optional>

#include "Tools/ToolDrawState.h"
#include "Tools/ToolStateIds.h"

class CPickState : public ToolDrawState {
public:
    static constexpr GUID kStateId = ToolStateIds::kPick;
    // Device pixels around the pointer that still hit an object.
    static constexpr int kHitTolerancePixels = 3;

    // The nudge commands: left, right, up, down; super and micro nudges
    // the same four from their own first codes (34736 is none).
    static constexpr uint32_t kNudgeLeft = 34732, kSuperNudgeLeft = 34737, kMicroNudgeLeft = 34741;
    static constexpr uint32_t kMicroNudgeDown = 34744;

    void GetStateId(GUID& id) const override { id = kStateId; }
    bool OnMessage(const StateMessage& msg) override;

    // The offset (document units) a nudge command moves by in the document;
    // none for another code, or for a super or micro nudge whose multiple or
    // divisor is 0.
    static std::optional<DocumentPoint> NudgeOffset(uint32_t code, const CDrawlibDoc& document);

protected:
    bool OnPress(const PointerDrag& drag, CDrawlibDoc& document) override;
    void OnRelease(const PointerDrag& drag, CDrawlibDoc& document) override;
    // While an object is dragged: the move's offset in the status bar.
    void OnDragMove(const PointerDrag& drag) override;
    void OnCancel() override { m_pressed = WNodeHandle(); }

private:
    void SelectOnly(CDrawlibDoc& document, const WNodeHandle& node);
    // A shift-click: the object joins the selection, or leaves it when it was selected.
    void ToggleSelected(CDrawlibDoc& document, const WNodeHandle& node);
    void SelectEnclosed(CDrawlibDoc& document, const PointerDrag& drag);
    void MoveSelection(CDrawlibDoc& document, const PointerDrag& drag, const WNodeHandle& grabbed);
    // The selection's unlocked objects moved by the offset, one transaction.
    static void MoveSelectedBy(CDrawlibDoc& document, double dx, double dy);

    WNodeHandle m_pressed;  // the object the press hit; null: empty space
};
