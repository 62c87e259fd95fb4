#include "AppFrameWork/QZApp/AppCommandObjects.h"

#include "AppFrameWork/Commands/ToolbarCommands.h"

AppCommandObjects::AppCommandObjects() = default;
AppCommandObjects::~AppCommandObjects() = default;

IQZToolbarCommands& AppCommandObjects::ToolbarCommands() {
    if (!m_toolbar) m_toolbar = std::make_unique<CDrawToolbarCommands>();
    return *m_toolbar;
}
