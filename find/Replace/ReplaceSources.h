// The data sources of the replace dialog and its pages.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class WReplaceDialogDS : public DataSource<WReplaceDialogDS> {};
class WReplaceColorDS : public DataSource<WReplaceColorDS> {};
class WReplaceModelDS : public DataSource<WReplaceModelDS> {};
class WReplaceOutlineDS : public DataSource<WReplaceOutlineDS> {};
class WReplaceTextDS : public DataSource<WReplaceTextDS> {};
