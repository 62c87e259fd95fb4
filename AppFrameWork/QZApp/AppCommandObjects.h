// The command objects the tool libraries reach the application through:
// each made on its first request and kept until the application goes. The
// libraries never delete what they receive.
#pragma once

#include <memory>

class IQZToolbarCommands;
class IQZStyleCommands;
class IQZDockerCommands;
class IQZCradletCommands;
class IQZRollOverCommands;
class IQZTextCommands;

class AppCommandObjects {
public:
    AppCommandObjects();
    ~AppCommandObjects();
    AppCommandObjects(const AppCommandObjects&) = delete;
    AppCommandObjects& operator=(const AppCommandObjects&) = delete;

    IQZToolbarCommands& ToolbarCommands();
    IQZStyleCommands& StyleCommands();
    IQZDockerCommands& DockerCommands();
    IQZCradletCommands& CradletCommands();
    IQZRollOverCommands& RollOverCommands();
    IQZTextCommands& TextCommands();

private:
    std::unique_ptr<IQZToolbarCommands> m_toolbar;
    std::unique_ptr<IQZDockerCommands> m_docker;
    std::unique_ptr<IQZCradletCommands> m_cradlet;
    std::unique_ptr<IQZRollOverCommands> m_rollOver;
    std::unique_ptr<IQZTextCommands> m_text;
    std::unique_ptr<IQZStyleCommands> m_style;
};
