// The pick tool: a click selects the topmost object under the pointer (or
// clears the selection on empty space), a drag from empty space selects the
// objects the marquee encloses, a drag from an object moves the selection.
// Each gesture is one transaction.
#pragma once

#include "Tools/ToolDrawState.h"
#include "Tools/ToolStateIds.h"

class CPickState : public ToolDrawState, public IDragSnapObjects {
public:
    static constexpr GUID kStateId = ToolStateIds::kPick;
    // Device pixels around the pointer that still hit an object.
    static constexpr int kHitTolerancePixels = 3;

    void GetStateId(GUID& id) const override { id = kStateId; }

    // The selection box's own gestures, which the layers above the tools
    // know: a press that a marker takes (true: it took the press, so no
    // pick drag begins) and a click on the one selected object (which
    // switches the box's mode). Null: none.
    using MarkerPressHook = bool (*)(IDrawViewComponent* view, int x, int y);
    using ReclickHook = void (*)(IDrawViewComponent* view);
    static void SetMarkerPressHook(MarkerPressHook hook) noexcept;
    static void SetReclickHook(ReclickHook hook) noexcept;

    // While an object is dragged: what the move carries (the selection, or
    // the grabbed object that a move selects alone).
    std::vector<WNodeHandle> GetObjectsInDrag() const override;

protected:
    bool OnPress(const PointerDrag& drag, CDrawlibDoc& document) override;
    void OnRelease(const PointerDrag& drag, CDrawlibDoc& document) override;
    // While an object is dragged: the move's offset in the status bar.
    void OnDragMove(const PointerDrag& drag) override;
    void OnCancel() override {
        m_pressed = WNodeHandle();
        m_carried.clear();
    }

private:
    void SelectOnly(CDrawlibDoc& document, const WNodeHandle& node);
    // A shift-click: the object joins the selection, or leaves it when it was selected.
    void ToggleSelected(CDrawlibDoc& document, const WNodeHandle& node);
    void SelectEnclosed(CDrawlibDoc& document, const PointerDrag& drag);
    void MoveSelection(CDrawlibDoc& document, const PointerDrag& drag, const WNodeHandle& grabbed);

    WNodeHandle m_pressed;  // the object the press hit; null: empty space
    std::vector<WNodeHandle> m_carried;  // what a move of m_pressed carries
};
