// What the framework knows of the application: the application object
// implements this beside its data-source part ("AppDS").
#pragma once

namespace Framework {

class IFrameworkApp {
public:
    virtual ~IFrameworkApp() = default;
    // Initialisation; the application asks the framework to close
    // (IAppFramework::CloseApplication) when it fails.
    virtual void OnStartUp() = 0;
    // The main frame has been shown.
    virtual void OnFrameShow() = 0;
    virtual void OnFrameHide() = 0;
    virtual void OnPreShutDown() = 0;
    virtual int OnShutDown() = 0;
    // Asked when the main window is to close; false keeps it open.
    virtual bool OnQueryClose() { return true; }
};

}  // namespace Framework
