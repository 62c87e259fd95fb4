#include "Binding/RegisteredName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>

namespace Binding {

QvoString ClassNameFromTypeInfo(const std::type_info& info) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : info.name();
    for (const char* prefix : {"class ", "struct "}) {
        std::string p(prefix);
        if (name.compare(0, p.size(), p) == 0) {
            name.erase(0, p.size());
            break;
        }
    }
    return QvoString::FromUtf8(name);
}

}  // namespace Binding
