// What the framework knows of the application: the application object
// implements this beside its data-source part ("AppDS").
#pragma once

namespace Framework {

class IFrameworkApp {
public:
    virtual ~IFrameworkApp() = default;
    // Initialisation; false (or a call of IAppFramework::CloseApplication)
    // when it failed: the main frame is then never shown.
    virtual bool OnStartUp() = 0;
    // The main frame has been shown.
    virtual void OnFrameShow() = 0;
    virtual void OnFrameHide() = 0;
    virtual void OnPreShutDown() = 0;
    virtual void OnShutDown() = 0;
    // Asked when the main window is to close; false keeps it open.
    virtual bool OnQueryClose() { return true; }
    // The loop ran out of work (the console's input ended) with the main
    // window still open: the application keeps what would be lost. Answers
    // the exit code the run ends with (0 when nothing needed keeping).
    virtual int OnInputEnded() { return 0; }
};

}  // namespace Framework
