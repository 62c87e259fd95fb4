/*
 * Registers the docker's and the field editor's data sources under the frame context, through
 * factory objects constructed during static initialization.
 */
#include "AppFunctionalCore/ObjectData/ObjectDataSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WObjDataDockWndAdvancedUIDS> s_wObjDataDockWndAdvancedUIDSFactory(DataContextNames::Frame, ExistingLookup::Yes);
DataSourceFactory<ObjectDataEditorDS> s_objectDataEditorDSFactory(DataContextNames::Frame);

}  // namespace
