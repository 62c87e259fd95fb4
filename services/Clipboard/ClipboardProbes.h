// Questions about what the clipboard holds, for the paste commands.
#pragma once

#include <optional>

#include "Strings/QvoString.h"

// True when any paste road can take what the clipboard holds.
bool IsPasteAvailable();
// Each true when the clipboard holds a format of its kind.
bool IsAnyPasteFormatAvailable();
bool IsMetafileClipboardFormatAvailable();
bool IsZgpClipboardFormatAvailable();
bool IsDrawingClipboardFormatAvailable();
bool IsBitmapClipboardFormatAvailable();
bool IsInternetDataClipboardFormatAvailable();

// The clipboard's text (Unicode text preferred over the 8-bit texts).
// Without `text` only whether there is one; false when none is there or it
// cannot be read.
bool GetClipboardDisplayText(QvoString* text);
