// Small objects the application owns from construction on: its timer, the
// recent-value lists, the property-bar items manager and the add-on command
// category.
#pragma once

#include <cstdint>
#include <vector>

#include "AppFrameWork/QZApp/RecentStringLists.h"
#include "AppFrameWork/QZApp/WTBItemsMgr.h"
#include "Strings/QvoString.h"
#include "Utilities/Delegate.h"

// A periodic timer whose ticks go to its subscribers.
class WTimer {
public:
    using Tick = QvoUtils::Delegate<void()>;

    void Subscribe(const Tick& tick);
    void Unsubscribe(const Tick& tick);
    void Start(unsigned periodMs);
    void Stop();
    bool IsRunning() const noexcept { return m_running; }
    unsigned Period() const noexcept { return m_periodMs; }
    size_t SubscriberCount() const noexcept { return m_ticks.size(); }
    // Lets the given time pass; each full period runs the subscribers once.
    void Advance(unsigned elapsedMs);

private:
    std::vector<Tick> m_ticks;
    unsigned m_periodMs = 0;
    unsigned m_elapsedMs = 0;
    bool m_running = false;
};

// A dynamic command category of the customisation dialog: items found by
// name, each with caption, description, image, state and invocation.
class WCmnUI_DynamicCategory {
public:
    virtual ~WCmnUI_DynamicCategory() = default;
    virtual QvoString GetCategoryId() const = 0;
    virtual QvoString GetCategoryName() const = 0;
    virtual std::vector<QvoString> GetItemNames() const = 0;
    virtual QvoString GetItemCaption(const QvoString& name) const = 0;
    virtual QvoString GetItemDescription(const QvoString& name) const = 0;
    virtual QvoString GetItemImageId(const QvoString& name) const = 0;
    virtual long GetItemState(const QvoString& name, unsigned& flags) = 0;
    virtual long InvokeItem(const QvoString& name) = 0;
};

