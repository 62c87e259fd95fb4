// The data source of the links-and-anchors docker.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class WLinksAndAnchorsDS : public DataSource<WLinksAndAnchorsDS> {};
