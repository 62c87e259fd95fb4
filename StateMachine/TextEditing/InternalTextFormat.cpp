/*
 * Registers the private text format during static initialisation and hands out its number.
 */
#include "StateMachine/TextEditing/InternalTextFormat.h"

#include "Win32/Clipboard.h"

namespace {
const UINT s_internalTextFormat = RegisterClipboardFormatW(kInternalTextFormatName);
}  // namespace

UINT InternalTextClipboardFormat() { return s_internalTextFormat; }
