// The selection's handles over a view: the eight handles of the document's
// selection box and its centre mark, drawn as a transient object of the
// view. Scale mode shows filled squares, rotate mode rotation marks at the
// corners and skew arrows on the edges, mode 4 nothing.
#pragma once

#include <memory>

#include "PickTool/SelectionBoxShape.h"
#include "TransientDraw/ObjectMgr.h"

namespace PickTool {

class TransientSelectionHandles : public Transient::WBaseObject {
public:
    // Drawn above the document's feedback, below the cross hair.
    static constexpr int kZOrder = 60;
    // Half the side of a scale handle, in device pixels at the normal scale.
    static constexpr int kHandleHalfSize = 3;

    TransientSelectionHandles();
    ~TransientSelectionHandles() override;

    // Reads the document's selection box and shows it over the view,
    // registered with the view's object manager; showing again redraws it.
    void Show(CDrawlibDoc* document, Transient::IView* view, const std::shared_ptr<Transient::IObjectMgr>& manager);
    // Takes the handles off the view.
    void Hide();
    bool IsShown() const { return m_manager && m_manager->IsObjectRegistered(this); }
    const SelectionBoxShape& GetShape() const { return m_shape; }

    bool Display(Transient::ISurface* surface, int displayType) override;

private:
    SelectionBoxShape m_shape;
    // The view's marker scale when shown: drawing never calls back into a view that may be gone.
    double m_scale = 1.0;
    std::shared_ptr<Transient::IObjectMgr> m_manager;
};

}  // namespace PickTool
