// The data sources of the online document service and its corporate sign-in.
#pragma once

#include "cloud/WCorporateAuthenticationDS.h"
#include "cloud/WMavikCloudDS.h"
