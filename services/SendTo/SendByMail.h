// Sending files by mail through the user's mail program.
#pragma once

#include <vector>

#include "Strings/QvoString.h"

// Hands the files (empty paths are left out) and the subject to the mail
// program. Shows an error when there is no mail program or it failed; a
// cancelled message or a failed logon shows nothing.
void SendFilesByMail(const std::vector<QvoString>& files, const QvoString& subject);
