#include "AppFrameWork/QZApp/AppCommandObjects.h"

#include "AppFrameWork/Commands/StyleCommands.h"
#include "AppFrameWork/Commands/CradletCommands.h"
#include "AppFrameWork/Commands/DockerCommands.h"
#include "AppFrameWork/Commands/RollOverCommands.h"
#include "AppFrameWork/Commands/TextCommandObject.h"
#include "AppFrameWork/Commands/ToolbarCommands.h"

namespace {

template <class Made, class Interface>
Interface& MadeOnFirstRequest(std::unique_ptr<Interface>& held) {
    if (!held) held = std::make_unique<Made>();
    return *held;
}

}  // namespace

AppCommandObjects::AppCommandObjects() = default;
AppCommandObjects::~AppCommandObjects() = default;

IQZToolbarCommands& AppCommandObjects::ToolbarCommands() { return MadeOnFirstRequest<CDrawToolbarCommands>(m_toolbar); }
IQZDockerCommands& AppCommandObjects::DockerCommands() { return MadeOnFirstRequest<CDrawDockerCommands>(m_docker); }
IQZCradletCommands& AppCommandObjects::CradletCommands() { return MadeOnFirstRequest<CDrawCradletCommands>(m_cradlet); }
IQZRollOverCommands& AppCommandObjects::RollOverCommands() {
    return MadeOnFirstRequest<CDrawRolloverCommands>(m_rollOver);
}
IQZStyleCommands& AppCommandObjects::StyleCommands() { return MadeOnFirstRequest<CDrawStyleCommands>(m_style); }
IQZTextCommands& AppCommandObjects::TextCommands() { return MadeOnFirstRequest<CDrawTextCommands>(m_text); }
