// The local place of the cloud client: the folder downloads go to.
#pragma once

#include "Strings/QvoString.h"

namespace CloudFolders {

// "Mavik Cloud" in the user's Documents folder (QZCORE_HOME/Documents when
// that is set, else XDG_DOCUMENTS_DIR, else ~/Documents); not created here.
QvoString LocalCloudFolder();

}  // namespace CloudFolders
