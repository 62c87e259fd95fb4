// The data sources of the find docker and its pages.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class FindAndReplaceDockerDS : public DataSource<FindAndReplaceDockerDS> {};
class FindObjectsDockerDS : public DataSource<FindObjectsDockerDS> {};
class FindAndReplaceTextDS : public DataSource<FindAndReplaceTextDS> {};
class FindFillStyleDS : public DataSource<FindFillStyleDS> {};
