// Control bindings and the legacy object-data docker factory.
#include <algorithm>
#include <new>

#include "AppFrameWork/QZApp/ControlBindings.h"
#include "AppFrameWork/QZApp/LegacyDockerFactory.h"
#include "AppFunctionalCore/ObjectData/WObjDataDockWnd.h"
#include "Utilities/CallJournal.h"

namespace {

// The handler list: a null-terminated array, destroyed entry by entry at exit.
struct BindingHandlerList {
    // The single slot holds the terminator, so the list is empty as it stands. An added entry
    // needs one more slot, with null kept last, because the walks stop only there.
    ControlBinding* entries[1] = {nullptr};
    ~BindingHandlerList() {
        // The list owns its entries: they must come from new and be deleted nowhere else.
        for (ControlBinding** entry = entries; *entry; ++entry) {
            delete *entry;
            *entry = nullptr;
        }
    }
};

}  // namespace

void ControlBinding::CreateBindingValue(IControlFactory* factory, const WXmlNode& element, IDataContext* context,
                                        WBindCollection& binds) const {
    // A factory makes the bind from the element. Without one the attribute text decides: missing
    // or empty gives the default bind, anything else is turned into a bind by CreateBindFromText.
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
    // Built on the first call, so callers need no set-up step before it.
    static BindingHandlerList list;
    return list.entries;
}

void IterateControlBindings(const std::function<void(const ControlBinding*)>& callback) {
    // The control's own bindings come first, then the handler list.
    WCmnUI_Control::IterateBindings(callback);
    for (ControlBinding** entry = GetControlBindingHandlers(); *entry; ++entry) callback(*entry);
}

Framework::IDataBind* CreateFactoryDataBind(IControlFactory*, const WXmlNode& element, const QvoString& name,
                                            IDataContext* context) {
    return Framework::CreateDataBind(element.GetAttribute(name, QvoString()), context);
}

legacyDocker_ObjectData_factory::legacyDocker_ObjectData_factory(ControlFactoryArgument frameworkManager)
    : IControlFactory(L"legacyDocker_ObjectData", frameworkManager) {}

legacyDocker_ObjectData_factory::~legacyDocker_ObjectData_factory() = default;

bool legacyDocker_ObjectData_factory::CreateControl(const WXmlNode&, IDataContext* context) {
    QvoUtils::JournalStep("WObjDataDockWnd");
    // The docker joins m_dockers and the count only once its panel exists; on failure the
    // unique_ptr destroys it.
    auto docker = std::make_unique<WObjDataDockWnd>(context);
    if (!docker->CreatePanel(nullptr)) return false;
    m_dockers.push_back(std::move(docker));
    ++m_controlsCreated;
    return true;
}

void legacyDocker_ObjectData_factory::CreateBindings(const WXmlNode& element, IDataContext* context,
                                                     WBindCollection& binds) {
    WXmlNode working = element;
    WXmlNode xmlTemplate = WCmnUI_Control::GetXmlTemplate(context, element);
    if (xmlTemplate.IsValid()) {
        // Works on a deep copy, so the template's attributes are not written into the caller's
        // element. The element's own attributes win: if it has A and the template has A and B,
        // only B is copied.
        working = element.Clone(true);
        IterateControlBindings([&](const ControlBinding* binding) {
            if (!working.HasAttribute(binding->AttributeName()))
                working.CopyAttributeFrom(xmlTemplate, binding->AttributeName(), QvoString());
        });
    }
    // Passing this as the factory sends CreateBindingValue down its CreateBind branch.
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
    // DataContextOf returns null here, so the default binds are made without a context.
    IDataContext* context = DataContextOf(frameworkManager);
    IterateControlBindings([&](const ControlBinding* binding) {
        factory->GetDefaultBinds().Set(binding->GetName(), binding->CreateDefaultBind(context));
    });
    return factory;
}
