// The control type "legacyDocker_ObjectData": the object-data docker
// window made for a framework item, with the default binds of the type.
#pragma once

#include <memory>
#include <vector>

#include "AppFrameWork/QZApp/ControlBindings.h"
#include "Framework/Controls/ControlTypeRegistrar.h"

class WObjDataDockWnd;

class legacyDocker_ObjectData_factory : public IControlFactory {
public:
    explicit legacyDocker_ObjectData_factory(ControlFactoryArgument frameworkManager);
    ~legacyDocker_ObjectData_factory() override;

    // Creates the docker window for the item.
    bool CreateControl(const WXmlNode& element, IDataContext* context) override;
    // Fills the element's missing binding attributes from the framework's
    // template (on a deep copy: the caller's element is not changed), then
    // makes every binding's bind through this factory.
    void CreateBindings(const WXmlNode& element, IDataContext* context, WBindCollection& binds);
    void EstablishBindings(WCmnUI_Control* control, WBindCollection& binds);

    // The default binds of the control type, one per binding.
    WBindCollection& GetDefaultBinds() noexcept { return m_defaultBinds; }
    // Dockers made so far, and the last one's window.
    int ControlsCreated() const noexcept { return m_controlsCreated; }
    WObjDataDockWnd* LastDocker() const noexcept { return m_dockers.empty() ? nullptr : m_dockers.back().get(); }

private:
    WBindCollection m_defaultBinds;
    int m_controlsCreated = 0;
    std::vector<std::unique_ptr<WObjDataDockWnd>> m_dockers;
};

class legacyDocker_ObjectData_factoryfactory : public IControlFactoryFactory {
public:
    // A new factory with a default bind for every binding, made in the
    // manager's data context; the caller owns it. Null when allocation fails.
    IControlFactory* Create(ControlFactoryArgument frameworkManager) override;
    const wchar_t* Name() const override { return L"legacyDocker_ObjectData"; }

    // The data context of the framework manager's argument.
    // TODO: the manager's operation 24 (its data context).
    static IDataContext* DataContextOf(ControlFactoryArgument frameworkManager);
};

// A bind made by a control factory for the element's attribute of the name.
// TODO: IControlFactory::CreateDataBind<QvoUtils::Any>.
Framework::IDataBind* CreateFactoryDataBind(IControlFactory* factory, const WXmlNode& element, const QvoString& name,
                                            IDataContext* context);
