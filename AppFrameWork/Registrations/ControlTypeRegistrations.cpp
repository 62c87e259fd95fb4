// The control types of the library, registered at load time in this order.
#include "AppFrameWork/Registrations/StaticControlType.h"
#include "AppFrameWork/ViewItemCtrl/ViewItemControl.h"

namespace {

// INTEGRATE: register "legacyDocker_ObjectData" first, here, once its
// factory-factory class (legacyDocker_ObjectData_factoryfactory) exists:
//   StaticControlType<legacyDocker_ObjectData_factoryfactory> s_legacyDockerObjectData;
StaticControlType<viewItemCtrl_factoryfactory> s_viewItemControl;

}  // namespace
