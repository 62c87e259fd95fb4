// Plug-in files read as data: the file classified (ELF, PE, neither), then
// the "PiPL" and "PiMI" descriptions read from ELF sections or PE resources.
// Nothing of the file runs: the reader is called on the classified bytes,
// never the loader.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "services/PluginHost/CDrawPluginHost.h"
#include "services/PluginHost/PluginFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QvoString path = FuzzSupport::WriteFile("input.8bf", data, size);
    CDrawPluginHost host;
    const PluginFileClass fileClass = ClassifyPluginFile(path);
    if (fileClass == PluginFileClass::WindowsModule || fileClass == PluginFileClass::SharedObject)
        ReadPluginResources(path, fileClass);
    return 0;
}
