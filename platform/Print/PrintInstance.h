// The print library's application instance and its user-interface instance.
#pragma once

#include <memory>

class IPrintAppInstance {
public:
    virtual ~IPrintAppInstance() = default;
    virtual void SetMainWindow(void* window) = 0;
    virtual void SetDrawPageCallback(void* callback) = 0;
    virtual void SetFlag(int value) = 0;
    virtual void SetModuleResource(void* module, const wchar_t* resourceKind) = 0;
    virtual void SetEngineCallbacks(const void* callbacks) = 0;
};

using PrintUiInstance = struct PrintUiInstanceRecord*;

// Null when the print library cannot serve the application (failure point
// "PRNCreateAppInstance").
std::shared_ptr<IPrintAppInstance> PRNCreateAppInstance(void* application);
// Null on failure (failure point "PRNCreateUiAppInstance").
PrintUiInstance PRNCreateUiAppInstance(IPrintAppInstance* instance);
void PRNSetUiAboutCallback(PrintUiInstance instance, void* callback);
void PRNDestroyUiAppInstance(PrintUiInstance instance);

// The page drawing and about-box callbacks the application hands over.
void DUDI_PrnDrawPageEx();
void DUDI_HelpAbout();
