// The process's application interface: the application object that the
// component library's services (message manager, extensions, workspaces)
// reach. Set by the application's initialisation, cleared at its shutdown.
#pragma once

class CDrawlibApp;

namespace QvoComponent {
void SetAppInterface(CDrawlibApp* application);
// Null before initialisation and after shutdown.
CDrawlibApp* GetAppInterface();
}  // namespace QvoComponent
