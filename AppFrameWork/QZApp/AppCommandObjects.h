// The command objects the tool libraries reach the application through:
// each made on its first request and kept until the application goes. The
// libraries never delete what they receive.
#pragma once

#include <memory>

class IQZToolbarCommands;
class IQZStyleCommands;

class AppCommandObjects {
public:
    AppCommandObjects();
    ~AppCommandObjects();
    AppCommandObjects(const AppCommandObjects&) = delete;
    AppCommandObjects& operator=(const AppCommandObjects&) = delete;

    IQZToolbarCommands& ToolbarCommands();
    IQZStyleCommands& StyleCommands();

private:
    std::unique_ptr<IQZToolbarCommands> m_toolbar;
    std::unique_ptr<IQZStyleCommands> m_style;
};
