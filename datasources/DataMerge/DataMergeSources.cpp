#include "datasources/DataMerge/DataMergeSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WDataMergeDS> s_wDataMergeDSFactory(DataContextNames::SdiDoc);
DataSourceFactory<WDataMergeQueryOnPrintDlgDS> s_wDataMergeQueryOnPrintDlgDSFactory(DataContextNames::Frame);

}  // namespace
