#include "Config/UserProfileConfig.h"

#include "Utilities/UserFolders.h"

QvoString GetUserProfileConfigDir() { return SystemIO::UserFolders::Config(); }
