// The application as host of the macro runtime, the add-ons and the
// automation Application object. This platform has no macro runtime: the
// macro-host component stays absent and the host never asks for idle time.
#include "AppFrameWork/QZApp/WQZApp.h"

#include "Component/Extensions.h"
#include "DocEngine/DrawAppInterface.h"
#include "Utilities/CallJournal.h"
#include "macros/CVBAPluginManager.h"
#include "AppFrameWork/QZApp/AppComponents.h"

namespace {
constexpr long kNotImplemented = static_cast<long>(0x80004001u);
constexpr long kAddOnsStartedEvent = 18;
}  // namespace

CCoreComponentManager* WQZApp::GetCoreComponentManager() const noexcept { return m_components->Core(); }
CComponentManager* WQZApp::GetAddonComponentManager() const noexcept { return m_components->Addons(); }
void* WQZApp::GetCoreComponentInterface() const { return m_components->CoreInterface(); }
void* WQZApp::GetAddonComponentInterface() const { return m_components->AddonInterface(); }

std::shared_ptr<QvoComponent::IExtensionManager> WQZApp::GetExtensionManager() const {
    return m_components->ExtensionManager();
}

bool WQZApp::OnIdleMacroEvents() { return m_vbaHost.OnIdle(); }

// Answers 0 on failure and 1 on success; start-up stops on 0.
int WQZApp::InitAddOns() {
    QvoUtils::JournalStep("InitAddOns");
    if (QvoUtils::FailurePoint("InitAddOns")) return 0;
    // The extension manager is a service of the application interface.
    if (!m_components->LoadAddons(DRAWGetAppInterface() != nullptr)) return 0;
    CVBAPluginManager::GetInstance().ScanPlugins();
    return 1;
}

void WQZApp::StartAddOns() {
    PxaVba::IVbaIntegration& vba = PxaVba::IVbaIntegration::GetInstance();
    vba.BeforeAddOnsStart();
    CVBAPluginManager::GetInstance().ActivateAll();
    FireAutomationEvent(kAddOnsStartedEvent, {});
    vba.AfterAddOnsStart();
}

long WQZApp::GetApplicationObject(IUnknown** result) {
    if (!m_automationApp) return kNotImplemented;
    if (!result) return static_cast<long>(0x80004003u);  // a null out pointer
    m_automationApp->AddRef();
    *result = m_automationApp;
    return 0;
}

long WQZApp::FireAutomationEvent(long eventNumber, const std::vector<QvoUtils::Any>& arguments) {
    if (!m_automationApp || !PxaVba::IVbaIntegration::GetInstance().CanFireEvents()) return 0;
    // TODO: the Application object's event source (its connection points).
    (void)eventNumber;
    (void)arguments;
    return 0;
}

void WQZApp::SetAutomationApplication(IUnknown* application) {
    if (application) application->AddRef();
    if (m_automationApp) m_automationApp->Release();
    m_automationApp = application;
}
