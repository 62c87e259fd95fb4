// The data source of the bitmap colour mask.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class WBitmapColorMaskDS : public DataSource<WBitmapColorMaskDS> {};
