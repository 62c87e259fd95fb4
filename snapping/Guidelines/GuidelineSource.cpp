#include "snapping/Guidelines/GuidelineSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<GuidelineDS> s_guidelineDSFactory(DataContextNames::Frame);

}  // namespace
