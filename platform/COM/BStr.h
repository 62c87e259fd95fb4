// BSTR: a length-prefixed wide string owned by whoever received it.
#pragma once

#include "Strings/QvoString.h"

using BSTR = wchar_t*;

// A new BSTR holding the text (null for a null text); free with SysFreeString.
BSTR SysAllocString(const wchar_t* text);
BSTR SysAllocStringLen(const wchar_t* text, unsigned length);
void SysFreeString(BSTR text);
unsigned SysStringLen(BSTR text);
