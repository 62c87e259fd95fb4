/*
 * Lists the bindable properties of one control in a null-terminated table and visits them after
 * the common control bindings. A separate lookup turns a missing bind into an exception, so its
 * callers never receive null.
 */
#include "AppFrameWork/QZApp/ViewItemControlBindings.h"

Framework::IDataBind* GetBindOrThrow(const WBindCollection& binds, const QvoString& name) {
    if (Framework::IDataBind* bind = binds.Get(name)) return bind;
    throw WCmnUI_Exception(QvoString::Format(L"Binding not found %ls property.", name.c_str()),
                           L"WBindCollection::GetBind()");
}

const ControlBinding* const* GetViewItemControlBindingTable() {
    using Prop = ControlPropT<IViewFrameMgrBindings, QvoUtils::Any>;
    // The entries are never deleted, so pointers handed to a callback stay valid until the process
    // ends.
    static const ControlBinding* const table[] = {
        Prop::Create(L"document", IViewFrameMgrBindings::DocumentMember, QvoUtils::Any()),
        Prop::Create(L"viewDS", IViewFrameMgrBindings::ViewDSMember, QvoUtils::Any()),
        nullptr,
    };
    return table;
}

void IterateViewItemControlBindings(const std::function<void(const ControlBinding*)>& callback) {
    WCmnUI_Control::IterateBindings(callback);
    for (const ControlBinding* const* entry = GetViewItemControlBindingTable(); *entry; ++entry) callback(*entry);
}
