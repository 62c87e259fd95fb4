// Save and load of drawings of 10,000 and 100,000 rectangles.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "BenchmarkDrawing.h"
#include "DocEngine/DocFileIO.h"

namespace {

// Reserves a unique name by creating an empty file, which the caller must unlink. Only the path is
// kept, because the document functions open the file themselves.
std::string TemporaryFile() {
    std::string pattern = "/tmp/qzbench-XXXXXX";
    int fd = ::mkstemp(pattern.data());
    if (fd >= 0) ::close(fd);
    return pattern;
}

void BM_Save(benchmark::State& state) {
    // Building the drawing and its spatial index happens before the loop and isn't timed.
    auto document = BenchmarkDrawing::Make(state.range(0));
    std::string path = TemporaryFile();
    for (auto _ : state)
        if (WIOSaveTuzmarFile(document.get(), QvoString::FromUtf8(path)) != WIO_OK) state.SkipWithError("save failed");
    ::unlink(path.c_str());
}

void BM_Load(benchmark::State& state) {
    auto document = BenchmarkDrawing::Make(state.range(0));
    std::string path = TemporaryFile();
    WIOSaveTuzmarFile(document.get(), QvoString::FromUtf8(path));
    for (auto _ : state) {
        // Declared inside the loop so that each load starts from an empty document; setting it up
        // and tearing it down is part of the measured time.
        CDrawlibDoc opened;
        if (WIOReadTuzmarFile(&opened, QvoString::FromUtf8(path)) != WIO_OK) state.SkipWithError("load failed");
    }
    ::unlink(path.c_str());
}

}  // namespace

BENCHMARK(BM_Save)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
