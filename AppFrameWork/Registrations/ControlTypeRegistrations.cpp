// The control types of the library, registered at load time in this order.
#include "AppFrameWork/QZApp/LegacyDockerFactory.h"
#include "AppFrameWork/Registrations/StaticControlType.h"
#include "AppFrameWork/ViewItemCtrl/ViewItemControl.h"

namespace {

StaticControlType<legacyDocker_ObjectData_factoryfactory> s_legacyDockerObjectData;
StaticControlType<viewItemCtrl_factoryfactory> s_viewItemControl;

}  // namespace
