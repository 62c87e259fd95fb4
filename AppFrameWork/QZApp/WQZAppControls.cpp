// Control bindings and the legacy object-data docker factory.
#include <algorithm>
#include <new>

#include "AppFrameWork/QZApp/ControlBindings.h"
#include "AppFrameWork/QZApp/LegacyDockerFactory.h"
#include "Utilities/CallJournal.h"

namespace {

struct FrameworkControlState {
    std::vector<const ControlBinding*> commonBindings;
    std::map<QvoString, WXmlNode> templates;
};

FrameworkControlState& FrameworkState() {
    static FrameworkControlState state;
    return state;
}

// The handler list: a null-terminated array, destroyed entry by entry at exit.
struct BindingHandlerList {
    ControlBinding* entries[1] = {nullptr};
    ~BindingHandlerList() {
        for (ControlBinding** entry = entries; *entry; ++entry) {
            delete *entry;
            *entry = nullptr;
        }
    }
};

}  // namespace

namespace Framework {
IDataBind* CreateDataBind(const QvoString& expression, IDataContext* context) {
    return new (std::nothrow) IDataBind(expression, context);
}
}  // namespace Framework

WBindCollection::~WBindCollection() {
    if (!m_owning) return;
    for (auto& [name, bind] : m_binds) delete bind;
}

void WBindCollection::Set(const QvoString& name, Framework::IDataBind* bind) {
    auto it = m_binds.find(name);
    if (it != m_binds.end()) {
        if (it->second == bind) return;
        if (m_owning) delete it->second;
        it->second = bind;
        return;
    }
    m_binds.emplace(name, bind);
}

Framework::IDataBind* WBindCollection::Get(const QvoString& name) const {
    auto it = m_binds.find(name);
    return it == m_binds.end() ? nullptr : it->second;
}

Framework::IDataBind* WCmnUI_Control::GetConnectedBind(const QvoString& name) const {
    auto it = m_connected.find(name);
    return it == m_connected.end() ? nullptr : it->second;
}

void WCmnUI_Control::IterateBindings(const std::function<void(const ControlBinding*)>& callback) {
    for (const ControlBinding* binding : FrameworkState().commonBindings) callback(binding);
}

void WCmnUI_Control::AddCommonBinding(const ControlBinding* binding) {
    if (binding) FrameworkState().commonBindings.push_back(binding);
}

void WCmnUI_Control::RemoveCommonBinding(const ControlBinding* binding) {
    std::erase(FrameworkState().commonBindings, binding);
}

void WCmnUI_Control::SetXmlTemplate(const QvoString& elementName, const WXmlNode& xmlTemplate) {
    if (xmlTemplate.IsValid()) FrameworkState().templates[elementName] = xmlTemplate;
    else FrameworkState().templates.erase(elementName);
}

WXmlNode WCmnUI_Control::GetXmlTemplate(IDataContext*, const WXmlNode& element) {
    if (!element.IsValid()) return {};
    auto it = FrameworkState().templates.find(element.GetName());
    return it == FrameworkState().templates.end() ? WXmlNode() : it->second;
}

void ControlBinding::CreateBindingValue(IControlFactory* factory, const WXmlNode& element, IDataContext* context,
                                        WBindCollection& binds) const {
    Framework::IDataBind* bind;
    if (factory) {
        bind = CreateBind(factory, element, context);
    } else {
        QvoString text = element.GetAttribute(AttributeName(), QvoString());
        bind = text.IsEmpty() ? CreateDefaultBind(context) : CreateBindFromText(text, context);
    }
    binds.Set(GetName(), bind);
}

ControlBinding** GetControlBindingHandlers() {
    static BindingHandlerList list;
    return list.entries;
}

void IterateControlBindings(const std::function<void(const ControlBinding*)>& callback) {
    WCmnUI_Control::IterateBindings(callback);
    for (ControlBinding** entry = GetControlBindingHandlers(); *entry; ++entry) callback(*entry);
}

Framework::IDataBind* CreateFactoryDataBind(IControlFactory*, const WXmlNode& element, const QvoString& name,
                                            IDataContext* context) {
    return Framework::CreateDataBind(element.GetAttribute(name, QvoString()), context);
}

legacyDocker_ObjectData_factory::legacyDocker_ObjectData_factory(ControlFactoryArgument frameworkManager)
    : IControlFactory(L"legacyDocker_ObjectData", frameworkManager) {}

bool legacyDocker_ObjectData_factory::CreateControl(const WXmlNode&, IDataContext*) {
    // INTEGRATE: construct the object-data docker window (WObjDataDockWnd
    // with its legacy-docker helper, button fix-up 41) and hand its control
    // part to IControlFactory::_CreateControl.
    QvoUtils::JournalStep("WObjDataDockWnd");
    ++m_controlsCreated;
    return true;
}

void legacyDocker_ObjectData_factory::CreateBindings(const WXmlNode& element, IDataContext* context,
                                                     WBindCollection& binds) {
    WXmlNode working = element;
    WXmlNode xmlTemplate = WCmnUI_Control::GetXmlTemplate(context, element);
    if (xmlTemplate.IsValid()) {
        working = element.Clone(true);
        IterateControlBindings([&](const ControlBinding* binding) {
            if (!working.HasAttribute(binding->AttributeName()))
                working.CopyAttributeFrom(xmlTemplate, binding->AttributeName(), QvoString());
        });
    }
    IterateControlBindings(
        [&](const ControlBinding* binding) { binding->CreateBindingValue(this, working, context, binds); });
}

void legacyDocker_ObjectData_factory::EstablishBindings(WCmnUI_Control* control, WBindCollection& binds) {
    IterateControlBindings([&](const ControlBinding* binding) { binding->EstablishBind(control, binds); });
}

IDataContext* legacyDocker_ObjectData_factoryfactory::DataContextOf(ControlFactoryArgument) { return nullptr; }

IControlFactory* legacyDocker_ObjectData_factoryfactory::Create(ControlFactoryArgument frameworkManager) {
    auto* factory = new (std::nothrow) legacyDocker_ObjectData_factory(frameworkManager);
    if (!factory) return nullptr;
    IDataContext* context = DataContextOf(frameworkManager);
    IterateControlBindings([&](const ControlBinding* binding) {
        factory->GetDefaultBinds().Set(binding->GetName(), binding->CreateDefaultBind(context));
    });
    return factory;
}
