// The local places of the cloud client: the folder downloads go to and the
// private temporary files of an upload.
#pragma once

#include "Strings/QvoString.h"

namespace CloudFolders {

// "Mavik Cloud" in the user's Documents folder (QZCORE_HOME/Documents when
// that is set, else XDG_DOCUMENTS_DIR, else ~/Documents); not created here.
QvoString LocalCloudFolder();

// A new private folder (mode 0700, unguessable name) in the temporary
// folder for one upload's files; empty when it cannot be made.
QvoString MakePrivateTempFolder();

}  // namespace CloudFolders
