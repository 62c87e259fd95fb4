// The callback records and named suites the host offers plug-ins, and the
// registry that answers a suite name and version with its table.
//
// Every table is filled once and never changes. A suite is served from the
// map of the requested version or the nearest lower version holding its name.
#pragma once

#include <cstdint>

#include "FilterPluginApi/FilterRecord.h"
#include "Strings/QvoString.h"

namespace CallbackSuites {

FilterPluginApi::BufferProcs& BufferCallbacks();
FilterPluginApi::HandleProcs& HandleCallbacks();
FilterPluginApi::ResourceProcs& ResourceCallbacks();
FilterPluginApi::ImageServicesProcs& ImageServicesCallbacks();
FilterPluginApi::PropertyProcs& PropertyCallbacks();
FilterPluginApi::ChannelPortProcs& ChannelPortCallbacks();
// "SP Basic Suite" version 4.
FilterPluginApi::SPBasicSuite* BasicSuite();

// The table of a suite: 0, or −30900 for a name not registered, a version
// outside 1 to 6 or no out pointer (which then stays untouched).
int32_t AcquireSuite(const char* name, int32_t version, const void** suite);

// The text strings of the "AS ZString Suite", for the suites that take or
// make them: a new string (reference count 1) and the text of one (false for none).
void* MakeTextString(const QvoString& text);
bool TextOfTextString(const void* string, QvoString& text);

}  // namespace CallbackSuites
