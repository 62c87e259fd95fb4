// A control of the framework: the binds its properties are connected to,
// the framework's common binding handlers and its XML element templates.
#pragma once

#include <functional>
#include <map>

#include "Framework/Controls/DataBind.h"
#include "Strings/QvoString.h"
#include "Xml/WXmlNode.h"

class IDataContext;
// A binding handler; the application defines it, the framework only keeps it.
class ControlBinding;

class WCmnUI_Control {
public:
    virtual ~WCmnUI_Control() = default;
    void ConnectProperty(const QvoString& name, Framework::IDataBind* bind) { m_connected[name] = bind; }
    Framework::IDataBind* GetConnectedBind(const QvoString& name) const;

    // Visits the framework's common bindings.
    static void IterateBindings(const std::function<void(const ControlBinding*)>& callback);
    // The framework registers its common bindings and element templates.
    static void AddCommonBinding(const ControlBinding* binding);
    static void RemoveCommonBinding(const ControlBinding* binding);
    static void SetXmlTemplate(const QvoString& elementName, const WXmlNode& xmlTemplate);
    // The framework's XML template of the element in the context; invalid when none.
    static WXmlNode GetXmlTemplate(IDataContext* context, const WXmlNode& element);

private:
    std::map<QvoString, Framework::IDataBind*> m_connected;
};
