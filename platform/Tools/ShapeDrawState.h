// The rectangle and ellipse tools: a drag spans the shape's box, which is
// created on the document's active layer and selected, as one transaction.
// A drag shorter than the click threshold, or with no width or height,
// creates nothing.
#pragma once

#include "Tools/ObjectGeometry.h"
#include "Tools/ToolDrawState.h"
#include "Tools/ToolStateIds.h"

class ShapeDrawState : public ToolDrawState {
public:
    // The outline every new shape starts with.
    static Outline NewObjectOutline();

protected:
    // The new object filling `box`.
    virtual NodeData MakeShape(const DocumentRect& box) const = 0;
    virtual QvoString TransactionName() const = 0;

    bool OnPress(const PointerDrag& drag, CDrawlibDoc& document) override;
    void OnRelease(const PointerDrag& drag, CDrawlibDoc& document) override;
    // While the box is dragged: its size in the status bar.
    void OnDragMove(const PointerDrag& drag) override;

    // What every new shape starts with: no fill and a thin black outline.
    static NodeData NewObject(ObjectType type);
};

class CRectangleState : public ShapeDrawState {
public:
    static constexpr GUID kStateId = ToolStateIds::kRectangle;
    void GetStateId(GUID& id) const override { id = kStateId; }

protected:
    NodeData MakeShape(const DocumentRect& box) const override;
    QvoString TransactionName() const override { return L"Create Rectangle"; }
};

class CEllipseState : public ShapeDrawState {
public:
    static constexpr GUID kStateId = ToolStateIds::kEllipse;
    void GetStateId(GUID& id) const override { id = kStateId; }

protected:
    NodeData MakeShape(const DocumentRect& box) const override;
    QvoString TransactionName() const override { return L"Create Ellipse"; }
};
