// The data source of the text formatter.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class WTextFormatterDS : public DataSource<WTextFormatterDS> {};
