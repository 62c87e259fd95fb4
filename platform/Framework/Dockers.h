// Dockers of the headless framework: panels known by their item GUID. A
// shown docker is a child window of the main frame along its right edge
// (the view frames give up that width while it is shown), painted as a
// panel with its caption; the pointer messages it gets go to
// the handler its owner set. Shown and hidden from the console:
//   docker show|hide <item-guid>
//   docker mouse down|move|up <x> <y>   (the last shown docker, in its
//                                        client coordinates)
#pragma once

#include <functional>
#include <vector>

#include "Strings/QvoString.h"
#include "Win32/GdiTypes.h"
#include "Win32/Types.h"

namespace Framework {

// Pointer and other messages a docker's window receives.
using DockerHandler = std::function<void(UINT message, WPARAM wParam, LPARAM lParam)>;
// Paints a docker's panel (its client area below the caption).
using DockerPainter = std::function<void(HDC dc, const RECT& panel)>;

// Adds (or renames) a docker; GUIDs compare without case or braces.
void RegisterDocker(const QvoString& guid, const QvoString& caption, DockerHandler handler = nullptr);
// False when the GUID names no docker or there is no main window.
bool ShowDocker(const QvoString& guid);
bool HideDocker(const QvoString& guid);
bool IsDockerShown(const QvoString& guid);
// The shown docker's window, or null.
HWND GetDockerWindow(const QvoString& guid);
// Whether the window is a shown docker's (keys typed go to it while it has the focus).
bool IsDockerWindow(HWND window);
// The docker shown last that is still shown, or null.
HWND GetActiveDockerWindow();
// What paints the docker's panel; none: the panel stays plain.
void SetDockerPainter(const QvoString& guid, DockerPainter painter);
// The panel of a docker's window below its caption, in client coordinates.
RECT GetDockerPanel(HWND window);
// Every docker's GUID and caption, for help.
std::vector<std::pair<QvoString, QvoString>> DockerList();

}  // namespace Framework
