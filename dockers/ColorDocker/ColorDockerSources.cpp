#include "dockers/ColorDocker/ColorDockerSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<ColorDockerDS> s_colorDockerDSFactory(DataContextNames::Frame);
DataSourceFactory<PaletteManagerDockerDS> s_paletteManagerDockerDSFactory(DataContextNames::Frame);

}  // namespace
