// The data sources of the print-merge dialogs.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class PrintMergeDialogDS : public DataSource<PrintMergeDialogDS> {};
class AddColumnDialogDS : public DataSource<AddColumnDialogDS> {};
class ConfigureColumnsDialogDS : public DataSource<ConfigureColumnsDialogDS> {};
class EditColumnDialogDS : public DataSource<EditColumnDialogDS> {};
