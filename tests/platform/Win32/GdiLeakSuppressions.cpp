// Font lookup keeps its configuration caches for the life of the process;
// the leak checker of sanitizer builds would report them after every test
// that lays out text.
#if defined(__SANITIZE_ADDRESS__)
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
#endif
