// Control types of the XML-described user interface: a control element names
// its type, and the registrar finds the factory-factory of that type.
#pragma once

#include <vector>

#include "Strings/QvoString.h"

class IDataContext;
class WXmlNode;

// The framework's argument for a new control factory (its manager); opaque here.
using ControlFactoryArgument = void*;

// Makes the controls of one type.
class IControlFactory {
public:
    IControlFactory(const QvoString& controlTypeName, ControlFactoryArgument argument)
        : m_typeName(controlTypeName), m_argument(argument) {}
    virtual ~IControlFactory() = default;
    IControlFactory(const IControlFactory&) = delete;
    IControlFactory& operator=(const IControlFactory&) = delete;

    const QvoString& GetControlTypeName() const noexcept { return m_typeName; }
    ControlFactoryArgument GetFrameworkArgument() const noexcept { return m_argument; }

    // Creates the control for an element in a data context; a headless
    // framework has no windows, so the base makes none.
    virtual bool CreateControl(const WXmlNode& element, IDataContext* context);

private:
    QvoString m_typeName;
    ControlFactoryArgument m_argument;
};

// One static object per control type, registered with the registrar.
class IControlFactoryFactory {
public:
    virtual ~IControlFactoryFactory() = default;
    // A new control factory for the framework's argument; null on failure.
    virtual IControlFactory* Create(ControlFactoryArgument argument) = 0;
    virtual const wchar_t* Name() const = 0;
};

class WControlTypeRegistrar {
public:
    static WControlTypeRegistrar& GetInstance();

    // Kept by address; a second factory-factory of a registered name is refused.
    bool AddControlFactory(IControlFactoryFactory* factory);
    void RemoveControlFactory(IControlFactoryFactory* factory);
    IControlFactoryFactory* FindControlFactory(const QvoString& typeName) const;
    // Registered type names in registration order.
    std::vector<QvoString> GetControlTypeNames() const;

private:
    WControlTypeRegistrar() = default;
    std::vector<IControlFactoryFactory*> m_factories;
};
