// The classic descriptor callbacks a filter keeps its settings through, and
// the descriptor handle that names a plug-in's registration.
//
// Callbacks never raise: they answer the interface's result codes.
#pragma once

#include "FilterPluginApi/DescriptorRecords.h"
#include "Strings/QvoString.h"

class CPluginModule;

namespace DescriptorCallbacks {

// The records every filter run is handed (filled once).
FilterPluginApi::WriteDescriptorProcs& WriteProcs();
FilterPluginApi::ReadDescriptorProcs& ReadProcs();
// A parameter record with version 0, play and record information 1 and the two callback records.
FilterPluginApi::PIDescriptorParameters MakeDescriptorParameters();

// A handle naming the module's registration: its category followed by its
// title, as zero-terminated UTF-16 text. None for no module or an empty name.
FilterPluginApi::Handle MakeDescriptorHandle(const CPluginModule* module);
// The same for the module being run (the host's current filter).
FilterPluginApi::Handle MakeDescriptorHandleForRunningModule();
// The registration name a handle holds; empty for none.
QvoString DescriptorHandleName(FilterPluginApi::Handle handle);

}  // namespace DescriptorCallbacks
