// The data sources of the print-merge dialogs.
#pragma once

#include "AppFunctionalCore/PrintMerge/ColumnDialogs.h"
#include "AppFunctionalCore/PrintMerge/PrintMergeDialogDS.h"
