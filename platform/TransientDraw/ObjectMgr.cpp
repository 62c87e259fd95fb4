/*
 * Keeps the feedback objects of one view, draws them in z-order and asks the view to repaint the
 * areas they leave and enter. Each entry remembers the device bounds last drawn or measured, which
 * is how a vacated area is known. Repaint requests pass through one function, which holds them
 * back while updates are suspended. Objects are not owned here; they are told when they join and
 * leave.
 */
#include "TransientDraw/ObjectMgr.h"

#include <algorithm>
#include <vector>

#include "Utilities/CallJournal.h"

namespace Transient {
namespace {

class ObjectMgr final : public IObjectMgr {
public:
    explicit ObjectMgr(IView* view) : m_view(view) {}
    ~ObjectMgr() override {
        // Objects outliving the manager must not call it.
        const std::vector<Entry> entries = m_entries;
        // Emptied before the callbacks, so an object that tries to unregister in response is
        // simply not found.
        m_entries.clear();
        for (const Entry& entry : entries) entry.object->OnObjectUnregistered(this);
    }

    bool RegisterObject(IObject* object) override {
        if (!object || Find(object)) return false;
        m_entries.push_back(Entry{object, m_nextSequence++, RECT{}});
        object->OnObjectRegistered(this);
        // The stored bounds are still empty, so only the newly measured area is repainted.
        InvalidateObject(object);
        return true;
    }

    bool UnregisterObject(IObject* object) override {
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [object](const Entry& e) { return e.object == object; });
        if (it == m_entries.end()) return false;
        // Taken before the entry is erased, since the object's old pixels must still be repainted.
        const RECT covered = it->bounds;
        m_entries.erase(it);
        Repaint(covered);
        object->OnObjectUnregistered(this);
        return true;
    }

    bool IsObjectRegistered(const IObject* object) const override {
        return std::any_of(m_entries.begin(), m_entries.end(), [object](const Entry& e) { return e.object == object; });
    }

    int GetObjectCount() const override { return int(m_entries.size()); }

    void DrawObjects(RIPImage* pixels, const RECT* clip) override {
        if (!pixels || !m_view || m_paused || !m_view->IsTransientDrawingEnabled())
            return;
        const Matrix matrix = m_view->GetCurrentDC();
        // A copy is walked because a Display call may change m_entries.
        std::vector<Entry> order = m_entries;
        // The stable sort keeps registration order among equal z-orders: A, B and C with z-orders
        // 1, 0 and 1 are drawn as B, A, C.
        std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
            return a.object->GetZorder() < b.object->GetZorder();
        });
        for (const Entry& entry : order) {
            // A Display may unregister another object.
            Entry* live = Find(entry.object);
            if (!live) continue;
            RECT drawn{};
            if (entry.object->IsVisible()) {
                RasterSurface surface(pixels, matrix, clip);
                try {
                    surface.BeginDrawing();
                    entry.object->Display(&surface, kDisplayNormal);
                    surface.EndDrawing();
                } catch (...) {
                    // A failing object must not stop the paint.
                }
                drawn = surface.GetDrawnBounds();
            }
            // Looked up again because Display may have removed the entry or moved the vector's
            // storage. A hidden object stores empty bounds.
            if ((live = Find(entry.object))) {
                live->bounds = drawn;
                entry.object->ResetDirtyFlag();
            }
        }
        m_view->ReleaseCurrentDC();
    }

    void InvalidateObject(IObject* object) override {
        Entry* entry = Find(object);
        if (!entry) return;
        const RECT old = entry->bounds;
        // An object moving from x 10-20 to x 50-60 has both areas repainted, the first to erase it
        // and the second to show it.
        entry->bounds = Measure(object);
        Repaint(old);
        Repaint(entry->bounds);
    }

    void InvalidateAll() override {
        for (Entry& entry : m_entries) {
            const RECT old = entry.bounds;
            entry.bounds = Measure(entry.object);
            Repaint(old);
            Repaint(entry.bounds);
        }
    }

    void Pause(bool pause) override {
        if (pause == m_paused) return;
        m_paused = pause;
        // Run after the flag changes, in both directions: the next paint drops the objects when
        // pausing and brings them back when resuming. Measuring goes on during a pause, so the
        // bounds stay current.
        InvalidateAll();
    }
    bool IsPaused() const override { return m_paused; }

    void NotifyViewActivated(bool active) override {
        QvoUtils::JournalStep(active ? "Transient::ViewActivated" : "Transient::ViewDeactivated");
    }

    void SuspendUpdates() override { ++m_suspended; }
    void ResumeUpdates() override {
        // Suspensions nest: after two calls to SuspendUpdates, only the second resume sends the
        // owed areas. A resume without a suspension does nothing.
        if (m_suspended == 0 || --m_suspended > 0) return;
        const std::vector<RECT> owed = std::move(m_owed);
        // Emptied before sending, so areas owed by a suspension begun during the loop are kept for
        // its own resume.
        m_owed.clear();
        for (const RECT& rect : owed) Repaint(rect);
    }

    IView* GetView() const override { return m_view; }
    // From here on drawing, measuring and repainting do nothing, as each tests for a null view.
    void DetachView() override { m_view = nullptr; }

private:
    struct Entry {
        IObject* object;
        unsigned sequence;
        RECT bounds;  // the device area drawn last (or measured)
    };

    Entry* Find(const IObject* object) {
        for (Entry& entry : m_entries)
            if (entry.object == object) return &entry;
        return nullptr;
    }

    // Runs the object's own Display on a surface that only gathers bounds, so measured and drawn
    // areas come from the same code. A Display that throws still leaves the bounds gathered so
    // far.
    RECT Measure(IObject* object) {
        if (!m_view || !object->IsVisible()) return RECT{};
        BoundsSurface surface(m_view->GetCurrentDC());
        try {
            object->Display(&surface, kDisplayMeasure);
        } catch (...) {
        }
        m_view->ReleaseCurrentDC();
        return surface.GetDrawnBounds();
    }

    void Repaint(const RECT& rect) {
        if (IsEmpty(rect) || !m_view) return;
        if (m_suspended > 0) {
            m_owed.push_back(rect);
            return;
        }
        m_view->RequestRedraw(&rect);
    }

    IView* m_view;
    std::vector<Entry> m_entries;
    std::vector<RECT> m_owed;
    unsigned m_nextSequence = 0;
    int m_suspended = 0;
    bool m_paused = false;
};

}  // namespace

// The manager keeps the bare view pointer, so a view that goes first must call DetachView.
std::shared_ptr<IObjectMgr> IObjectMgr::CreateInstance(IView* view) { return std::make_shared<ObjectMgr>(view); }

}  // namespace Transient
