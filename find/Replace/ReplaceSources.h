// The data sources of the replace dialog and its pages.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "find/Replace/WReplaceColorDS.h"
#include "find/Replace/WReplaceDialogDS.h"

// Filled as their modes are built.
class WReplaceModelDS : public DataSource<WReplaceModelDS> {};
class WReplaceOutlineDS : public DataSource<WReplaceOutlineDS> {};
class WReplaceTextDS : public DataSource<WReplaceTextDS> {};
