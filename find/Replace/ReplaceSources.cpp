/*
 * Creates, during static initialisation, one data source factory each for the replace dialog and
 * its colour, model, outline and text pages, all given the Frame context name.
 */
#include "find/Replace/ReplaceSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WReplaceDialogDS> s_wReplaceDialogDSFactory(DataContextNames::Frame);
DataSourceFactory<WReplaceColorDS> s_wReplaceColorDSFactory(DataContextNames::Frame);
DataSourceFactory<WReplaceModelDS> s_wReplaceModelDSFactory(DataContextNames::Frame);
DataSourceFactory<WReplaceOutlineDS> s_wReplaceOutlineDSFactory(DataContextNames::Frame);
DataSourceFactory<WReplaceTextDS> s_wReplaceTextDSFactory(DataContextNames::Frame);

}  // namespace
