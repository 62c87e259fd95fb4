// The glue between XML control elements and data binds: the binding
// handlers (ControlBinding) and the walk over them.
#pragma once

#include <functional>

#include "Framework/Controls/BindCollection.h"
#include "Framework/Controls/CmnUIControl.h"
#include "Framework/Controls/DataBind.h"
#include "Strings/QvoString.h"
#include "Xml/WXmlNode.h"

class IDataContext;
class IControlFactory;

class ControlBinding {
public:
    // The name lives as long as the process.
    explicit ControlBinding(const wchar_t* name) : m_name(name) {}
    virtual ~ControlBinding() = default;

    const wchar_t* GetName() const noexcept { return m_name; }
    // The element attribute that sets the bind (read through the accessor
    // path "@" + name, that is the attribute of that name).
    QvoString AttributeName() const { return QvoString(m_name); }

    // For a control whose element does not set the attribute.
    virtual Framework::IDataBind* CreateDefaultBind(IDataContext* context) const = 0;
    // The bind the factory makes for the element under the binding's name.
    virtual Framework::IDataBind* CreateBind(IControlFactory* factory, const WXmlNode& element,
                                             IDataContext* context) const = 0;
    virtual Framework::IDataBind* CreateBindFromText(const QvoString& text, IDataContext* context) const = 0;
    // Connects the control's property to the bind stored under the name.
    virtual void EstablishBind(WCmnUI_Control* control, WBindCollection& binds) const = 0;
    // Pushes the bound value to the control.
    virtual void Update(WCmnUI_Control*, bool) const {}

    // With a factory the bind is CreateBind; without one the element's
    // attribute decides: empty or missing gives the default bind, other text
    // a bind from the text. The bind is stored under the binding's name.
    virtual void CreateBindingValue(IControlFactory* factory, const WXmlNode& element, IDataContext* context,
                                    WBindCollection& binds) const;

private:
    const wchar_t* m_name;
};

// The additional binding handlers, ended by a null entry (none in this library).
ControlBinding** GetControlBindingHandlers();
// Visits the framework's common bindings, then every additional handler.
void IterateControlBindings(const std::function<void(const ControlBinding*)>& callback);
