/*
 * Keeps progress objects in one process-wide list that owns them, and passes each progress change
 * to a single observer. Create adds an object and returns a raw pointer, which stays valid until
 * Release erases the object. The mutex covers the list and the observer, not the state, caption or
 * percentage that tasks set on their objects.
 */
#include "CommonUtil/TaskProgress.h"

#include <algorithm>

namespace QvoUtl {

ITaskProgressMgr& ITaskProgressMgr::GetInst() {
    static ITaskProgressMgr manager;
    return manager;
}

ITaskProgress* ITaskProgressMgr::Create(const void* document, int mode) {
    std::lock_guard<std::mutex> guard(m_lock);
    // Growing the vector moves only the owning pointers, so pointers handed out earlier stay
    // valid.
    m_objects.push_back(std::make_unique<ITaskProgress>(document, mode));
    return m_objects.back().get();
}

void ITaskProgressMgr::Release(ITaskProgress* progress) {
    std::lock_guard<std::mutex> guard(m_lock);
    // A pointer that is not in the list, null included, matches nothing and leaves the list
    // unchanged.
    m_objects.erase(std::remove_if(m_objects.begin(), m_objects.end(),
                                   [progress](const auto& object) { return object.get() == progress; }),
                    m_objects.end());
}

void ITaskProgressMgr::HandOver(ITaskProgress* progress) {
    std::lock_guard<std::mutex> guard(m_lock);
    for (auto& object : m_objects)
        if (object.get() == progress) object->m_handedOver = true;
}

bool ITaskProgressMgr::IsTaskRunning(const void* document, int, int) const {
    std::lock_guard<std::mutex> guard(m_lock);
    return std::any_of(m_objects.begin(), m_objects.end(), [document](const auto& object) {
        // A new object starts in state 1, so its document counts as running straight after Create.
        return object->GetDocument() == document && object->GetState() != 0 && !object->IsHandedOver();
    });
}

size_t ITaskProgressMgr::Count() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_objects.size();
}

void ITaskProgressMgr::SetProgressObserver(ProgressObserver observer) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_observer = std::move(observer);
}

void ITaskProgress::SetProgress(int percent) {
    m_progress = percent;
    ITaskProgressMgr& manager = ITaskProgressMgr::GetInst();
    ITaskProgressMgr::ProgressObserver observer;
    {
        // The observer is copied under the lock but called after it is released, so it may call
        // the manager without deadlocking on the non-recursive mutex.
        std::lock_guard<std::mutex> guard(manager.m_lock);
        observer = manager.m_observer;
    }
    if (observer) observer(*this);
}

}  // namespace QvoUtl
