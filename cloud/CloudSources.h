// The data sources of the online document service and its corporate sign-in.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class WMavikCloudDS : public DataSource<WMavikCloudDS> {};
class WCorporateAuthenticationDS : public DataSource<WCorporateAuthenticationDS> {};
