// The bound properties of the "viewItemCtrl" control: "document" and
// "viewDS" tie the view frame manager to the document it shows and to that
// view's data source.
#pragma once

#include <cstdint>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "AppFrameWork/QZApp/ControlBindings.h"
#include "Utilities/Any.h"
#include "Utilities/RuntimeType.h"

// The framework's error of a control operation: a message and where it arose.
class WCmnUI_Exception : public std::runtime_error {
public:
    WCmnUI_Exception(const QvoString& message, const QvoString& source)
        : std::runtime_error(message.ToUtf8()), m_message(message), m_source(source) {}
    const QvoString& Message() const noexcept { return m_message; }
    const QvoString& Source() const noexcept { return m_source; }

private:
    QvoString m_message;
    QvoString m_source;
};

// A binding member of a control: connects to a data bind and pushes its value.
class IMavikBinding {
public:
    virtual ~IMavikBinding() = default;
    virtual void EstablishBind(Framework::IDataBind* bind) = 0;
    virtual void Update(bool flag) = 0;
};

// What the bindings need of the view frame manager: its binding members by property identifier.
// TODO: the view frame manager (CViewFrameMgr) implements this once it exists.
class IViewFrameMgrBindings : public WCmnUI_Control {
public:
    enum PropertyId : std::uint32_t { DocumentMember = 0, ViewDSMember = 1 };
    virtual IMavikBinding* GetBindingMember(std::uint32_t propertyId) = 0;
};

namespace Framework {

// A bind that answers its constant once; later answers are empty.
template <typename T>
class WOneTimeConstantBind : public IDataBind {
public:
    explicit WOneTimeConstantBind(T constant) : IDataBind(QvoString(), nullptr), m_constant(std::move(constant)) {}
    const runtime_type_base& GetValueType() const { return runtime_type<T>::Instance(); }
    // The constant the first time, an empty value afterwards.
    T GetConstantCopy() {
        if (m_answered) return T();
        m_answered = true;
        return m_constant;
    }

private:
    T m_constant;
    bool m_answered = false;
};

}  // namespace Framework

// The bind stored under the name; throws WCmnUI_Exception when there is none.
Framework::IDataBind* GetBindOrThrow(const WBindCollection& binds, const QvoString& name);

template <typename Owner, typename Value>
class ControlPropT;

template <typename Owner>
class ControlPropT<Owner, QvoUtils::Any> : public ControlBinding {
public:
    // Null when allocation fails.
    static ControlPropT* Create(const wchar_t* name, std::uint32_t propertyId, const QvoUtils::Any& value,
                                const wchar_t* bindName = nullptr) {
        return new (std::nothrow) ControlPropT(name, propertyId, value, bindName);
    }

    std::uint32_t PropertyId() const noexcept { return m_propertyId; }
    const QvoUtils::Any& Value() const noexcept { return m_value; }

    // With a bind name the framework's bind of that name, else a one-time constant of the value.
    Framework::IDataBind* CreateDefaultBind(IDataContext* context) const override {
        if (m_bindName) return Framework::CreateDataBind(m_bindName, context);
        return new Framework::WOneTimeConstantBind<QvoUtils::Any>(m_value);
    }
    Framework::IDataBind* CreateBind(IControlFactory*, const WXmlNode& element, IDataContext* context) const override {
        QvoString text = element.GetAttribute(AttributeName(), QvoString());
        return text.IsEmpty() ? CreateDefaultBind(context) : CreateBindFromText(text, context);
    }
    Framework::IDataBind* CreateBindFromText(const QvoString& text, IDataContext* context) const override {
        return Framework::CreateDataBind(text, context);
    }
    void EstablishBind(WCmnUI_Control* control, WBindCollection& binds) const override {
        Framework::IDataBind* bind = GetBindOrThrow(binds, GetName());
        if (IMavikBinding* member = MemberOf(control)) member->EstablishBind(bind);
    }
    void Update(WCmnUI_Control* control, bool flag) const override {
        if (IMavikBinding* member = MemberOf(control)) member->Update(flag);
    }

private:
    ControlPropT(const wchar_t* name, std::uint32_t propertyId, const QvoUtils::Any& value, const wchar_t* bindName)
        : ControlBinding(name), m_value(value), m_bindName(bindName), m_propertyId(propertyId) {}

    IMavikBinding* MemberOf(WCmnUI_Control* control) const {
        auto* owner = dynamic_cast<Owner*>(control);
        return owner ? owner->GetBindingMember(m_propertyId) : nullptr;
    }

    QvoUtils::Any m_value;
    const wchar_t* m_bindName;
    std::uint32_t m_propertyId;
};

// "document" then "viewDS", ended by a null entry; built once, on first use.
const ControlBinding* const* GetViewItemControlBindingTable();
// The framework's common bindings first, then the table's.
void IterateViewItemControlBindings(const std::function<void(const ControlBinding*)>& callback);
