// What the mouse wheel does; the numbers are the controls library's.
#pragma once

namespace QvoCtl {
enum EWheelBehaviour : int {};
}  // namespace QvoCtl
