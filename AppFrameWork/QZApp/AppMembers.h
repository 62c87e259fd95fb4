// Small objects the application owns from construction on: its timer, the
// recent-value lists, the property-bar items manager and the add-on command
// category.
#pragma once

#include <cstdint>
#include <vector>

#include "AppFrameWork/QZApp/RecentStringLists.h"
#include "AppFunctionalCore/ToolbarItems/WTBItemsInfo.h"
#include "Strings/QvoString.h"
#include "Utilities/Delegate.h"

class CDrawlibView;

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

// The property bar's items manager; it holds the item information's
// reference and gives it back when it goes.
class WTBItemsMgr {
public:
    explicit WTBItemsMgr(WTBItemsInfo* info) : m_info(info) {}
    ~WTBItemsMgr() {
        if (m_info) m_info->Release();
    }
    WTBItemsMgr(const WTBItemsMgr&) = delete;
    WTBItemsMgr& operator=(const WTBItemsMgr&) = delete;
    WTBItemsInfo* Info() const noexcept { return m_info; }

    // An item kind's state for the active view: 0 when the selection takes
    // the property (the item shows its value), 1 when it does not, 2
    // without a document; the units (kItemUnits) give 1 without a view.
    int UpdateForActiveView(std::uint32_t kind) const;
    // The same for the items of a view.
    int UpdateItems(std::uint32_t kind, CDrawlibView* view) const;
    // Item edits are applied as they are made, so none is ever pending.
    void ApplyItemEdits(void*) const {}

private:
    WTBItemsInfo* m_info;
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

