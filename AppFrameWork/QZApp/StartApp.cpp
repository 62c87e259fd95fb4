// Placeholder entry; replaced by the start-up sequence.
extern "C" __attribute__((visibility("default"))) int StartApp(void*) { return 0; }
