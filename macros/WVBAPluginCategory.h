// The command category "Plugins": the commands of add-on plug-ins as the
// customisable user interface lists them. Their state and invocation go to
// the plug-ins through the application's automation events.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "AppFrameWork/QZApp/AppMembers.h"
#include "Strings/QvoString.h"
#include "Utilities/Any.h"

class WVBAPluginCategory : public WCmnUI_DynamicCategory {
public:
    // Fires an automation event; its handlers may change the arguments.
    using EventFirer = std::function<long(long eventId, std::vector<QvoUtils::Any>& arguments)>;

    static constexpr long kItemInvokedEvent = 20;
    static constexpr long kItemStateEvent = 21;
    // State flags: bit 0 enabled, bits 1 and 2 the check state (0 to 2).
    static constexpr unsigned kEnabled = 1;

    // Without a firer the application's automation events are used.
    explicit WVBAPluginCategory(EventFirer fire = nullptr);

    QvoString GetCategoryId() const override { return L"ab489730-8791-45d2-a825-b78bbe0d6a5d"; }
    QvoString GetCategoryName() const override { return L"Plugins"; }
    std::vector<QvoString> GetItemNames() const override;
    QvoString GetItemCaption(const QvoString& name) const override;
    QvoString GetItemDescription(const QvoString& name) const override;
    QvoString GetItemImageId(const QvoString& name) const override;
    long GetItemState(const QvoString& name, unsigned& flags) override;
    long InvokeItem(const QvoString& name) override;

    void AddItem(const QvoString& name, const QvoString& caption, const QvoString& description);
    size_t GetItemCount() const noexcept { return m_items.size(); }

private:
    struct Item {
        QvoString name, caption, description;
    };
    const Item* Find(const QvoString& name) const;
    long Fire(long eventId, std::vector<QvoUtils::Any>& arguments);

    EventFirer m_fire;
    std::vector<std::shared_ptr<Item>> m_items;
};
