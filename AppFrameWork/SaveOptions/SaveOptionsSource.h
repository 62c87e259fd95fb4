// The data source of the save-to-older-version options.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

namespace QZCoreUI {
class SaveOptionsDS : public DataSource<SaveOptionsDS> {};
}  // namespace QZCoreUI
