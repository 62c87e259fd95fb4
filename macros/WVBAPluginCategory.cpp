/*
 * Keeps a list of plug-in commands and answers questions about them by name. Captions and
 * descriptions come from the list, while state and invocation become events whose handlers reply
 * by changing the arguments. Names are compared without regard to case; an unknown one gives an
 * empty text or 0 and fires no event.
 */
#include "macros/WVBAPluginCategory.h"

#include "AppFrameWork/QZApp/WQZApp.h"

WVBAPluginCategory::WVBAPluginCategory(EventFirer fire) : m_fire(std::move(fire)) {}

void WVBAPluginCategory::AddItem(const QvoString& name, const QvoString& caption, const QvoString& description) {
    m_items.push_back(std::make_shared<Item>(Item{name, caption, description}));
}

const WVBAPluginCategory::Item* WVBAPluginCategory::Find(const QvoString& name) const {
    // The first match wins, so of two items with the same name the later one is listed but not
    // reached.
    for (const auto& item : m_items)
        if (item->name.EqualsNoCase(name.view())) return item.get();
    return nullptr;
}

std::vector<QvoString> WVBAPluginCategory::GetItemNames() const {
    std::vector<QvoString> names;
    for (const auto& item : m_items) names.push_back(item->name);
    return names;
}

QvoString WVBAPluginCategory::GetItemCaption(const QvoString& name) const {
    const Item* item = Find(name);
    if (!item) return QvoString();
    return item->caption.IsEmpty() ? item->name : item->caption;
}

QvoString WVBAPluginCategory::GetItemDescription(const QvoString& name) const {
    const Item* item = Find(name);
    if (!item) return QvoString();
    return item->description.IsEmpty() ? item->name : item->description;
}

QvoString WVBAPluginCategory::GetItemImageId(const QvoString&) const { return L"bc730bd0-4641-4592-48c6-08ef5f53d309"; }

long WVBAPluginCategory::Fire(long eventId, std::vector<QvoUtils::Any>& arguments) {
    if (m_fire) return m_fire(eventId, arguments);
    WQZApp* app = WQZApp::Get();
    return app ? app->FireAutomationEvent(eventId, arguments) : 0;
}

namespace {
// What a handler left in an argument: a whole number or a truth value.
long AsLong(const QvoUtils::Any& value) {
    if (const long* number = std::any_cast<long>(&value)) return *number;
    if (const int* number = std::any_cast<int>(&value)) return *number;
    // True counts as -1, the automation convention, which is also how the enabled state is handed
    // out.
    if (const bool* truth = std::any_cast<bool>(&value)) return *truth ? -1 : 0;
    return 0;
}
}  // namespace

long WVBAPluginCategory::GetItemState(const QvoString& name, unsigned& flags) {
    const bool wasEnabled = (flags & kEnabled) != 0;
    // Cleared first, so an unknown item or a failed event leaves the command disabled with its
    // check bits as they came.
    flags &= ~kEnabled;
    const Item* item = Find(name);
    if (!item) return 0;
    // The handlers answer through the enabled value and the check state.
    std::vector<QvoUtils::Any> arguments{item->name, long(wasEnabled ? -1 : 0), long((flags >> 1) & 3)};
    const long result = Fire(kItemStateEvent, arguments);
    if (result < 0) return result;
    const long enabled = AsLong(arguments[1]);
    const long check = AsLong(arguments[2]);
    if (enabled != 0) flags |= kEnabled;
    // Puts the check state back into bits 1 and 2; anything outside 0 to 2 becomes 0. Example:
    // flags 3 go out as enabled -1 and check 1; a handler that sets the check to 2 gives 1 | 4 =
    // 5.
    flags = (flags & ~6u) | (check >= 0 && check < 3 ? unsigned(check) << 1 : 0u);
    return result;
}

long WVBAPluginCategory::InvokeItem(const QvoString& name) {
    const Item* item = Find(name);
    if (!item) return 0;
    std::vector<QvoUtils::Any> arguments{item->name};
    return Fire(kItemInvokedEvent, arguments);
}
