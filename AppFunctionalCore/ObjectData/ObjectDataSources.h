// The data sources of object data: the docker's and the field editor's.
#pragma once

#include "AppFunctionalCore/ObjectData/ObjectDataEditorDS.h"
#include "AppFunctionalCore/ObjectData/WObjDataDockWndAdvancedUIDS.h"
