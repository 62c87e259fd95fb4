// The glue between XML control elements and data binds: the binding
// handlers (ControlBinding), the walk over them, and the bind collection a
// control's binds are kept in.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Platform/QvoString.h"
#include "Xml/WXmlNode.h"

class IDataContext;
class IControlFactory;

// INTEGRATE: the framework's data bind (Framework::IDataBind<QvoUtils::Any>),
// bind collection (WBindCollection) and control (WCmnUI_Control) belong to
// the framework layer; these stand in for them until it offers them.
namespace Framework {

// A data bind: the binding expression a control property is bound to.
class IDataBind {
public:
    explicit IDataBind(QvoString expression, IDataContext* context) : m_expression(std::move(expression)), m_context(context) {}
    virtual ~IDataBind() = default;
    const QvoString& GetExpression() const noexcept { return m_expression; }
    IDataContext* GetDataContext() const noexcept { return m_context; }

private:
    QvoString m_expression;
    IDataContext* m_context;
};

// A data bind for a binding expression in a data context.
IDataBind* CreateDataBind(const QvoString& expression, IDataContext* context);

}  // namespace Framework

// Binding names (compared exactly) to data binds.
class WBindCollection {
public:
    explicit WBindCollection(bool owning = true) : m_owning(owning) {}
    ~WBindCollection();
    WBindCollection(const WBindCollection&) = delete;
    WBindCollection& operator=(const WBindCollection&) = delete;

    // Stores the bind under the name. An owning collection destroys an
    // earlier, different bind of that name; storing the same bind keeps it.
    void Set(const QvoString& name, Framework::IDataBind* bind);
    Framework::IDataBind* Get(const QvoString& name) const;
    size_t Size() const noexcept { return m_binds.size(); }

private:
    bool m_owning;
    std::map<QvoString, Framework::IDataBind*> m_binds;
};

// A control of the framework: the binds its properties are connected to.
class WCmnUI_Control {
public:
    virtual ~WCmnUI_Control() = default;
    void ConnectProperty(const QvoString& name, Framework::IDataBind* bind) { m_connected[name] = bind; }
    Framework::IDataBind* GetConnectedBind(const QvoString& name) const;

    // Visits the framework's common bindings.
    static void IterateBindings(const std::function<void(const class ControlBinding*)>& callback);
    // The framework registers its common bindings and element templates.
    static void AddCommonBinding(const ControlBinding* binding);
    static void RemoveCommonBinding(const ControlBinding* binding);
    static void SetXmlTemplate(const QvoString& elementName, const WXmlNode& xmlTemplate);
    // The framework's XML template of the element in the context; invalid when none.
    static WXmlNode GetXmlTemplate(IDataContext* context, const WXmlNode& element);

private:
    std::map<QvoString, Framework::IDataBind*> m_connected;
};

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
