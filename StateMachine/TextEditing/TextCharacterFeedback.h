// What the character states draw over the view: the nodes of the edited
// text's characters (filled when selected) with its two spacing markers,
// and the dotted preview of a drag.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "TransientDraw/Object.h"
#include "TransientDraw/ObjectMgr.h"

class IDrawViewComponent;

class CharacterNodesFeedback : public Transient::WBaseObject {
public:
    // Half the side of a node's square, in pixels.
    static constexpr int kNodeHalfPixels = 2;
    CharacterNodesFeedback(IDrawViewComponent& view, const WNodeHandle& text);
    bool Display(Transient::ISurface* surface, int displayType) override;
    // The characters or their selection changed.
    void Update() { SetForceDirty(true); }

private:
    IDrawViewComponent& m_view;
    WNodeHandle m_text;
};

// A feedback object registered with a view's transient object manager
// while it lives.
template <class Object>
class RegisteredFeedback {
public:
    template <class... Args>
    explicit RegisteredFeedback(std::shared_ptr<Transient::IObjectMgr> manager, Args&&... args)
        : m_object(std::forward<Args>(args)...), m_manager(std::move(manager)) {
        if (m_manager) m_manager->RegisterObject(&m_object);
    }
    ~RegisteredFeedback() {
        if (m_manager) m_manager->UnregisterObject(&m_object);
    }
    RegisteredFeedback(const RegisteredFeedback&) = delete;
    RegisteredFeedback& operator=(const RegisteredFeedback&) = delete;
    Object* operator->() { return &m_object; }
    const Object& operator*() const { return m_object; }

private:
    Object m_object;
    std::shared_ptr<Transient::IObjectMgr> m_manager;
};

// The dotted pens of the drags' previews.
inline constexpr Transient::CPenStyle kDragPreviewPen{RGB(0, 0, 255), Transient::CPenStyle::kDotted};
inline constexpr Transient::CPenStyle kSpacingPreviewPen{RGB(0, 160, 255), Transient::CPenStyle::kDotted};

// Dotted outlines (document coordinates), drawn moved by an offset.
class DragPreview : public Transient::WBaseObject {
public:
    explicit DragPreview(const Transient::CPenStyle& pen);
    bool Display(Transient::ISurface* surface, int displayType) override;
    void SetShapes(std::vector<std::vector<Transient::LPoint>> shapes, bool closed);
    void SetOffset(double dx, double dy);
    const std::vector<std::vector<Transient::LPoint>>& Shapes() const { return m_shapes; }

private:
    std::vector<std::vector<Transient::LPoint>> m_shapes;
    bool m_closed = true;
    double m_dx = 0, m_dy = 0;
};
