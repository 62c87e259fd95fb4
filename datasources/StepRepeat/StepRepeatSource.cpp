#include "datasources/StepRepeat/StepRepeatSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WStepRepeatDataSource> s_wStepRepeatDataSourceFactory(DataContextNames::Frame);

}  // namespace
