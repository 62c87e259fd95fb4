/*
 * Static initialisation here builds one factory per print-merge dialog data source, each tied to
 * the frame context; all but the one for configuring columns also pass ExistingLookup::Yes.
 */
#include "AppFunctionalCore/PrintMerge/PrintMergeSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<PrintMergeDialogDS> s_printMergeDialogDSFactory(DataContextNames::Frame, ExistingLookup::Yes);
DataSourceFactory<AddColumnDialogDS> s_addColumnDialogDSFactory(DataContextNames::Frame, ExistingLookup::Yes);
DataSourceFactory<ConfigureColumnsDialogDS> s_configureColumnsDialogDSFactory(DataContextNames::Frame);
DataSourceFactory<EditColumnDialogDS> s_editColumnDialogDSFactory(DataContextNames::Frame, ExistingLookup::Yes);

}  // namespace
