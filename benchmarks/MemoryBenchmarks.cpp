// What a document of 100,000 plain rectangles costs in memory (made in one
// transaction, its spatial index built), measured in a child process so
// that earlier benchmarks' heap does not blur it: the rise of the peak
// resident size over an empty document, and the rise of the heap in use.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchmarkDrawing.h"
#include "DocEngine/DrawModel.h"

namespace {

constexpr long kObjects = 100000;

// VmHWM of this process, in bytes.
long PeakResident() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) * 1024;
    return -1;
}

// Makes the peak resident size the current one.
void ResetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

long HeapInUse() {
    struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
}

struct Cost {
    long peakResident = -1, heap = -1;
};

Cost MeasureInChild() {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        auto document = std::make_unique<CDrawlibDoc>();
        document->OnNewDocument();
        ::malloc_trim(0);
        ResetPeakResident();
        const long peakBefore = PeakResident(), heapBefore = HeapInUse();
        BenchmarkDrawing::AddRectangles(*document, kObjects);
        document->GetDrawModel()->ObjectsAt(0, 0, 0);
        const Cost cost{PeakResident() - peakBefore, HeapInUse() - heapBefore};
        [[maybe_unused]] ssize_t written = ::write(pipeEnds[1], &cost, sizeof cost);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    Cost cost;
    if (child < 0 || ::read(pipeEnds[0], &cost, sizeof cost) != static_cast<ssize_t>(sizeof cost)) cost = Cost{};
    ::close(pipeEnds[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return cost;
}

void BM_MemoryPerRectangle(benchmark::State& state) {
    Cost cost;
    for (auto _ : state) cost = MeasureInChild();
    if (cost.peakResident < 0) state.SkipWithError("could not measure in a child process");
    state.counters["peak_rss_bytes_per_object"] = static_cast<double>(cost.peakResident) / kObjects;
    state.counters["heap_bytes_per_object"] = static_cast<double>(cost.heap) / kObjects;
}

}  // namespace

BENCHMARK(BM_MemoryPerRectangle)->Iterations(1)->Unit(benchmark::kMillisecond);
