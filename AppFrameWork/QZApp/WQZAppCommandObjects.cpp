// The application's accessors of the tool libraries' command objects.
#include "AppFrameWork/QZApp/AppCommandObjects.h"
#include "AppFrameWork/QZApp/WQZApp.h"

IQZToolbarCommands* WQZApp::GetToolbarCommands() { return &m_commandObjects->ToolbarCommands(); }
IQZStyleCommands* WQZApp::GetStyleCommands() { return &m_commandObjects->StyleCommands(); }
