// The application's accessors of the tool libraries' command objects.
#include "AppFrameWork/QZApp/AppCommandObjects.h"
#include "AppFrameWork/QZApp/WQZApp.h"

// Hands out the tool libraries' command interfaces from the one object behind m_commandObjects.
// That pointer must be set before the first call, since it is dereferenced unchecked, and callers
// only borrow what they get.
IQZToolbarCommands* WQZApp::GetToolbarCommands() { return &m_commandObjects->ToolbarCommands(); }
IQZStyleCommands* WQZApp::GetStyleCommands() { return &m_commandObjects->StyleCommands(); }
IQZDockerCommands* WQZApp::GetDockerCommands() { return &m_commandObjects->DockerCommands(); }
IQZCradletCommands* WQZApp::GetCradletCommands() { return &m_commandObjects->CradletCommands(); }
IQZRollOverCommands* WQZApp::GetRollOverCommands() { return &m_commandObjects->RollOverCommands(); }
IQZTextCommands* WQZApp::GetTextCommands() { return &m_commandObjects->TextCommands(); }
