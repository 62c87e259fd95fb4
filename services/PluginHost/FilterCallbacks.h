// The callbacks of a filter run whose work is the host's own: abort and
// progress, the host-specific call, colour services, pixel display, the
// property glue and colour-array conversions. They never raise; they answer
// the interface's result codes.
#pragma once

#include <cstdint>
#include <functional>

#include "FilterPluginApi/FilterRecord.h"

namespace FilterCallbacks {

uint8_t TestAbort();
void ReportProgress(int32_t done, int32_t total);
void HostCall(int16_t selector, intptr_t data);
void ProcessEvent(void* event);
FilterPluginApi::OSErr ColorServices(FilterPluginApi::ColorServicesInfo* info);
FilterPluginApi::OSErr DisplayPixels(const FilterPluginApi::PSPixelMap* source, const FilterPluginApi::VRect* rect,
                                     int32_t dstRow, int32_t dstCol, void* platformContext);
FilterPluginApi::OSErr GetPropertyCallback(uint32_t signature, uint32_t key, int32_t index, intptr_t* simple,
                                           FilterPluginApi::Handle* complex);
FilterPluginApi::OSErr SetPropertyCallback(uint32_t signature, uint32_t key, int32_t index, intptr_t simple,
                                           FilterPluginApi::Handle complex);

// Converts `count` colours of four bytes (or four 16-bit values) between two
// colour spaces; −1 for a space without a channel order.
int32_t ConvertColors8(int16_t fromSpace, int16_t toSpace, const uint8_t* source, uint8_t* destination, int32_t count);
int32_t ConvertColors16(int16_t fromSpace, int16_t toSpace, const uint16_t* source, uint16_t* destination, int32_t count);

// The modal colour selector the choose-colour request shows: given the
// start colour (a colour space and components), true with the chosen colour
// when the user chose one. Without one every request is cancelled.
struct PickedColour {
    int space = 0;
    int components[4] = {0, 0, 0, 0};
};
using ModalColourSelector = std::function<bool(PickedColour& colour)>;
void SetModalColourSelector(ModalColourSelector selector);

}  // namespace FilterCallbacks
