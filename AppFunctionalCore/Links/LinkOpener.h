// Opens what a links-list entry names: web addresses in the browser, ftp
// and mail addresses with the desktop's opener, files only after the user
// agreed (opening a file may run it). Never through a shell; any other
// scheme is refused.
#pragma once

#include <cstdint>

#include "Strings/QvoString.h"

// The address handed on for an entry of the kind named `name`; empty when
// such an entry is not opened.
QvoString LinkOpenAddress(std::int32_t kind, const QvoString& name);
// False when the target was refused or could not be opened; a file the
// user chose not to open counts as done.
bool OpenLinkTarget(std::int32_t kind, const QvoString& name);
