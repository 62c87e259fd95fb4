// The data sources of the replace dialog and its pages.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "find/Replace/WReplaceColorDS.h"
#include "find/Replace/WReplaceDialogDS.h"
#include "find/Replace/WReplaceModelDS.h"
#include "find/Replace/WReplaceOutlineDS.h"
#include "find/Replace/WReplaceTextDS.h"
