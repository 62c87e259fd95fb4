// A plug-in's property list ("PiPL") as the host interprets it, read within
// the bytes given, into a host of its own so each input starts empty.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "services/PluginHost/CDrawPluginHost.h"
#include "services/PluginHost/PropertyListReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CDrawPluginHost host;
    PluginParseContext context = PluginParseContext::ForFile(L"/plugins/fuzz.so");
    ReadPropertyList(std::string_view(reinterpret_cast<const char*>(data), size), context);
    return 0;
}
