// Channel ports of a filter run: the port table, the document description
// handed to plug-ins, and the pixel transfers through ports.
//
// A port is the index of a port-table entry; index 0 is never a port.
// Every function answers −30900 without a current invocation or for an
// invalid port.
#pragma once

#include <cstdint>

#include "FilterPluginApi/FilterRecord.h"
#include "services/PluginHost/FilterInvocation.h"

namespace ChannelPorts {

// Fills the record's document description and its channel records and
// appends their ports; false when a channel record cannot be allocated.
bool SetupDocumentDescription(FilterInvocation& record);

// The entry of a valid port of the host's current invocation, or null.
ChannelPortEntry* FindPort(intptr_t port);
// The composite channel type of channel i of a raster type (0 when it has none).
int CompositeChannelType(int rasterType, int channel);

FilterPluginApi::OSErr ReadPortPixels(FilterPluginApi::ChannelReadPort port, const FilterPluginApi::PSScaling* scaling,
                                      const FilterPluginApi::VRect* rect, const FilterPluginApi::PixelMemoryDesc* destination,
                                      FilterPluginApi::VRect* wroteRect);
FilterPluginApi::OSErr WritePortPixels(FilterPluginApi::ChannelWritePort port, const FilterPluginApi::VRect* rect,
                                       const FilterPluginApi::PixelMemoryDesc* source);
FilterPluginApi::OSErr ReadPortForWritePort(FilterPluginApi::ChannelReadPort* readPort,
                                            FilterPluginApi::ChannelWritePort writePort);

// The channel-ports suite's own operations.
int32_t NewPort(FilterPluginApi::ChannelWritePort* port, const FilterPluginApi::VRect* rect, int32_t depth);
int32_t DisposePort(FilterPluginApi::ChannelWritePort* port);
int32_t GetDepth(FilterPluginApi::ChannelReadPort port, int32_t level, int32_t* depth);
int32_t SupportsOperation(const char* name, uint8_t* supported);
int32_t ApplyOperation(const char* name, FilterPluginApi::ChannelReadPort source1, FilterPluginApi::ChannelReadPort source2,
                       FilterPluginApi::ChannelWritePort destination, FilterPluginApi::ChannelReadPort mask,
                       void* parameters);

// The function of every named port operation this host lists: it offers none of them (−1).
using PortOperation = int32_t (*)(void* host, ChannelPortEntry* source1, ChannelPortEntry* source2,
                                  ChannelPortEntry* destination, void* parameters, ChannelPortEntry* mask);
int32_t UnsupportedPortOperation(void*, ChannelPortEntry*, ChannelPortEntry*, ChannelPortEntry*, void*, ChannelPortEntry*);

}  // namespace ChannelPorts
