// Feedback objects: drawn over a view's pixels by its object manager, in
// z-order, each time the view paints. A registered object that changes calls
// Changed() (SetForceDirty(true) does), and the manager repaints the area it
// covered and the area it covers now.
#pragma once

#include <memory>

#include "TransientDraw/Geometry.h"
#include "TransientDraw/IView.h"
#include "TransientDraw/PenStyle.h"
#include "TransientDraw/Surface.h"

namespace Transient {

class IObjectMgr;

// How Display is asked to draw.
enum DisplayType : int {
    kDisplayNormal = 0,
    kDisplayMeasure = 1,  // on a surface that only measures the drawn area
};

class IObject {
public:
    virtual ~IObject() = default;
    // Draws the object; false when it could not.
    virtual bool Display(ISurface* surface, int displayType) = 0;
    virtual bool GetDirtyState() const = 0;
    virtual void ResetDirtyFlag() = 0;
    // Higher z-orders are drawn over lower ones.
    virtual int GetZorder() const = 0;
    virtual void OnObjectRegistered(IObjectMgr* manager) = 0;
    virtual void OnObjectUnregistered(IObjectMgr* manager) = 0;
    // Hidden objects are neither drawn nor measured.
    virtual bool IsVisible() const { return true; }
};

class WBaseObject : public IObject {
public:
    WBaseObject() = default;
    explicit WBaseObject(const CPenStyle& pen) : m_pen(pen) {}
    // With the view's pen override; `overrideBrush` lets it colour fills too.
    WBaseObject(IPenStyleOverride* penOverride, bool overrideBrush)
        : m_penOverride(penOverride), m_overrideBrush(overrideBrush) {}
    // A registered object leaves its manager.
    ~WBaseObject() override;
    WBaseObject(const WBaseObject&) = delete;
    WBaseObject& operator=(const WBaseObject&) = delete;

    bool GetDirtyState() const override { return m_dirty; }
    void ResetDirtyFlag() override { m_dirty = false; }
    int GetZorder() const override { return m_zOrder; }
    void OnObjectRegistered(IObjectMgr* manager) override { m_manager = manager; }
    void OnObjectUnregistered(IObjectMgr* manager) override {
        if (m_manager == manager) m_manager = nullptr;
    }
    bool IsVisible() const override { return m_shown; }

    void SetPenStyleOverride(IPenStyleOverride* penOverride);
    void SetPenStyleSPtr(std::shared_ptr<const CPenStyle> pen);
    void SetBrushStyleSPtr(std::shared_ptr<const CBrushStyle> brush);
    void SetPenStyle(const CPenStyle& pen) { SetPenStyleSPtr(std::make_shared<const CPenStyle>(pen)); }
    void SetBrushStyle(const CBrushStyle& brush) { SetBrushStyleSPtr(std::make_shared<const CBrushStyle>(brush)); }
    // True marks the object for drawing again and repaints it when registered.
    void SetForceDirty(bool dirty);
    // Takes effect at the next paint.
    void SetZorder(int zOrder) { m_zOrder = zOrder; }
    // The object's anchor in logical coordinates (what it means is the object's).
    void SetPosition(LPoint position);
    LPoint GetPosition() const { return m_position; }
    void Show(bool show, bool redraw);
    void Show(bool show) { Show(show, true); }
    virtual int GetWidth() const { return 0; }
    virtual int GetHeight() const { return 0; }
    void SetCurrentView(IView* view) { m_view = view; }
    IView* GetCurrentView() const { return m_view; }
    IObjectMgr* GetManager() const { return m_manager; }

protected:
    // The pen to draw with: the view's override while it overrides, else the object's own.
    CPenStyle EffectivePen() const;
    CBrushStyle EffectiveBrush() const;
    // Marks the object dirty and asks its manager to repaint it.
    void Changed();

private:
    IObjectMgr* m_manager = nullptr;
    IPenStyleOverride* m_penOverride = nullptr;
    bool m_overrideBrush = false;
    std::shared_ptr<const CPenStyle> m_penShared;
    std::shared_ptr<const CBrushStyle> m_brushShared;
    CPenStyle m_pen = DefaultSurfaceStyle::kQZBlackPen;
    IView* m_view = nullptr;
    LPoint m_position{};
    int m_zOrder = 0;
    bool m_dirty = false;
    bool m_shown = true;
};

}  // namespace Transient
