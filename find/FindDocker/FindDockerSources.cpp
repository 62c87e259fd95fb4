/*
 * Sets up factories that offer four find docker data sources under the frame context's name; the
 * static objects do this as they are constructed, with no call needed.
 */
#include "find/FindDocker/FindDockerSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "find/FindDocker/NamesOrStylesDS.h"

namespace {

DataSourceFactory<FindAndReplaceDockerDS> s_findAndReplaceDockerDSFactory(DataContextNames::Frame);
DataSourceFactory<FindObjectsDockerDS> s_findObjectsDockerDSFactory(DataContextNames::Frame);
DataSourceFactory<FindAndReplaceTextDS> s_findAndReplaceTextDSFactory(DataContextNames::Frame);
DataSourceFactory<FindFillStyleDS> s_findFillStyleDSFactory(DataContextNames::Frame);

}  // namespace
