// The dotted outline of the objects the pointer highlights over a view: one
// dotted rectangle around each highlighted object's bounding box, drawn as
// a transient object of the view's object manager.
#pragma once

#include <memory>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "TransientDraw/ObjectMgr.h"

class CDrawlibDoc;

namespace PickTool {

// How UpdateOutline changes the outline.
enum SEL_OUTLINE_SHOW_MODE : int {
    SEL_OUTLINE_HIDE = 0,    // (for the view) hide, or take one object out
    SEL_OUTLINE_ADD = 1,     // outline the object as well
    SEL_OUTLINE_SINGLE = 2,  // outline the object alone
};

class TransientDottedSelectionOutline : public Transient::WBaseObject {
public:
    // Under the selection handles.
    static constexpr int kZOrder = 40;

    explicit TransientDottedSelectionOutline(std::shared_ptr<Transient::IObjectMgr> manager);
    ~TransientDottedSelectionOutline() override;

    // Adds the document's object (mode 1) or makes it the only one (mode 2);
    // a node already outlined is redrawn where it lies now.
    void UpdateOutline(int mode, Transient::IView* view, CDrawlibDoc* document, const WNodeHandle& node);
    void RemoveOutline(const WNodeHandle& node);
    // Outlines nothing.
    void Reset();
    // Puts the outline on the view, or takes it off.
    void Show();
    void Hide();
    bool IsShown() const { return m_manager && m_manager->IsObjectRegistered(this); }
    bool IsEmpty() const { return m_nodes.empty(); }
    const std::vector<WNodeHandle>& GetNodes() const { return m_nodes; }

    bool Display(Transient::ISurface* surface, int displayType) override;

private:
    std::shared_ptr<Transient::IObjectMgr> m_manager;
    CDrawlibDoc* m_document = nullptr;
    std::vector<WNodeHandle> m_nodes;
};

}  // namespace PickTool
