#include "AppFrameWork/QZApp/AppCommandObjects.h"

#include "AppFrameWork/Commands/StyleCommands.h"
#include "AppFrameWork/Commands/ToolbarCommands.h"

AppCommandObjects::AppCommandObjects() = default;
AppCommandObjects::~AppCommandObjects() = default;

IQZToolbarCommands& AppCommandObjects::ToolbarCommands() {
    if (!m_toolbar) m_toolbar = std::make_unique<CDrawToolbarCommands>();
    return *m_toolbar;
}

IQZStyleCommands& AppCommandObjects::StyleCommands() {
    if (!m_style) m_style = std::make_unique<CDrawStyleCommands>();
    return *m_style;
}
