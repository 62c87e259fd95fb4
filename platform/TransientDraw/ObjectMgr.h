// The feedback objects of one view. Objects are not owned: an object stays
// registered until it is unregistered or destroyed.
#pragma once

#include <memory>

#include "TransientDraw/IView.h"
#include "TransientDraw/Object.h"

struct RIPImage;

namespace Transient {

class IObjectMgr {
public:
    virtual ~IObjectMgr() = default;
    // False for null or an object already registered. Repaints its area.
    virtual bool RegisterObject(IObject* object) = 0;
    // False when the object is not registered. Repaints the area it covered.
    virtual bool UnregisterObject(IObject* object) = 0;
    virtual bool IsObjectRegistered(const IObject* object) const = 0;
    virtual int GetObjectCount() const = 0;

    // Draws the visible objects in z-order (equal z-orders in the order they
    // were registered) over the view's pixels, clipped to a device rectangle
    // when one is given; nothing while paused or while the view turns feedback off.
    virtual void DrawObjects(RIPImage* pixels, const RECT* clip = nullptr) = 0;
    // A registered object changed: repaints the area it covered and the area it covers now.
    virtual void InvalidateObject(IObject* object) = 0;
    // Repaints the areas of every object.
    virtual void InvalidateAll() = 0;
    // Paused, nothing is drawn (the page sorter and activation pause it).
    virtual void Pause(bool pause) = 0;
    virtual bool IsPaused() const = 0;
    virtual void NotifyViewActivated(bool active) = 0;
    // While suspended (counted), repaints are collected and asked for at the last resume.
    virtual void SuspendUpdates() = 0;
    virtual void ResumeUpdates() = 0;

    virtual IView* GetView() const = 0;
    // The view is going: the manager no longer calls it.
    virtual void DetachView() = 0;

    static std::shared_ptr<IObjectMgr> CreateInstance(IView* view);
};

// Suspends a manager's repaints for a scope (nothing without a manager).
class WObjectMgrUpdateSuspender {
public:
    explicit WObjectMgrUpdateSuspender(IObjectMgr* manager) : m_manager(manager) {
        if (m_manager) m_manager->SuspendUpdates();
    }
    explicit WObjectMgrUpdateSuspender(const std::shared_ptr<IObjectMgr>& manager)
        : WObjectMgrUpdateSuspender(manager.get()) {}
    ~WObjectMgrUpdateSuspender() {
        if (m_manager) m_manager->ResumeUpdates();
    }
    WObjectMgrUpdateSuspender(const WObjectMgrUpdateSuspender&) = delete;
    WObjectMgrUpdateSuspender& operator=(const WObjectMgrUpdateSuspender&) = delete;

private:
    IObjectMgr* m_manager;
};

}  // namespace Transient
