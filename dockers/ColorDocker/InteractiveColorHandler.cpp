/*
 * Reaches the interactive tool's colour handler through the component manager, the component and
 * its source interface, giving null as soon as one is absent.
 */
#include "dockers/ColorDocker/InteractiveColorHandler.h"

#include "AppFrameWork/QZApp/WQZApp.h"
#include "services/Components/ComponentManager.h"

IInteractiveColorHandler* FindInteractiveColorHandler(IDrawCoreComponentManager* components, CDrawlibDoc* document) {
    IDrawCoreComponent* component = components ? components->FindComponent(CLSID_InteractiveColorComponent) : nullptr;
    // Starts as null and is tested afterwards, so GetInterface's own result is not needed.
    void* source = nullptr;
    if (component) component->GetInterface(IID_IInteractiveColorSource, &source);
    return source ? static_cast<IInteractiveColorSource*>(source)->GetColorHandler(document) : nullptr;
}

IInteractiveColorHandler* FindAppInteractiveColorHandler(CDrawlibDoc* document) {
    WQZApp* app = WQZApp::Get();
    return FindInteractiveColorHandler(app ? app->GetCoreComponentManager() : nullptr, document);
}
