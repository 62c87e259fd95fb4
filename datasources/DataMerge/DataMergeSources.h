// The data sources of print-merge data and of the merge query when printing.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class WDataMergeDS : public DataSource<WDataMergeDS> {};
class WDataMergeQueryOnPrintDlgDS : public DataSource<WDataMergeQueryOnPrintDlgDS> {};
