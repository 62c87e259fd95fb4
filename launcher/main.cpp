#include <dlfcn.h>
#include <cstdio>
int main() {
    void* lib = dlopen("libQZCore.so", RTLD_NOW);
    if (!lib) { std::fprintf(stderr, "%s\n", dlerror()); return 2; }
    auto start = reinterpret_cast<int (*)(void*)>(dlsym(lib, "StartApp"));
    return start ? start(nullptr) : 2;
}
