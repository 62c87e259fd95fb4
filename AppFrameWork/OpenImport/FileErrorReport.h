// The file-error report: shows the text for an error code with the path.
// Codes: 1 open error, 2 read error, 4 disk full, 5 a file of a kind that
// cannot be opened, 7 delete error, any other code a write error.
#pragma once

#include "Strings/QvoString.h"

// The message shown for the code and path.
QvoString FormatFileErrorMessage(int code, const QvoString& path);
// Shows the message as an error.
void ReportFileError(int code, const QvoString& path);
