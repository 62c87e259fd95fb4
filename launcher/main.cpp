// The launcher: loads the core library from its own folder and enters it
// through StartApp with its loader-application object. The core reads the
// command line itself (file arguments, switches, --script, --strict).
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "AppFrameWork/QZApp/LoaderApplication.h"

namespace {

std::string OwnFolder() {
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return ".";
    std::string path(buffer, static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

class LoaderText final : public ILoaderTextSource {
public:
    const wchar_t* GetText() const override { return L"qzcore launcher"; }
};

class LoaderApplication final : public ILoaderApplication {
public:
    HINSTANCE GetModuleInstance() const override {
        return reinterpret_cast<HINSTANCE>(::dlopen(nullptr, RTLD_NOW));
    }
    HWND GetWindow() const override { return nullptr; }
    const ILoaderTextSource* GetTextSource() const override { return &m_text; }

private:
    LoaderText m_text;
};

}  // namespace

int main() {
    std::string library = OwnFolder() + "/libQZCore.so";
    void* core = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!core) {
        std::fprintf(stderr, "qzcore: cannot load %s: %s\n", library.c_str(), ::dlerror());
        return 127;
    }
    auto start = reinterpret_cast<StartAppFunction>(::dlsym(core, "StartApp"));
    if (!start) {
        std::fprintf(stderr, "qzcore: %s has no StartApp\n", library.c_str());
        return 127;
    }
    LoaderApplication loader;
    int result = start(&loader);
    std::fflush(stdout);
    // The library stays loaded: its exit-time destructors run at process end.
    return result;
}
