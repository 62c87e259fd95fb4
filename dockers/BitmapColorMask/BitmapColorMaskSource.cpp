#include "dockers/BitmapColorMask/BitmapColorMaskSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WBitmapColorMaskDS> s_wBitmapColorMaskDSFactory(DataContextNames::Frame);

}  // namespace
